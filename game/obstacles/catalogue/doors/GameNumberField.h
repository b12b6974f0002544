#pragma once
// One digit of a combination lock: each tap on its button counts it up, 9 wrapping to 0, shows
// it and tells the level script.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Torvane::Game {

using OnNumberChange = std::function<void(int number)>;

class GameNumberField : public Engine::Component {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _button;  // the field's button; its taps count the digit up
    int _number = 0;                      // 0..9

    OnNumberChange _onNumberChange;

    void Awake() override;
    void OnDestroy() override;
    void OnClickText();
    void SetOnNumberChange(OnNumberChange listener) { _onNumberChange = std::move(listener); }
    int GetNumber() const { return _number; }

    static void Reflect(Engine::Reflector<GameNumberField>& r) {
        r.Field("_text", &GameNumberField::_text);
        r.Field("_button", &GameNumberField::_button);
        r.Field("_number", &GameNumberField::_number);
    }

private:
    void Show();
    int _clickId = 0;
};

}  // namespace Torvane::Game
