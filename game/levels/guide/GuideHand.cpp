/*
 * Builds two endless hint loops for a hand node and returns them to the caller; a null hand gives
 * an empty sequence.
 */
#include "game/levels/guide/GuideHand.h"

#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

using Engine::Tween;

Engine::Sequence GuideHand::PlayDrag(Engine::Node* hand, Engine::Vec3 to, Engine::Vec3 from) {
    if (!hand) return {};
    // Placed before the loop starts, so the hand already stands at `from` during the first delay.
    hand->SetPosition(from);
    Engine::Ref<Engine::Node> held(hand);
    Engine::Sequence s = Engine::Sequence::Create(hand)
                             .AppendInterval(kDragDelay)
                             .Append(Tween::Move(hand, to, kDragSeconds).SetEase(Engine::Ease::Linear))
                             .AppendInterval(kDragRest)
                             .AppendCallback([held, from] {
                                 // Ends each cycle of 0.5 + 1.5 + 1.5 = 3.5 s; without it the next
                                 // slide would begin at `to` and show no movement.
                                 if (Engine::Node* n = held.Get()) n->SetPosition(from);
                             });
    s.SetLoops(-1);
    return s;
}

Engine::Sequence GuideHand::PlayPulse(Engine::Node* hand) {
    if (!hand) return {};
    // The second leg ends at scale 1, so the loop needs no reset; one pulse takes 0.3 + 0.3 + 0.5
    // = 1.1 s.
    Engine::Sequence s = Engine::Sequence::Create(hand)
                             .Append(Tween::Scale(hand, kPulseScale, kPulseSeconds).SetEase(Engine::Ease::Linear))
                             .Append(Tween::Scale(hand, 1.0f, kPulseSeconds).SetEase(Engine::Ease::Linear))
                             .AppendInterval(kPulseRest);
    s.SetLoops(-1);
    return s;
}

}  // namespace Torvane::Game
