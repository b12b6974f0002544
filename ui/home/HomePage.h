#pragma once
// The home page: the game's logo, the current chapter's name plate and background, and the
// setting, start, store and level-list buttons; chapter arrows when the catalogue has more than
// one chapter, with a 0.3 s switch (the new plate slides in from the side of the chapter it
// moves towards, the old background fades and scales away). Decisions are the main UI's, told
// through IHomePageListener.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/registry/IHomePageListener.h"

namespace Torvane::Engine {
class Button;
class UiImage;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class HomePage : public Engine::Component {
public:
    static constexpr float kSwitchSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<Engine::UiImage> _logoImage;
    std::vector<Engine::Ref<Engine::Node>> _typeTfs;  // chapter name plates, by chapter id
    std::vector<Engine::Ref<Engine::UiImage>> _bgTf;  // chapter backgrounds, by chapter id
    std::vector<std::string> _logo;                   // logo: [0] the Plot chapter, [1] any other
    Engine::Ref<Engine::Node> _leftTf, _rightTf;      // chapter-switch arrows
    Engine::Ref<Engine::Button> _settingButton, _startButton, _storeButton, _levelsButton;

    static void Reflect(Engine::Reflector<HomePage>& r);

    // --- Runtime ---
    IHomePageListener* _iHomePageListener = nullptr;
    int32_t _chapterIndex = 0;

    void SetIHomePageListener(IHomePageListener* listener) { _iHomePageListener = listener; }
    // Shows the chapter arrows only when the catalogue holds more than one chapter.
    void InitNextUI();
    void SetCurrentChapter(int chapterId, bool anim);

    // Button operations.
    void OnClickSetting();
    void OnClickStart();
    void OnClickStore();
    void OnClickLevels();
    void OnClickNextChapter();

    void Awake() override;

private:
    Engine::Node* Plate(int chapterId) const;
    Engine::UiImage* Background(int chapterId) const;
};

}  // namespace Torvane::HomeUI
