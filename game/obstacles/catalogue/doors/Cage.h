#pragma once
// Holds cats captive while its bind state is OPEN (shut and visible); CLOSE fades it out and
// frees them, and they join the level's players. A full fade takes `time` seconds; a fade that
// starts part-way takes the matching share.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

class Cage : public ObsBindBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_cage;  // clip key played when the cage shuts
    std::vector<Engine::Ref<BasePlayer>> _players;
    float time = 0.38f;  // seconds of a full fade

    std::string GetObsTag() const override { return ObsConstant::Cage; }
    void OnBindStateChange(BindState state) override;
    void OnObsStopState() override { StopAnimation(); }
    void OnObsRecoverState() override { FixState(_state, true); }
    void OnObsDestroy() override { StopAnimation(); }

    void FixState(BindState state, bool anim);
    void FixPlayerState(bool canControl);
    void StopAnimation();

    static void Reflect(Engine::Reflector<Cage>& r) {
        r.Base<ObsBindBase>();
        r.Field("_renderer", &Cage::_renderer);
        r.Field("_audioSource", &Cage::_audioSource);
        r.Field("bc_cage", &Cage::bc_cage);
        r.Field("_players", &Cage::_players);
        r.Field("time", &Cage::time);
    }

private:
    void Fade(float alpha, float seconds, bool deactivate);
};

}  // namespace Torvane::Game
