/*
 * Drives the in-game menu from opening to the choice that closes it. Open hands the level and the
 * callbacks to SetCallback, Awake binds the buttons, and OnShow and OnDismiss slide the panel
 * between OutX and InX. Skip, replay and exit clear isReturn and pass their callback to Dismiss;
 * HideEnd then reads isReturn to decide whether _menuHide runs.
 */
#include "ui/ingame/GameMenu.h"

#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/LangTextManager.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using namespace Torvane::Engine;
using Config::BuildConfig;

void GameMenu::Reflect(Reflector<GameMenu>& r) {
    r.Base<BaseDialog>();
    r.Field("content", &GameMenu::content);
    r.Field("title", &GameMenu::title);
    r.Field("_skipButton", &GameMenu::_skipButton);
    r.Field("_replayButton", &GameMenu::_replayButton);
    r.Field("_settingButton", &GameMenu::_settingButton);
    r.Field("_backButton", &GameMenu::_backButton);
    r.Field("_resumeButton", &GameMenu::_resumeButton);
}

void GameMenu::Open(Node* parent, int chapter, int curPlayLevel, OnCallback skipCallback, OnCallback replayCallback,
                    OnCallback setCallback, OnCallback backGame, OnCallback menuHide) {
    // The callbacks are captured by value, so the setup does not depend on Open's arguments still
    // existing when the loader runs it.
    DialogLoader::Open<GameMenu>(kName, parent, [=](GameMenu& menu) {
        menu.SetCallback(chapter, curPlayLevel, skipCallback, replayCallback, setCallback, backGame, menuHide);
    });
}

std::string GameMenu::TitleText(int chapter, int curPlayLevel) {
    // Only chapter 0 takes the story text; any other chapter shares the brain one. The level index
    // counts from 0 and is shown from 1.
    return Res::LangTextManager::GetText(chapter != 0 ? "Main_btn_brain" : "Main_btm_story") + "-" +
           std::to_string(curPlayLevel + 1);
}

void GameMenu::SetCallback(int chapter, int curPlayLevel, OnCallback skipCallback, OnCallback replayCallback,
                           OnCallback setCallback, OnCallback backGame, OnCallback menuHide) {
    _chapter = chapter;
    _curLevel = curPlayLevel;
    _skipCallback = std::move(skipCallback);
    _replayCallback = std::move(replayCallback);
    _setCallback = std::move(setCallback);
    _backGame = std::move(backGame);
    _menuHide = std::move(menuHide);
    if (Label* t = title.Get()) t->text = TitleText(chapter, curPlayLevel);
}

void GameMenu::Awake() {
    Ref<GameMenu> self(this);
    auto bind = [&](const Ref<Button>& b, void (GameMenu::*op)()) {
        if (Button* button = b.Get())
            button->onClick.AddListener([self, op] {
                if (GameMenu* me = self.Get()) (me->*op)();
            });
    };
    bind(_skipButton, &GameMenu::OnClickSkip);
    bind(_replayButton, &GameMenu::OnClickReplay);
    bind(_settingButton, &GameMenu::OnClickSetting);
    bind(_backButton, &GameMenu::OnClickBackGame);
    bind(_resumeButton, &GameMenu::OnClickReturn);
    // Resume gets the first focus unless the template already names another node.
    if (!focusFirst.Get() && _resumeButton.Get()) focusFirst.Reset(_resumeButton->GetNode());
}

void GameMenu::OnStart() {
    SetCanTouchOutCancel(true);
    // Paired with the removal in HideEnd; keep both, so that the menu is registered only while it
    // is in use.
    MessageManager::AddVideoRewardedCallback(this);
}

float GameMenu::OutX() const {
    auto* rt = GetNode()->GetComponent<RectTransform>();
    Node* c = content.Get();
    auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
    float W = rt ? rt->Size().x : 1920, w = crt ? crt->Size().x : 0;
    // Half the menu's width to reach the left edge, then half the panel's to clear it. With W =
    // 1920 and w = 600 this is -960 - 300 = -1260, while InX gives -960 + 300 = -660.
    return -W / 2 - w / 2;
}

float GameMenu::InX() const {
    auto* rt = GetNode()->GetComponent<RectTransform>();
    Node* c = content.Get();
    auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
    float W = rt ? rt->Size().x : 1920, w = crt ? crt->Size().x : 0;
    return -W / 2 + w / 2;
}

void GameMenu::OnShow(Node*, OnCallback callback) {
    Node* c = content.Get();
    // With no panel to slide, the callback runs at once, so that showing the dialog does not wait
    // for a tween that never starts.
    if (!c) return callback ? callback() : void();
    if (auto* crt = c->GetComponent<RectTransform>()) crt->SetAnchoredPosition({OutX(), crt->AnchoredPosition().y});
    // Ignores the time scale, so the panel still moves while game time is stopped.
    slide_ = Tween::LocalMoveX(c, InX(), kSlideSeconds).SetIgnoreTimeScale().OnComplete(std::move(callback));
}

void GameMenu::OnDismiss(OnCallback callback) {
    Node* c = content.Get();
    // A slide-in that is still running would pull against the slide-out. The new tween starts from
    // wherever the panel has got to.
    slide_.Kill();
    if (!c) return callback ? callback() : void();
    slide_ = Tween::LocalMoveX(c, OutX(), kSlideSeconds).SetIgnoreTimeScale().OnComplete(std::move(callback));
}

void GameMenu::HideEnd() {
    MessageManager::RemoveVideoRewardedCallback(this);
    if (isReturn && _menuHide) _menuHide();
}

void GameMenu::OnClickSkip() {
    if (isClose) return;
    // An unknown chapter or a level index out of range leaves info null, which leads to the video
    // and not to the free skip.
    const Bean::LevelListBean* chapter = BuildConfig::GetChapterBean(_chapter);
    const Bean::LevelInfo* info = chapter && _curLevel >= 0 && _curLevel < static_cast<int>(chapter->levels.size())
                                      ? &chapter->levels[_curLevel]
                                      : nullptr;
    if (info && info->_LevelType == Bean::LevelType::Brain && info->resName == kFreeSkipLevel) {
        isReturn = false;
        Dismiss(_skipCallback);
        return;
    }
    // The menu stays open here. Only OnVideoRewardedCallback closes it and runs the skip, so
    // without a reward the player is still in the menu.
    NativeBridge::NativeBridgeManager::ShowVideo(VideoTag::TagSkipLevel, "pass", "Game",
                                                 LevelLabel::SceneIdAt(_chapter, _curLevel),
                                                 LevelLabel::PositionTextAt(_curLevel));
    NativeBridge::EventReportManager::OnClickVideo();
}

void GameMenu::OnVideoRewardedCallback(const std::string& onlyTag) {
    // Rewards for other tags are not meant for this menu, and one that arrives when it is already
    // closing must not start a second dismissal.
    if (onlyTag != VideoTag::TagSkipLevel || isClose) return;
    isReturn = false;
    Dismiss(_skipCallback);
}

void GameMenu::OnClickReplay() {
    if (isClose) return;
    // Cleared before Dismiss, because HideEnd reads it and would otherwise run _menuHide as well.
    isReturn = false;
    Dismiss(_replayCallback);
}

void GameMenu::OnClickSetting() {
    // Does not dismiss the menu, so it stays open and isReturn keeps its value.
    if (!isClose && _setCallback) _setCallback();
}

void GameMenu::OnClickBackGame() {
    if (isClose) return;
    isReturn = false;
    Dismiss(_backGame);
}

// isReturn stays true here, so HideEnd goes on to call _menuHide.
void GameMenu::OnClickReturn() { Dismiss({}); }

}  // namespace Torvane::HomeUI
