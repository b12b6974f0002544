/*
 * Grows a plant by tweening its sprite's height. OnGrow creates the tween in `_grow`, and the
 * level's stop, resume and destroy calls act on that same handle.
 */
#include "game/obstacles/catalogue/nature/PottedObs.h"

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "engine/core/Node.h"

namespace Torvane::Game {

float PottedObs::Height() const {
    const Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    return sprite ? sprite->Size().y : 0;
}

void PottedObs::OnGrow(std::function<void()> callback) {
    Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) {
        Util::LogUtil::LogError("PottedObs", "no plant to grow on " + GetNode()->Name());
        // Calls back even without a sprite, so whoever waits for the growth can carry on.
        if (callback) callback();
        return;
    }
    // Ends a growth still running, so two tweens never set the height at once; the new one starts
    // from the height reached.
    _grow.Kill();
    // Read once and written back at every step, so only the height changes.
    const float width = sprite->Size().x;
    Engine::Ref<Engine::SpriteRenderer> ref(sprite);
    _grow = Engine::TweenFloat(
                sprite, [ref] { return ref ? ref->Size().y : 0.0f; },
                [ref, width](const float& h) {
                    if (ref) ref->SetSize({width, h});
                },
                _dstHeight, kGrowSeconds)
                .OnComplete(std::move(callback));
    if (!isGameStart) _grow.Pause();  // grown while the level is stopped: it waits for the resume
    if (!bc_grow.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_grow), false);
}

void PottedObs::OnObsStopState() { _grow.Pause(); }

void PottedObs::OnObsRecoverState() { _grow.Play(); }

void PottedObs::OnObsDestroy() { _grow.Kill(); }

}  // namespace Torvane::Game
