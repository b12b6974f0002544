/*
 * Runs an endless scale and alpha loop on a node. Awake looks up the image, enabling rebuilds the
 * loop from the start pose, and disabling kills it.
 */
#include "game/levels/guide/GuideAnimation.h"

#include "engine/core/Node.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

namespace Torvane::Game {

using Engine::Tween;

void GuideAnimation::Awake() { _image.Reset(GetNode()->GetComponent<Engine::UiImage>()); }

void GuideAnimation::OnEnable() { Restart(); }

void GuideAnimation::OnDisable() { _sequence.Kill(); }

void GuideAnimation::ResetPose() {
    GetNode()->SetLocalScale({2, 2, 1});
    if (Engine::UiImage* image = _image.Get()) image->color = {1, 1, 1, 0};
}

void GuideAnimation::Restart() {
    _sequence.Kill();
    ResetPose();
    Engine::UiImage* image = _image.Get();
    Engine::Node* n = GetNode();
    Engine::Ref<GuideAnimation> self(this);
    _sequence = Engine::Sequence::Create(n).Append(Tween::Scale(n, 1.0f, kGrowSeconds));
    // Join runs the fade-in alongside the scale tween just appended, so it has to come before the
    // hold.
    if (image) _sequence.Join(Engine::TweenAlpha(image, 1, kGrowSeconds));
    _sequence.AppendInterval(kHoldSeconds);
    // Without an image a wait of equal length replaces the fade, so a cycle lasts 0.7 + 0.2 + 0.4
    // + 0.2 = 1.5 s either way.
    if (image)
        _sequence.Append(Engine::TweenAlpha(image, 0, kFadeSeconds));
    else
        _sequence.AppendInterval(kFadeSeconds);
    // The pose is reset at the end of the rest, while the image is transparent, so the jump back
    // to double size is not seen.
    _sequence.AppendInterval(kRestSeconds).AppendCallback([self] {
        if (GuideAnimation* me = self.Get()) me->ResetPose();
    });
    _sequence.SetLoops(-1).SetIgnoreTimeScale();
}

}  // namespace Torvane::Game
