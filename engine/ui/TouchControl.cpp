#include "engine/ui/TouchControl.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace Torvane::Engine {

void TouchControl::CollectGraphics(std::vector<Graphic*>& out) const {
    for (Graphic* g : GetNode()->GetComponentsInChildren<Graphic>(true)) out.push_back(g);
}

void TouchControl::SetVisible(bool show) {
    shown_ = show && visible;
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    for (Graphic* g : graphics) g->SetEnabled(shown_);
    ApplyRaycast();
}

void TouchControl::SetActivated() { ApplyRaycast(); }

void TouchControl::ApplyRaycast() {
    // Only the control's own pictures take the pointer; pictures drawn on it keep their setting.
    for (Graphic* g : GetNode()->GetComponents<Graphic>()) g->raycastTarget = activated;
}

}  // namespace Torvane::Engine
