#include "game/obstacles/catalogue/nature/WateringCan.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

void WateringCan::OnObsAwake() {
    // Whether it pours at first is the template's: the stream's node starts shown or hidden.
    _sequence = Util::AnimationUtil::PlayFrameAnimation(_waterTf.Get(), kFrameSeconds);
}

void WateringCan::FixWaterState(bool show) {
    if (Engine::Node* water = _waterTf.Get()) water->SetActive(show);
    Engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (show)
        PlayClip(source, bc_water, true);
    else
        Manager::AudioManager::StopSound(source);
}

bool WateringCan::IsPouring() const {
    const Engine::Node* water = _waterTf.Get();
    return water && water->ActiveSelf();
}

}  // namespace Torvane::Game
