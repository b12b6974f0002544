#pragma once
// The main UI controller, in the form the game needs to start and end levels: at creation it
// initialises the native bridge, registers itself, the overlay layers, the game controller and
// the control panel, and loads the catalogue; it starts a level by chapter and index, hands the
// loaded template to the game controller, and records the result. The home screens and the
// dialogs build on this; until they are in, story dialogs and guide bubbles are logged and close
// on their own after a short read, so levels play through; the pause button pauses and resumes
// the level, and the hint, skip and shop buttons are logged.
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

class MainUI : public Engine::Component,
               public IHomeListListener,
               public IHomePageListener,
               public IMainUi,
               public IVideoRewarded {
public:
    // --- Scene settings ---
    Engine::Ref<Game::GameControl> _gameControl;
    Engine::Ref<Game::ControlUI> _controlUi;
    Engine::Ref<Engine::Node> _uiTopLayer;
    Engine::Ref<Engine::Node> _gameTopLayer;
    Engine::Ref<Engine::Node> _homeUI;
    Engine::Ref<Engine::Node> _loadLayer;
    Engine::Ref<HomeList> _homeList;
    Engine::Ref<HomePage> _homePage;
    float _plotReadTime = 0.5f;  // seconds a story dialog stays open without a player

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
    void OnDestroy() override;

    bool IsCatalogueLoaded() const { return _catalogueLoaded; }
    // Starts level `index` (0-based) of chapter `chapterId`; a request made before the catalogue
    // has loaded waits for it. False (with a log line) for a place the catalogue does not hold.
    bool LoadGameLevel(int chapterId, int index);
    int CurrentChapter() const { return _chapterIndex; }
    int CurrentLevel() const { return curIndex; }
    const Bean::LevelInfo& CurrentLevelInfo() const { return _levelInfo; }
    // Told of every level end, after the result has been recorded.
    void SetGameOverListener(GameOverListener listener) { _onGameOver = std::move(listener); }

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

    // --- IVideoRewarded --- (only "tag_game_Tip" is the main UI's own)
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
    void StartLevel(int chapterId, int index);
    // The one end of an attempt (a result or a skip): analytics, progress, the listener.
    void EndLevel(bool success, const std::string& obsName);
    void ShowGameTip();
    // Milliseconds of the engine's clock: play time in reports follows the game, not the wall.
    static int64_t NowMs();
    int64_t CostMs() const { return NowMs() - _gameTime; }

    static inline MainUI* current_ = nullptr;
    bool _catalogueLoaded = false;
    int _chapterIndex = 0;
    int curIndex = 0;
    Bean::LevelInfo _levelInfo;
    std::vector<std::pair<int, int>> _pending;
    GameOverListener _onGameOver;
    bool _paused = false;
    bool _isClickTip = false;
    bool _levelEnded = false;  // this attempt has its result (first come, first served)
    int64_t _gameTime = 0;     // NowMs() when the level's template had loaded
};

}  // namespace Torvane::HomeUI
