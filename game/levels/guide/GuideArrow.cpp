/*
 * Bobs a node along its local y with an endless sequence, built once in Start and killed in
 * OnDestroy.
 */
#include "game/levels/guide/GuideArrow.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

using Engine::Tween;

void GuideArrow::Start() {
    Engine::Node* n = GetNode();
    // Both legs aim at values computed from this one reading, so repeated loops do not drift: from
    // y = 1 with the default distance, 0.7 and then 1 again.
    const float y = n->LocalPosition().y;
    _sequence = Engine::Sequence::Create(n)
                    .Append(Tween::LocalMoveY(n, y - _distance, _halfSeconds))
                    .Append(Tween::LocalMoveY(n, y, _halfSeconds));
    _sequence.SetLoops(-1).SetIgnoreTimeScale();
}

void GuideArrow::OnDestroy() { _sequence.Kill(); }

}  // namespace Torvane::Game
