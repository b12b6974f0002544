/*
 * Opens the hint text page through DialogLoader and wires its three ways of closing, which all end
 * in the base dialog's single dismissal.
 */
#include "ui/hints/GameTipPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

void GameTipPage::Reflect(Engine::Reflector<GameTipPage>& r) {
    r.Base<BaseDialog>();
    r.Field("_text", &GameTipPage::_text);
    r.Field("_closeButton", &GameTipPage::_closeButton);
}

void GameTipPage::Open(Engine::Node* parent, const std::string& tip) {
    // The last argument shows the dialog before the fill function sets its text; the empty one
    // means nobody is told of a failure.
    DialogLoader::Open<GameTipPage>(
        "GameTipPage", parent, [tip](GameTipPage& page) { page.SetTipText(tip); }, {}, true);
}

void GameTipPage::SetTipText(const std::string& tip) {
    if (Engine::Label* t = _text.Get()) t->SetText(tip);
}

void GameTipPage::OnStart() {
    SetCanTouchOutCancel(true);
    SetCanClickBack(true);
    // A weak reference, so a click that arrives after the page is gone does nothing.
    Engine::Ref<GameTipPage> self(this);
    if (Engine::Button* b = _closeButton.Get())
        b->onClick.AddListener([self] {
            if (GameTipPage* me = self.Get()) me->Hide();
        });
}

}  // namespace Torvane::HomeUI
