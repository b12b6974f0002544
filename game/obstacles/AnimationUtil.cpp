/*
 * Shows a node's children one at a time as frames, with a looping sequence that waits and then
 * swaps them.
 */
#include "game/obstacles/AnimationUtil.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Torvane::Util {

Engine::Sequence AnimationUtil::PlayFrameAnimation(Engine::Node* node, float sec) {
    if (!node || node->ChildCount() == 0) return {};
    // Only one frame shows at a time, whatever the template left visible.
    for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(i == 0);
    // Shared with the callback, so the frame number outlives this call and carries over from loop
    // to loop.
    auto index = std::make_shared<size_t>(0);
    Engine::Ref<Engine::Node> ref(node);
    return Engine::Sequence::Create(node)
        .AppendInterval(sec)
        .AppendCallback([ref, index] {
            Engine::Node* n = ref.Get();
            if (!n || n->ChildCount() == 0) return;
            // The child count is read afresh at each step. If the index was 4 and 3 children
            // remain, nothing is hidden and the next frame is 5 % 3 = 2.
            if (*index < n->ChildCount()) n->Child(*index)->SetActive(false);
            *index = (*index + 1) % n->ChildCount();
            n->Child(*index)->SetActive(true);
        })
        .SetLoops(-1);
}

}  // namespace Torvane::Util
