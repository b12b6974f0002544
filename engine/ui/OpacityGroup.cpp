/*
 * Decides whether a node may take the pointer by walking up from it through the enabled groups on
 * each ancestor.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/core/Node.h"

namespace Torvane::Engine {

bool OpacityGroup::AllowsInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        for (auto* g : n->GetComponents<OpacityGroup>()) {
            if (!g->Enabled()) continue;
            // This test comes before ignoreParentGroups, so a group that cuts off its parents can
            // still refuse.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Torvane::Engine
