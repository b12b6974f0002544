#pragma once
// The one controller of the game's screens. It owns the home screens (home page and level list),
// starts levels (loading page, level template, the title bubble, the hand-over to the game
// controller), shows the overlays the level asks for (story dialogs, guide bubbles, the hint),
// and runs the end of every level: analytics, saved progress, the result dialog and the
// interstitial. It is the only IMainUi, and it listens to the home page, the level list and the
// rewarded videos. Its steps are split by subject: the level road and the back key here, the
// home screens (MainUIHome.cpp), the guide bubble (MainUIGuide.cpp), the hints (MainUIHints.cpp).
//
// The back key (Escape, the phone's back, a controller's Back, Start or B) goes to the top dialog
// that takes it; otherwise it leaves the level list for the home page, goes to the native side on
// the home page, and pauses a running level (not during a story, a load, or the moments between
// a level's end and its result).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/catalogue/LevelInfo.h"
#include "ui/registry/IHomeListListener.h"
#include "ui/registry/IHomePageListener.h"
#include "ui/registry/IMainUi.h"
#include "ui/registry/IVideoRewarded.h"

namespace Torvane::Game {
class ControlUI;
class GameControl;
}  // namespace Torvane::Game

namespace Torvane::HomeUI {

class HomeList;
class HomePage;
class LoadingPage;

class MainUI : public Engine::Component,
               public IHomeListListener,
               public IHomePageListener,
               public IMainUi,
               public IVideoRewarded {
public:
    // The loading page stays at least this long, on the engine's clock.
    static constexpr float kMinLoadingSeconds = 1.0f;

    // --- Scene settings ---
    Engine::Ref<Game::GameControl> _gameControl;
    Engine::Ref<Game::ControlUI> _controlUi;
    Engine::Ref<Engine::Node> _uiTopLayer;
    Engine::Ref<Engine::Node> _gameTopLayer;
    Engine::Ref<Engine::Node> _homeUI;
    Engine::Ref<Engine::Node> _loadLayer;
    Engine::Ref<HomeList> _homeList;
    Engine::Ref<HomePage> _homePage;

    static void Reflect(Engine::Reflector<MainUI>& r);

    struct GameOver {
        bool success = false;
        std::string obsName;
        int chapterId = -1, levelIndex = -1;
    };
    using GameOverListener = std::function<void(const GameOver&)>;

    // The instance of the running start scene, or null.
    static MainUI* Current() { return current_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsCatalogueLoaded() const { return _catalogueLoaded; }
    bool IsLoading() const { return _isLoading; }
    // Selects and starts level `index` (0-based) of chapter `chapterId`, as the list does; a
    // request made before the catalogue has loaded waits for it. False (with a log line) for a
    // place the catalogue does not hold. While a level is loading it changes nothing.
    bool LoadGameLevel(int chapterId, int index);
    // Starts `levelInfo` as the current level of the current chapter and index. `replay`: the
    // same level again from the in-game menu (the one start that keeps the replay flag).
    void LoadGame(const Bean::LevelInfo& levelInfo, bool replay = false);
    int CurrentChapter() const { return _chapterIndex; }
    int CurrentLevel() const { return curIndex; }
    const Bean::LevelInfo& CurrentLevelInfo() const { return _levelInfo; }
    // Told of every level end, after the result has been recorded.
    void SetGameOverListener(GameOverListener listener) { _onGameOver = std::move(listener); }
    // Told when a level's template cannot be loaded, with the load's message.
    using LevelLoadFailedListener = std::function<void(const std::string& why)>;
    void SetLevelLoadFailedListener(LevelLoadFailedListener listener) { _onLevelLoadFailed = std::move(listener); }

    // How much longer the loading page stays once the level is ready, `elapsedSeconds` after
    // the load began: the rest of its second, or nothing.
    static float LoadingHold(double elapsedSeconds);
    // Benchmarks measure the level road without the page's second; everything else keeps it.
    static void SetMinLoadingSeconds(float seconds) { minLoadingSeconds_ = seconds; }
    void OnClickNext();
    void OnClickRefresh(bool fromMenu = false);
    void OnBackGame();
    // The back key, as Update hands it on (tests and tools call it directly).
    void OnBackKey();

    // --- IHomeListListener, IHomePageListener (MainUIHome.cpp) ---
    void OnClickLevelItem(int listIndex, int chapterId, int index) override;
    void OnBackListToHome() override;
    void OnClickShowSetting() override;
    void OnClickStartGame() override;
    void OnClickStore() override;
    void OnClickShowLevels() override;
    void OnGameTypeChange(int chapterIndex) override;

    // --- IMainUi ---
    void OnGameOver(bool success, const std::string& obsName) override;
    void OnPauseGame() override;
    void OnShowGameTip() override;
    void OnShowShop() override;
    void OnShowSkipDialog() override;
    void OnShowGamePlot(const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                        OnCallback onCloseCallback) override;
    void OnShowGameGuide(const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                         OnCallback onShowEnd) override;
    void FixBannerState(bool show) override;
    // Saves the count + `count` (no lower bound), refreshes the hint button and, with `anim`,
    // shows the reward notice of `count`.
    void AddHint(int count, bool anim) override;

    // --- IVideoRewarded ---
    void OnVideoRewardedCallback(const std::string& onlyTag) override;
    // The level counts as passed: it stops at once, and nothing it reports afterwards counts.
    void SkipGame();
    // The player opened the hint during this attempt.
    bool IsClickTip() const { return _isClickTip; }

    // The text of `textId` (the raw id without level texts), with the "003" A/B substitution.
    static std::string GetTriggerEventText(const Game::LevelText* levelText, const std::string& textId);

    // For a Brain level, opens the title bubble ("No.{n} " and the title) on the game top layer
    // and calls `callback` once it has appeared; at once for any other level (MainUIGuide.cpp).
    void ShowGameTitle(const Bean::LevelInfo& levelInfo, OnCallback callback);

private:
    // The home screens' part of the main UI's steps (MainUIHome.cpp).
    void InitHomeScreens();
    void ShowCatalogueChapter();
    void FocusHomeOn(int chapterId, int index);
    void UpHomeProgress(int chapterId, int index);

    void OnCatalogueLoaded();
    bool HasLevel(int chapterId, int index) const;
    void ContinueLoad(const Bean::LevelInfo& info, LoadingPage* page);
    void HideLoadingPage();
    // The one end of an attempt (a result or a skip): analytics, progress, the result dialog.
    void EndLevel(bool success, const std::string& obsName);
    void ShowGameTip();
    void RequestInterstitial(int index);
    // Milliseconds of the engine's clock: play time in reports follows the game, not the wall.
    static int64_t NowMs();
    int64_t CostMs() const { return NowMs() - _gameTime; }

    static inline MainUI* current_ = nullptr;
    static inline float minLoadingSeconds_ = kMinLoadingSeconds;
    bool _catalogueLoaded = false;
    int _chapterIndex = 0;
    int curIndex = 0;
    Bean::LevelInfo _levelInfo;
    std::vector<std::pair<int, int>> _pending;
    GameOverListener _onGameOver;
    bool _isLoading = false;
    LevelLoadFailedListener _onLevelLoadFailed;
    bool _isClickTip = false;
    bool _levelEnded = false;  // this attempt has its result (first come, first served)
    int64_t _gameTime = 0;     // NowMs() when the level's template had loaded
    uint64_t _attempt = 0;     // each load is one attempt; late answers of an older one are dropped
    double _loadStart = 0;     // engine clock, seconds
    Engine::Ref<LoadingPage> _loadingPage;
};

}  // namespace Torvane::HomeUI
