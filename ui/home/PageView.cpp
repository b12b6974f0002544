/*
 * Passes each page change of the pager on to the current listener.
 */
#include "ui/home/PageView.h"

namespace Torvane::HomeUI {

void PageView::Awake() {
    HorizontalPager::Awake();
    onPageChanged.AddListener([this](int page) {
        if (_onPageViewChange) _onPageViewChange(page);
    });
}

}  // namespace Torvane::HomeUI
