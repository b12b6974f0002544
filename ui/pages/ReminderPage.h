#pragma once
// The thank-you page shown when a support video has paid out. A tap outside or the back key
// closes it.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::HomeUI {

class ReminderPage : public BaseDialog {
public:
    static constexpr const char* kName = "ReminderPage";

    // --- Template settings ---
    Engine::Ref<Engine::Button> closeButton;

    static void Reflect(Engine::Reflector<ReminderPage>& r) {
        r.Base<BaseDialog>();
        r.Field("closeButton", &ReminderPage::closeButton);
    }

    static void Open(Engine::Node* parent);

protected:
    void OnStart() override;
};

}  // namespace Torvane::HomeUI
