/*
 * Shows the loading page at full opacity as soon as it opens and passes it to the opener's
 * callback, which goes on with the load.
 */
#include "ui/loading/LoadingPage.h"

#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

using namespace Torvane::Engine;

void LoadingPage::Open(Node* parent, std::function<void(LoadingPage*)> callback, std::function<void()> failed) {
    DialogLoader::Open<LoadingPage>(
        kName, parent, [callback](LoadingPage& page) { page._onShown = callback; }, failed);
}

void LoadingPage::Awake() {
    isClickBack = false;
    cantouchOutCancel = false;
    if (Node* bg = _bgTf.Get())
        _scroll = Tween::LocalMove(bg, kScrollTo, kScrollSeconds).SetEase(Ease::Linear).SetLoops(-1).SetIgnoreTimeScale();
}

void LoadingPage::OnShow(Node*, OnCallback) {
    // At once, and without ShowEnd: the caller goes on with the load in this very frame.
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // Taken into a local first, so the call does not depend on the member while the opener works
    // with the page.
    if (auto shown = std::move(_onShown)) shown(this);
}

// The drift loops without end, so it must be killed here.
void LoadingPage::HideEnd() { _scroll.Kill(); }

}  // namespace Torvane::HomeUI
