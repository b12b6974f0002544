#pragma once
// The rating prompt, offered once per installation after a win: rating opens the store's rating
// screen and leaves the page up until the player closes it. The back key closes it, a tap
// outside does not.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::HomeUI {

class RatePage : public BaseDialog {
public:
    static constexpr const char* kName = "RatePage";

    // --- Template settings ---
    Engine::Ref<Engine::Button> rateButton, closeButton;

    static void Reflect(Engine::Reflector<RatePage>& r) {
        r.Base<BaseDialog>();
        r.Field("rateButton", &RatePage::rateButton);
        r.Field("closeButton", &RatePage::closeButton);
    }

    static void Open(Engine::Node* parent);
    void GoRate();

protected:
    void OnStart() override;
};

}  // namespace Torvane::HomeUI
