#pragma once
// The hint text page of a Brain level, opened on the game top layer once the hint is paid for.
// A tap outside, its close button or the back key closes it.
#include <string>

#include "engine/core/Object.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Button;
class Label;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class GameTipPage : public BaseDialog {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _closeButton;

    static void Reflect(Engine::Reflector<GameTipPage>& r);

    // Shows the page first, then sets its text.
    static void Open(Engine::Node* parent, const std::string& tip);
    void SetTipText(const std::string& tip);

protected:
    void OnStart() override;
};

}  // namespace Torvane::HomeUI
