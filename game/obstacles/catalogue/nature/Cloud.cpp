/*
 * Rains drops from a cloud down to a given world height. Each shower clones the model drop under
 * the cloud and gives every clone its own sequence: wait, appear, fall, fade, destroy. The
 * sequences are kept in one list, through which stopping, resuming and destroying the level object
 * reach all drops, and finished ones are pruned from it.
 */
#include "game/obstacles/catalogue/nature/Cloud.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

void Cloud::ShowRaindrop(float dstY) {
    Engine::Node* model = _raindrop.Get();
    if (!model) {
        Util::LogUtil::LogError("Cloud", "no raindrop to rain on " + GetNode()->Name());
        return;
    }
    Prune();
    const Engine::SpriteRenderer* cloud = _renderer.Get();
    // Half the cloud's width, to scatter drops either side of the model: a width of 4 around x 0
    // gives -2 to 2.
    const float h = cloud ? cloud->Size().x * 0.5f : 0;
    // The drops are children of the cloud and move in its local space, so the world height is
    // converted first.
    const float endY = GetNode()->InverseTransformPoint({0, dstY}).y;
    const Engine::Vec3 at = model->LocalPosition();
    _drops.reserve(_drops.size() + kDropCount);
    for (int i = 0; i < kDropCount; ++i) {
        Engine::Node* drop = Engine::Instantiate(*model, GetNode());
        if (!drop) continue;
        drop->SetLocalPosition({Engine::Random::Range(at.x - h, at.x + h), at.y, at.z});
        const float delay = Engine::Random::Range(0.0f, kMaxDelay);
        // The callbacks run later, when the drop may already be gone, so they hold a reference
        // they can check instead of a bare pointer.
        Engine::Ref<Engine::Node> ref(drop);
        // A drop shows only as it starts to fall: waiting, it would hang in the air below the
        // cloud's rounded ends for up to three seconds.
        drop->SetActive(false);
        auto show = [ref] {
            if (Engine::Node* d = ref.Get()) d->SetActive(true);
        };
        auto rain = Engine::Sequence::Create(drop)
                        .InsertCallback(delay, show)
                        .Insert(delay, Engine::Tween::LocalMoveY(drop, endY, kFallSeconds));
        if (auto* sprite = drop->GetComponent<Engine::SpriteRenderer>())
            rain.Insert(delay + kFadeDelay, Engine::TweenAlpha(sprite, 0, kFadeSeconds));
        // Landed and faded: the drop goes, so showers called again and again never pile up.
        rain.InsertCallback(delay + kFallSeconds, [ref] {
            if (Engine::Node* d = ref.Get()) d->Destroy();
        });
        // A shower begun while isGameStart is false is held at once; OnObsRecoverState sets it
        // going.
        if (!isGameStart) rain.Pause();
        _drops.push_back(rain);
    }
    // Played once for the whole shower, not per drop.
    if (!bc_rain.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_rain), false);
}

void Cloud::Prune() {
    std::erase_if(_drops, [](const Engine::Sequence& s) { return !s.IsActive() || s.IsComplete(); });
}

// Counts drops still waiting out their delay or paused too, and skips finished ones itself, since
// a const method cannot prune.
size_t Cloud::FallingDrops() const {
    return static_cast<size_t>(std::count_if(_drops.begin(), _drops.end(),
                                             [](const Engine::Sequence& s) { return s.IsActive() && !s.IsComplete(); }));
}

void Cloud::OnObsStopState() {
    Prune();
    for (Engine::Sequence& s : _drops) s.Pause();
}

void Cloud::OnObsRecoverState() {
    for (Engine::Sequence& s : _drops) s.Play();
}

void Cloud::OnObsDestroy() {
    for (Engine::Sequence& s : _drops) s.Kill();
    _drops.clear();
}

}  // namespace Torvane::Game
