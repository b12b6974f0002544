/*
 * Builds an endless tween sequence that slides the hand from `from` to `to` in local coordinates.
 */
#include "game/levels/HintHand.h"

#include "engine/tween/Tween.h"

namespace Torvane::Game {

Engine::Sequence LoopHintHand(Engine::Node* hand, Engine::Vec2 to, Engine::Vec2 from) {
    hand->SetLocalPosition({from.x, from.y, 0});
    Engine::Ref<Engine::Node> handRef(hand);
    Engine::Sequence sequence = Engine::Sequence::Create(hand)
                                    .AppendInterval(0.5f)
                                    .Append(
                                        Engine::Tween::LocalMove(hand, {to.x, to.y, 0}, 1.5f).SetEase(Engine::Ease::Linear))
                                    .AppendInterval(1.5f)
                                    .AppendCallback([handRef, from] {
                                        if (Engine::Node* h = handRef.Get()) h->SetLocalPosition({from.x, from.y, 0});
                                    });
    // One round lasts 3.5 s: 0.5 at rest, 1.5 gliding, 1.5 at the target. It has no end of its
    // own, so the caller needs the returned sequence to stop it.
    sequence.SetLoops(-1);
    return sequence;
}

}  // namespace Torvane::Game
