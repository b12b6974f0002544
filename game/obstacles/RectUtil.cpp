/*
 * Reads sizes of UI nodes: the plain rectangle, or the size the layout asks for. The preferred
 * size refreshes the UI service first and then settles each axis on its own, so the two axes may
 * follow different fit modes.
 */
#include "game/obstacles/RectUtil.h"

#include "engine/core/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace Torvane::Util {

Size RectUtil::GetRectSize(const Engine::Node* ui) {
    const auto* rt = ui ? ui->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rt) return {};
    Engine::Vec2 s = rt->Size();
    return {s.x, s.y};
}

float RectUtil::GetScale(const Engine::Node* ui) { return ui ? ui->LocalScale().x : 1.0f; }

Engine::Vec2 RectUtil::GetPreferredSize(const Engine::Node* ui) {
    // The refresh comes before the reads so that they see the current layout; without a service
    // the sizes are read as they stand.
    if (Engine::UiService* service = Engine::UiService::Current()) service->Refresh();
    return {HandleSelfFittingAlongAxis(0, ui), HandleSelfFittingAlongAxis(1, ui)};
}

float RectUtil::HandleSelfFittingAlongAxis(int axis, const Engine::Node* ui) {
    if (!ui) return 0;
    Engine::LayoutSizes sizes = Engine::LayoutSizes::Of(ui);
    const auto* fitter = ui->GetComponent<Engine::ContentSizeFitter>();
    Engine::FitMode mode = Engine::FitMode::Unconstrained;
    if (fitter) mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    // Only MinSize picks the minimum; a missing fitter or another mode falls through to the
    // preferred size.
    if (mode == Engine::FitMode::MinSize) return axis == 0 ? sizes.min.x : sizes.min.y;
    return axis == 0 ? sizes.preferred.x : sizes.preferred.y;
}

}  // namespace Torvane::Util
