#pragma once
// The in-game menu: a side panel that slides in from the left over the paused level, with skip
// (by a rewarded video, free on the one level whose skip is free), replay, settings, exit and
// resume. The level stays paused until the panel has slid out again; it resumes only when the
// menu was simply closed (resume, a tap outside, the back key), never after skip, replay or exit.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/registry/IVideoRewarded.h"

namespace Torvane::Engine {
class Button;
class Label;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class GameMenu : public BaseDialog, public IVideoRewarded {
public:
    static constexpr const char* kName = "GameMenu";
    static constexpr float kSlideSeconds = 0.38f;
    // The Brain level whose skip needs no video.
    static constexpr const char* kFreeSkipLevel = "053";

    // --- Template settings ---
    Engine::Ref<Engine::Node> content;  // the sliding panel
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Button> _skipButton, _replayButton, _settingButton, _backButton, _resumeButton;

    static void Reflect(Engine::Reflector<GameMenu>& r);

    // --- Runtime ---
    int _chapter = 0, _curLevel = 0;
    OnCallback _skipCallback, _replayCallback, _setCallback, _backGame, _menuHide;
    bool isReturn = true;

    static void Open(Engine::Node* parent, int chapter, int curPlayLevel, OnCallback skipCallback, OnCallback replayCallback,
                     OnCallback setCallback, OnCallback backGame, OnCallback menuHide);
    void SetCallback(int chapter, int curPlayLevel, OnCallback skipCallback, OnCallback replayCallback,
                     OnCallback setCallback, OnCallback backGame, OnCallback menuHide);
    // "brainstorm-5" for chapter 1, level index 4, in the current language.
    static std::string TitleText(int chapter, int curPlayLevel);

    void OnClickSkip();
    void OnClickReplay();
    void OnClickSetting();
    void OnClickBackGame();
    void OnClickReturn();

    void OnVideoRewardedCallback(const std::string& onlyTag) override;
    void Awake() override;

protected:
    void OnStart() override;
    void OnShow(Engine::Node* parent, OnCallback callback) override;
    void OnDismiss(OnCallback callback) override;
    void HideEnd() override;

private:
    // Local x of the panel just off the left edge, and fully in.
    float OutX() const;
    float InX() const;
    Engine::Tween slide_;
};

}  // namespace Torvane::HomeUI
