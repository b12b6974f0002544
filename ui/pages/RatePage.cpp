/*
 * Opens the prompt through the dialog loader, then wires its two buttons in OnStart: one hands
 * over to the native bridge, the other hides the page.
 */
#include "ui/pages/RatePage.h"

#include "bridge/NativeBridgeManager.h"
#include "engine/ui/Button.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

void RatePage::Open(Engine::Node* parent) { DialogLoader::Open<RatePage>(kName, parent, {}); }

void RatePage::OnStart() {
    cantouchOutCancel = false;
    // The listeners capture this Ref and test it on each click, instead of relying on a raw
    // `this`.
    Engine::Ref<RatePage> self(this);
    if (Engine::Button* b = rateButton.Get())
        b->onClick.AddListener([self] {
            if (RatePage* me = self.Get()) me->GoRate();
        });
    if (Engine::Button* b = closeButton.Get())
        b->onClick.AddListener([self] {
            if (RatePage* me = self.Get()) me->Hide();
        });
}

void RatePage::GoRate() { NativeBridge::NativeBridgeManager::ShowRate(); }

}  // namespace Torvane::HomeUI
