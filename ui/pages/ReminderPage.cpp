/*
 * Loads the page through DialogLoader and wires its one button to Hide.
 */
#include "ui/pages/ReminderPage.h"

#include "engine/ui/Button.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

void ReminderPage::Open(Engine::Node* parent) { DialogLoader::Open<ReminderPage>(kName, parent, {}); }

void ReminderPage::OnStart() {
    cantouchOutCancel = true;
    // Captured in place of `this`: a click does nothing once the Ref reads as none.
    Engine::Ref<ReminderPage> self(this);
    if (Engine::Button* b = closeButton.Get())
        b->onClick.AddListener([self] {
            if (ReminderPage* me = self.Get()) me->Hide();
        });
}

}  // namespace Torvane::HomeUI
