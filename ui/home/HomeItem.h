#pragma once
// One numbered level button of the level list. The button shows one of three states for the
// chapter's pass level p (the number of levels passed, which is also the index of the first
// level not yet passed): passed (index < p), current (index == p) or locked (index > p, no
// number). The focus marker frames the level last started from the chapter. The pictures are
// shape keys set in the button's template.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/catalogue/LevelType.h"

namespace Torvane::Engine {
class Label;
class UiImage;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class HomeItem : public Engine::Component {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _select;               // focus marker
    Engine::Ref<Engine::UiImage> _screenImage;       // the level picture
    Engine::Ref<Engine::UiImage> _lightImage;        // the light under the picture
    std::vector<Engine::Ref<Engine::Label>> _texts;  // number label: [0] Plot, [1] Brain chapters
    std::vector<std::string> _lightSp;               // light: [0] open, [1] locked
    std::string _unLockSp;                           // picture of a locked level
    std::vector<std::string> _plotSp, _brainSp;      // level pictures: [0] passed, [1] current

    static void Reflect(Engine::Reflector<HomeItem>& r);

    // --- Runtime ---
    int32_t _index = 0;
    int32_t _chapterIndex = 0;
    std::vector<std::string> _targetSp;
    Engine::Ref<Engine::Label> _text;

    void SetInfo(int chapterIndex, Bean::LevelType levelType, int index);
    void UpState(int chapterIndex, int passIndex);
    // Treats the level as open: only called for levels at or before the frontier.
    void FixFocusState(bool focus, int passIndex);

    // A locked level shakes its padlock when pressed: the press is heard, the level stays shut.
    void OnPressed();
    bool IsLocked() const;

    // What the button shows now (tests, focus navigation).
    bool IsFocused() const;
    bool IsNumberShown() const;
    const std::string& Picture() const;
    const std::string& Light() const;

private:
    void SetPicture(const std::string& key);
    void SetLight(size_t entry);
    void ShowNumber(bool show);
    const std::string& OpenPicture(int passIndex) const;
};

}  // namespace Torvane::HomeUI
