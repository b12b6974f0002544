#pragma once
// The level list's horizontal pager: the engine's pager (one page per child of the scroll view's
// content, a drag turns one page only past `limit` of a page's width) with the list's 1-based
// page numbers and its single page-change listener. The listener is told the 0-based page after
// every page computation, including ones that keep the page.
#include <functional>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalPager.h"

namespace Torvane::HomeUI {

using OnPageViewChange = std::function<void(int curPageIndex)>;

class PageView : public Engine::HorizontalPager {
public:
    static void Reflect(Engine::Reflector<PageView>& r) { r.Base<Engine::HorizontalPager>(); }

    // Pages count from 1; a page outside 1 .. page count is ignored.
    void SetSelectPage(int page) { SelectPage(page - 1); }
    // The selected page from 1; 0 while there are no pages.
    int GetSelectPage() const { return PageCount() > 0 ? CurrentPage() + 1 : 0; }
    int GetTotalPage() const { return PageCount(); }
    // Replaces the listener (one slot).
    void SetOnPageViewChange(OnPageViewChange callback) { _onPageViewChange = std::move(callback); }

    void Awake() override;

private:
    OnPageViewChange _onPageViewChange;
};

}  // namespace Torvane::HomeUI
