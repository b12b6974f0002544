/*
 * Takes a level from the request to its result and back. LoadGameLevel checks and saves the place,
 * LoadGame opens the loading page, and ContinueLoad fetches the template, prepares the layers and
 * hands the level to the game controller. OnGameOver accepts the first result of an attempt, and
 * EndLevel reports it and opens the result dialog, whose callbacks lead to a new load or to the
 * home screens. Two members guard the asynchronous steps: _isLoading turns away a second start,
 * and _attempt lets late answers of an older load be dropped. Requests made before the catalogue
 * is there wait in _pending.
 */
#include "ui/main/MainUI.h"

#include <algorithm>

#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "game/play/GameStaticManager.h"
#include "game/play/LevelText.h"
#include "game/play/TriggerEvent.h"
#include "game/player/ControlUI.h"
#include "lang/LangTextManager.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/home/HomeList.h"
#include "ui/home/HomePage.h"
#include "ui/ingame/GameMenu.h"
#include "ui/ingame/GamePlot.h"
#include "ui/ingame/GameResultDialog.h"
#include "ui/loading/LoadingPage.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using database::UIData;
using Engine::Node;
using NativeBridge::EventReportManager;
using NativeBridge::NativeBridgeManager;
using Util::LogUtil;

void MainUI::Reflect(Engine::Reflector<MainUI>& r) {
    r.Field("_homeUI", &MainUI::_homeUI);
    r.Field("_homeList", &MainUI::_homeList);
    r.Field("_homePage", &MainUI::_homePage);
    r.Field("_uiTopLayer", &MainUI::_uiTopLayer);
    r.Field("_loadLayer", &MainUI::_loadLayer);
    r.Field("_gameTopLayer", &MainUI::_gameTopLayer);
    r.Field("_gameControl", &MainUI::_gameControl);
    r.Field("_controlUi", &MainUI::_controlUi);
}

// --- Start-up ---

void MainUI::Awake() {
    current_ = this;
    NativeBridgeManager::InitBridge();
    UIManager::SetIMainUi(this);
    UIManager::SetHomeTopLayer(_uiTopLayer.Get());
    UIManager::SetGameTopLayer(_gameTopLayer.Get());
    UIManager::SetIGameControl(_gameControl.Get());
    UIManager::SetIControlUi(_controlUi.Get());
    InitHomeScreens();
    Engine::Ref<MainUI> self(this);
    // Comes after the registrations above: the callback can start waiting levels, and these reach
    // the layers, the control panel and the game controller through UIManager.
    BuildConfig::InitData([self] {
        if (MainUI* me = self.Get()) me->OnCatalogueLoaded();
    });
    MessageManager::AddVideoRewardedCallback(this);
}

void MainUI::OnDestroy() {
    MessageManager::RemoveVideoRewardedCallback(this);
    // Cleared only if they still point here, so that a newer MainUI which has already registered
    // itself keeps its place.
    if (current_ == this) current_ = nullptr;
    if (UIManager::GetIMainUi() == this) UIManager::SetIMainUi(nullptr);
}

void MainUI::OnCatalogueLoaded() {
    _catalogueLoaded = true;
    // A catalogue that shrank since the last run must not leave a saved level past its end.
    for (const Bean::LevelListBean& c : BuildConfig::Chapter) {
        // With 10 levels, a saved index of 12 becomes 9. A chapter without levels ends at 0, not
        // at -1.
        int count = static_cast<int>(c.levels.size());
        if (UIData::GetChapterPlayLevel(c._chapterId) >= count)
            UIData::UpChapterPlayLevel(c._chapterId, std::max(0, count - 1));
    }
    int saved = UIData::GetPlayChapter();
    // A saved chapter that the catalogue no longer holds is replaced by the first one, and the
    // choice is saved. With an empty catalogue nothing is saved and the index falls back to 0.
    if (!BuildConfig::GetChapterBean(saved) && !BuildConfig::Chapter.empty()) {
        saved = BuildConfig::Chapter[0]._chapterId;
        UIData::UpPlayChapter(saved);
    }
    _chapterIndex = BuildConfig::GetChapterBean(saved) ? saved : 0;
    ShowCatalogueChapter();
    Engine::Log::Info("catalogue loaded: " + std::to_string(BuildConfig::Chapter.size()) + " chapters, " +
                      std::to_string(BuildConfig::LevelResInfos.size()) + " levels");
    // The waiting requests are moved out before they run. _catalogueLoaded is already true, so
    // none of them is queued again. If there are several, the first valid one starts, and those
    // after it change nothing while it is still loading.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto [chapter, index] : pending) LoadGameLevel(chapter, index);
}

// `index` counts from 0. Also used with the current index + 1 to find out whether a next level
// exists.
bool MainUI::HasLevel(int chapterId, int index) const {
    const Bean::LevelListBean* c = BuildConfig::GetChapterBean(chapterId);
    return c && index >= 0 && index < static_cast<int>(c->levels.size());
}

// --- Starting a level ---

bool MainUI::LoadGameLevel(int curChapter, int curLevel) {
    if (!_catalogueLoaded) {
        _pending.emplace_back(curChapter, curLevel);
        // True means accepted, not checked: the place is tested when OnCatalogueLoaded sends the
        // request through here again.
        return true;
    }
    if (!HasLevel(curChapter, curLevel)) {
        // The log counts levels from 1, so index 4 appears as level 5.
        Engine::Log::Error("no level " + std::to_string(curLevel + 1) + " in chapter " + std::to_string(curChapter));
        return false;
    }
    // A second tap in the list while a level loads would move the saved place and the current
    // level under the load that is running: it changes nothing.
    if (_isLoading) return true;
    FocusHomeOn(curChapter, curLevel);
    // The place must be stored before LoadGame, which passes _chapterIndex and curIndex to the
    // native side.
    curIndex = curLevel;
    _chapterIndex = curChapter;
    UIData::UpChapterPlayLevel(curChapter, curLevel);
    UIData::UpPlayChapter(curChapter);
    LoadGame(BuildConfig::GetChapterBean(curChapter)->levels[static_cast<size_t>(curLevel)]);
    return true;
}

// Starts the level without touching the chapter, the index or the saved place; LoadGameLevel sets
// those beforehand, and a replay keeps them.
void MainUI::LoadGame(const Bean::LevelInfo& levelInfo, bool replay) {
    if (_isLoading) return;
    FixBannerState(false);
    // Set before the page is opened, so a second start that comes in while the page is still on
    // its way is turned away.
    _isLoading = true;
    // Only a replay from the in-game menu is a replay; every other start clears the flag.
    Manager::GameStaticManager::isReplay = replay;
    _levelInfo = levelInfo;
    NativeBridgeManager::SetCurrentPlayInfo(_chapterIndex, curIndex);
    Engine::Ref<MainUI> self(this);
    // The callbacks carry their own copy. `levelInfo` is only a reference, and on a replay it
    // refers to _levelInfo itself.
    const Bean::LevelInfo info = levelInfo;
    // A loading page that cannot open must not stop levels from starting: the load goes on
    // without it.
    LoadingPage::Open(
        _loadLayer.Get(),
        [self, info](LoadingPage* page) {
            if (MainUI* me = self.Get()) me->ContinueLoad(info, page);
        },
        [self, info] {
            if (MainUI* me = self.Get()) me->ContinueLoad(info, nullptr);
        });
}

// `page` is null when the loading page could not be opened; the steps are the same, and
// HideLoadingPage then has nothing to hide.
void MainUI::ContinueLoad(const Bean::LevelInfo& info, LoadingPage* page) {
    _loadingPage.Reset(page);
    // The page's minimum time counts from here, when the page is already shown, and not from the
    // player's tap.
    _loadStart = Engine::Time::TimeSinceStart();
    // Every callback below keeps this number and compares it before acting: when attempt 5 has
    // begun, an answer for attempt 4 is dropped without a trace.
    uint64_t attempt = ++_attempt;
    Engine::Ref<MainUI> self(this);
    Util::LoadUtil::LoadRes<Engine::TemplateAsset>(
        Config::PathConstant::GetGamePrefabPath(info),
        [self, info, attempt](std::shared_ptr<const Engine::TemplateAsset> tpl) {
            MainUI* me = self.Get();
            if (!me || attempt != me->_attempt) return;
            EventReportManager::OnGameEvent("progre_start", 0, me->_chapterIndex, me->curIndex, info, 0);
            // Play time starts with the loaded template, so CostMs includes the title bubble and
            // the rest of the loading page's hold.
            me->_gameTime = NowMs();
            me->_isClickTip = false;
            // Reset only now: after a finished level, _levelEnded stays true while the next
            // template loads, and OnGameOver ignores a late report of the old level.
            me->_levelEnded = false;
            // Removes what is left of the old level's dialogs, such as the result or the menu. The
            // game top layer must be cleared before ShowGameTitle, which opens its bubble there.
            UIManager::ClearHomeTopLayer();
            UIManager::ClearGameTopLayer();
            if (info._LevelType == Bean::LevelType::Brain)
                EventReportManager::OnAdButtonEvent("Hint", "hint", NativeBridgeManager::HasVideo(), me->_chapterIndex,
                                                    me->curIndex);
            if (auto* panel = UIManager::GetIControlUi()) {
                panel->OnGameShow(info);
                panel->OnChangeControlUi(true);
            }
            if (Node* home = me->_homeUI.Get()) home->SetActive(false);
            // The title bubble opens under the loading page; the level is handed over once the
            // page has had its second, so the level's first running frame is one the player sees.
            me->ShowGameTitle(info, [self, tpl, info, attempt] {
                MainUI* me2 = self.Get();
                if (!me2 || attempt != me2->_attempt) return;
                auto handOver = [self, tpl, info, attempt] {
                    MainUI* me3 = self.Get();
                    if (!me3 || attempt != me3->_attempt) return;
                    // Loading ends only when the level is on screen. Until then the back key, the
                    // pause menu and further starts stay blocked.
                    auto shown = [self, attempt] {
                        MainUI* me4 = self.Get();
                        if (!me4 || attempt != me4->_attempt) return;
                        me4->_isLoading = false;
                        me4->HideLoadingPage();
                    };
                    // Without a game controller there is nothing to wait for, so `shown` runs
                    // directly and the loading state still ends.
                    if (Game::IGameControl* gc = UIManager::GetIGameControl())
                        gc->ShowGameLayer(tpl, info, shown);
                    else
                        shown();
                };
                float hold = LoadingHold(Engine::Time::TimeSinceStart() - me2->_loadStart);
                if (hold > 0)
                    me2->WaitCallback(hold, handOver);
                else
                    handOver();
            });
        },
        [self, attempt](const Engine::LoadError& e) {
            MainUI* me = self.Get();
            if (!me || attempt != me->_attempt) return;
            // The layers and the home screen have not been touched at this point, so hiding the
            // page brings back what was there before the load.
            me->_isLoading = false;
            me->HideLoadingPage();
            LogUtil::LogError("LoadRes", e);
            if (me->_onLevelLoadFailed) me->_onLevelLoadFailed(e.what());
        });
}

// With the default of one second, a level ready after 0.4 seconds waits 0.6 more, and one ready
// after 1.3 seconds does not wait.
float MainUI::LoadingHold(double elapsedSeconds) {
    return elapsedSeconds >= minLoadingSeconds_ ? 0.0f : static_cast<float>(minLoadingSeconds_ - elapsedSeconds);
}

void MainUI::HideLoadingPage() {
    // The member is emptied before Hide, so a second call finds no page and does nothing.
    Engine::Ref<LoadingPage> page = _loadingPage;
    _loadingPage.Reset();
    if (LoadingPage* p = page.Get()) p->Hide();
}

// --- The end of a level ---

void MainUI::OnGameOver(bool success, const std::string& obsName) {
    if (_levelEnded) return;
    // Marked before EndLevel runs, so a report that arrives during its steps is ignored as well.
    _levelEnded = true;
    EndLevel(success, obsName);
}

void MainUI::EndLevel(bool success, const std::string& obsName) {
    FixBannerState(false);
    EventReportManager::OnGameEvent(success ? "progre_completed" : "progre_failed", _isClickTip ? 2 : 0, _chapterIndex,
                                    curIndex, _levelInfo, CostMs());
    if (success) {
        EventReportManager::OnGamePass(_chapterIndex, curIndex);
        UpHomeProgress(_chapterIndex, curIndex);
    }
    // The result dialog goes on this same layer, so the layer has to be cleared before the dialog
    // is opened.
    UIManager::ClearHomeTopLayer();
    Engine::Ref<MainUI> self(this);
    GameResultDialog::Open(
        _uiTopLayer.Get(), success, obsName, _chapterIndex, curIndex,
        [self] {
            MainUI* me = self.Get();
            if (!me) return;
            EventReportManager::OnButtonEvent("Finish", "again", me->_chapterIndex, me->curIndex);
            me->OnClickRefresh();
            me->RequestInterstitial(me->curIndex);
        },
        [self] {
            MainUI* me = self.Get();
            if (!me) return;
            // Worked out before OnClickNext, which moves curIndex. In a chapter of 10, index 4
            // gives 5, while the last index, 9, has no successor and stays 9.
            int target = me->HasLevel(me->_chapterIndex, me->curIndex + 1) ? me->curIndex + 1 : me->curIndex;
            me->RequestInterstitial(target);
            me->OnClickNext();
        },
        [self] {
            MainUI* me = self.Get();
            if (!me) return;
            me->OnBackGame();
            me->RequestInterstitial(me->curIndex);
        });
    LogUtil::LogInfo("GameOver", success ? "won" : "lost", LevelLabel::SceneId(_levelInfo), obsName);
    // The listener comes last, when the reports have been sent and the dialog has been asked for.
    if (_onGameOver) _onGameOver({success, obsName, _chapterIndex, curIndex});
}

// Takes the index from the caller instead of reading curIndex, because the next button asks on
// behalf of a level that is not current yet.
void MainUI::RequestInterstitial(int index) {
    NativeBridgeManager::ShowInterstitial(VideoTag::TagOverInterstitial, "Finish",
                                          LevelLabel::SceneIdAt(_chapterIndex, index), LevelLabel::PositionTextAt(index));
}

// Does not cross into another chapter: after the last level it shows the level list.
void MainUI::OnClickNext() {
    if (HasLevel(_chapterIndex, curIndex + 1))
        LoadGameLevel(_chapterIndex, curIndex + 1);
    else
        OnClickShowLevels();
}

// Loads the stored _levelInfo again, so the catalogue is not consulted and the saved place stays
// as it is. From the result dialog `fromMenu` is false, which clears the replay flag.
void MainUI::OnClickRefresh(bool fromMenu) {
    EventReportManager::OnReplayEvent(_chapterIndex, curIndex);
    LoadGame(_levelInfo, fromMenu);
}

// Undoes what ContinueLoad set up: the control panel goes off, the game layer and its overlays go,
// and the home screens become active again.
void MainUI::OnBackGame() {
    FixBannerState(false);
    Manager::GameStaticManager::isReplay = false;
    if (auto* panel = UIManager::GetIControlUi()) panel->OnChangeControlUi(false);
    if (Game::IGameControl* gc = UIManager::GetIGameControl()) gc->HideGameLayer();
    UIManager::ClearGameTopLayer();
    if (Node* home = _homeUI.Get()) home->SetActive(true);
}

// --- Pausing, the back key ---

void MainUI::OnPauseGame() {
    Node* top = _uiTopLayer.Get();
    // Any dialog on this layer blocks the menu, and that includes an open menu, so asking twice
    // does not stack two of them.
    if (top && top->ChildCount() > 0) return;
    // No menu over a level that is still loading or has already ended.
    Game::IGameControl* gc = UIManager::GetIGameControl();
    Game::BaseRescue* root = gc ? gc->GetRescueGame() : nullptr;
    // HasResult covers the moments when the level already knows its result but OnGameOver has not
    // been called yet.
    if (_isLoading || _levelEnded || !root || root->HasResult()) return;
    // The game is paused before the menu opens; the last callback given to the menu is the one
    // that lets it run on.
    gc->OnPauseGame();
    Engine::Ref<MainUI> self(this);
    // Called before the step that leaves the level, while the level info and the start time still
    // belong to the attempt being reported.
    auto report = [self](const char* state) {
        if (MainUI* me = self.Get())
            EventReportManager::OnGameEvent(state, me->_isClickTip ? 2 : 0, me->_chapterIndex, me->curIndex, me->_levelInfo,
                                            me->CostMs());
    };
    GameMenu::Open(
        top, _chapterIndex, curIndex,
        [self] {
            if (MainUI* me = self.Get()) me->SkipGame();
        },
        [self, report] {
            MainUI* me = self.Get();
            if (!me) return;
            report("progre_replay");
            if (auto* panel = UIManager::GetIControlUi()) panel->OnChangeControlUi(false);
            me->OnClickRefresh(true);
        },
        [self] {
            if (MainUI* me = self.Get()) me->OnClickShowSetting();
        },
        [self, report] {
            MainUI* me = self.Get();
            if (!me) return;
            report("progre_exit");
            me->OnBackGame();
        },
        [] {
            if (Game::IGameControl* g = UIManager::GetIGameControl()) g->OnRecoverGame();
        });
}

void MainUI::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    // One call per frame, even when both keys go down together.
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::GamepadB)) OnBackKey();
}

void MainUI::OnBackKey() {
    // Open dialogs come first; true means that one of them took the key.
    if (UIManager::OnEscapeCallback()) return;
    // The loading page takes no back key, and nothing under it does.
    if (_isLoading) return;
    Game::IGameControl* gc = UIManager::GetIGameControl();
    // No active level controls means that the home screens are in front.
    if (!gc || !gc->IsControlActive()) {
        // The level list goes back to the home page, as its back button does.
        if (HomeList* list = _homeList.Get(); list && list->GetNode()->ActiveInHierarchy()) return OnBackListToHome();
        // On the home page there is nothing further back in the game, so the native side decides.
        NativeBridgeManager::ClickBack();
        return;
    }
    // During a story the key is swallowed, so neither the dialog nor the level reacts to it.
    if (!gc->IsPlotting()) OnPauseGame();
}

// --- Story dialogs and guide bubbles ---

std::string MainUI::GetTriggerEventText(const Game::LevelText* levelText, const std::string& textId) {
    std::string id = textId;
    // The substitution comes before the lookup, so it also changes the raw id that is returned
    // when there are no level texts.
    if (NativeBridgeManager::GetABTestFlag("003") == "b") {
        if (id == "Demo003_guide_des04") id = "Demo003_guide_des05";
        if (id == "Demo007_guide_des02") id = "Demo007_guide_des03";
    }
    if (!levelText) return id;
    // An id that the level's texts do not hold gives an empty string, not the id.
    return levelText->GetText(id).value_or("");
}

void MainUI::OnShowGamePlot(const Bean::TriggerEvent& e, const Game::LevelText* levelText, OnCallback onCloseCallback) {
    // The log falls back to the raw id for a missing text, so the entry still shows which text was
    // meant.
    LogUtil::LogInfo("GamePlot", levelText ? levelText->GetText(e._nameId).value_or(e._nameId) : e._nameId,
                     levelText ? levelText->GetText(e._contentId).value_or(e._contentId) : e._contentId);
    GamePlot::Open(_gameTopLayer.Get(), e, levelText, std::move(onCloseCallback));
}

// A shown banner is labelled with _levelInfo and curIndex, so these must already describe the
// level it belongs to. Closing needs neither.
void MainUI::FixBannerState(bool show) {
    if (show)
        NativeBridgeManager::ShowBanner("Game", LevelLabel::SceneId(_levelInfo), LevelLabel::PositionText(curIndex));
    else
        NativeBridgeManager::CloseBanner();
}

}  // namespace Torvane::HomeUI
