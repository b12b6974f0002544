/*
 * Keeps one digit in 0..9, advanced by button taps, with the label redrawn before the listener
 * hears the new value.
 */
#include "game/obstacles/catalogue/doors/GameNumberField.h"

#include <string>

namespace Torvane::Game {

// The remainder keeps its sign in C++, hence the added 10: -3 gives -3, then 7, then 7. The
// listener isn't told this starting digit.
void GameNumberField::Awake() {
    // A template value outside 0..9 is taken modulo 10.
    _number = ((_number % 10) + 10) % 10;
    Show();
    Engine::Ref<GameNumberField> self(this);
    if (Engine::Button* b = _button.Get())
        _clickId = b->onClick.AddListener([self] {
            if (GameNumberField* f = self.Get()) f->OnClickText();
        });
}

void GameNumberField::OnDestroy() {
    if (Engine::Button* b = _button.Get(); b && _clickId) b->onClick.RemoveListener(_clickId);
}

void GameNumberField::OnClickText() {
    _number = (_number + 1) % 10;
    Show();
    if (_onNumberChange) _onNumberChange(_number);
}

void GameNumberField::Show() {
    if (Engine::Label* t = _text.Get()) t->SetText(std::to_string(_number));
}

}  // namespace Torvane::Game
