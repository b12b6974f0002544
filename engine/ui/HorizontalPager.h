#pragma once
// Pages side by side in a scroll view (on the same node), one viewport wide each: the children of
// the scroll view's content are the pages. A drag turns at most one page, and only when it went
// further than `limit` of a page's width; otherwise the content glides back. The content follows
// its target with a smoothing of `smoothing` per second. `onPageChanged` is told the page index
// (0-based) after every page choice, including the first one and ones that keep the page.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Torvane::Engine {

class ScrollView;

class HorizontalPager : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    float smoothing = 5;
    float limit = 0.3f;
    bool autoPlay = false;
    float autoPlaySeconds = 5;

    static void Reflect(Reflector<HorizontalPager>& r) {
        r.Field("interactable", &HorizontalPager::interactable_);
        r.Field("smoothing", &HorizontalPager::smoothing);
        r.Field("limit", &HorizontalPager::limit);
        r.Field("autoPlay", &HorizontalPager::autoPlay);
        r.Field("autoPlaySeconds", &HorizontalPager::autoPlaySeconds);
    }

    UiEvent<int> onPageChanged;

    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return page_; }
    // Selects a page (0-based); out-of-range indices are ignored.
    void SelectPage(int index);
    void NextPage() { SelectPage(page_ + 1); }
    void PreviousPage() { SelectPage(page_ - 1); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    float TargetPosition() const { return target_; }
    Vec2 PageSize() const { return pageSize_; }

    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    bool Reinitialise();
    void Compute();
    ScrollView* scroll_ = nullptr;
    bool interactable_ = true;
    bool dragging_ = false;
    int pageCount_ = 0;
    int page_ = 0;
    float target_ = 0;
    Vec2 pageSize_{};
    float autoTimer_ = 0;
};

}  // namespace Torvane::Engine
