/*
 * Turns a scroll view's content into a row of viewport-wide pages and moves it to the chosen one.
 * Start sets up the scroll view, the row layout and the size fitter; Update resizes the pages when
 * the viewport or the number of children changes, then glides the content to target_. SelectPage,
 * a finished drag and auto-play all go through Compute, which sets target_ and reports the page.
 * Until the first successful Reinitialise the page count is 0, so SelectPage ignores every index.
 */
#include "engine/ui/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Torvane::Engine {

void HorizontalPager::Start() {
    scroll_ = GetNode()->GetComponent<ScrollView>();
    if (!scroll_ || !scroll_->Enabled() || !scroll_->content.Get()) {
        Log::Warning("HorizontalPager on '" + GetNode()->Path() +
                     "' needs an enabled ScrollView with content; pager disabled");
        scroll_ = nullptr;
        SetEnabled(false);
        return;
    }
    scroll_->movementType = MovementType::Clamped;
    scroll_->vertical = false;
    scroll_->horizontal = interactable_;
    scroll_->inertia = false;
    RectTransform* content = scroll_->content.Get();
    Node* cn = content->GetNode();
    // Anchor and pivot both lie on the left edge, so x = 0 shows page 0 and page n rests at -n
    // times the page width.
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta.y = 0;
    content->anchoredPosition = {0, 0};
    content->Apply();
    auto* row = cn->GetComponent<HorizontalLayoutGroup>();
    if (!row) row = cn->AddComponent<HorizontalLayoutGroup>();
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    // The row must leave widths alone: Reinitialise sets them to the viewport's.
    row->childControlWidth = false;
    row->childForceExpandWidth = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->spacing = 0;
    row->padding = {};
    auto* fit = cn->GetComponent<ContentSizeFitter>();
    if (!fit) fit = cn->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = FitMode::PreferredSize;
}

void HorizontalPager::SetInteractable(bool v) {
    interactable_ = v;
    if (scroll_) scroll_->horizontal = v;
}

bool HorizontalPager::Reinitialise() {
    RectTransform* content = scroll_->content.Get();
    Vec2 view = scroll_->ViewBounds().Size();
    // Nothing is stored for a viewport without size, so Update tries again while the mismatch
    // lasts.
    if (view.x <= 0 || view.y <= 0) return false;
    Node* cn = content->GetNode();
    for (auto& child : cn->Children()) {
        // Every child counts as a page, but the row layout skips inactive ones, which would shift
        // the pages after them.
        child->SetActive(true);
        if (RectTransform* rt = child->GetComponent<RectTransform>()) rt->sizeDelta.x = view.x;
    }
    pageSize_ = view;
    pageCount_ = static_cast<int>(cn->ChildCount());
    Compute();
    return true;
}

void HorizontalPager::Compute() {
    // Pages may have gone since the last choice: index 4 with 3 pages left becomes 2.
    page_ = pageCount_ <= 0 ? 0 : std::clamp(page_, 0, pageCount_ - 1);
    target_ = -pageSize_.x * static_cast<float>(page_);
    onPageChanged.Invoke(page_);
}

void HorizontalPager::SelectPage(int index) {
    if (index < 0 || index >= pageCount_) return;
    page_ = index;
    autoTimer_ = 0;
    Compute();
}

void HorizontalPager::Update() {
    if (!scroll_) return;
    RectTransform* content = scroll_->content.Get();
    if (!content) return;
    Vec2 view = scroll_->ViewBounds().Size();
    if (static_cast<int>(content->GetNode()->ChildCount()) != pageCount_ || view != pageSize_)
        if (!Reinitialise()) return;
    float dt = Time::UnscaledDeltaTime();
    if (!dragging_ && pageCount_ > 0) {
        Vec2 p = content->AnchoredPosition();
        // Capped at 1 so that a long frame does not overshoot; with smoothing 5, a frame of 0.02 s
        // covers a tenth of the way.
        float x = Lerp(p.x, target_, std::min(1.0f, dt * smoothing));
        if (std::fabs(x - target_) < 0.5f) x = target_;
        if (x != p.x || p.y != 0) content->SetAnchoredPosition({x, 0});
    }
    if (autoPlay && pageCount_ > 0) {
        if (dragging_) {
            autoTimer_ = 0;
        } else if ((autoTimer_ += dt) >= autoPlaySeconds) {
            autoTimer_ = 0;
            page_ = (page_ + 1) % pageCount_;
            Compute();
        }
    }
}

void HorizontalPager::OnBeginDrag(PointerEventData&) {
    if (scroll_ && interactable_) dragging_ = true;
}

void HorizontalPager::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!scroll_ || pageSize_.x <= 0) return;
    // Positive when the content was pulled left, towards the next page. With pages 400 wide, page
    // 1 rests at -400; let go at -550 the offset is 150, above 0.3 * 400 = 120, so page 2 is
    // chosen.
    float offset = target_ - scroll_->content->AnchoredPosition().x;
    if (std::fabs(offset) > pageSize_.x * limit) {
        // This may step outside the range; Compute clamps it, so the end pages stay put.
        page_ += offset > 0 ? 1 : -1;
        Compute();
    }
}

}  // namespace Torvane::Engine
