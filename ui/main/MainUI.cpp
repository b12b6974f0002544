#include "ui/main/MainUI.h"

#include <algorithm>

#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/log/Log.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/play/GameControl.h"
#include "game/play/LevelText.h"
#include "game/play/TriggerEvent.h"
#include "game/player/ControlUI.h"
#include "ui/home/HomeList.h"
#include "ui/home/HomePage.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using database::UIData;
using Util::LogUtil;

void MainUI::Reflect(Engine::Reflector<MainUI>& r) {
    r.Field("_gameControl", &MainUI::_gameControl);
    r.Field("_controlUi", &MainUI::_controlUi);
    r.Field("_uiTopLayer", &MainUI::_uiTopLayer);
    r.Field("_gameTopLayer", &MainUI::_gameTopLayer);
    r.Field("_homeUI", &MainUI::_homeUI);
    r.Field("_loadLayer", &MainUI::_loadLayer);
    r.Field("_homeList", &MainUI::_homeList);
    r.Field("_homePage", &MainUI::_homePage);
    r.Field("_plotReadTime", &MainUI::_plotReadTime);
}

void MainUI::Awake() {
    current_ = this;
    NativeBridge::NativeBridgeManager::InitBridge();
    UIManager::SetIMainUi(this);
    UIManager::SetHomeTopLayer(_uiTopLayer.Get());
    UIManager::SetGameTopLayer(_gameTopLayer.Get());
    UIManager::SetIGameControl(_gameControl.Get());
    UIManager::SetIControlUi(_controlUi.Get());
    InitHomeScreens();
    Engine::Ref<MainUI> self(this);
    BuildConfig::InitData([self] {
        if (MainUI* me = self.Get()) me->OnCatalogueLoaded();
    });
    MessageManager::AddVideoRewardedCallback(this);
}

void MainUI::OnDestroy() {
    if (current_ == this) current_ = nullptr;
    if (UIManager::GetIMainUi() == this) UIManager::SetIMainUi(nullptr);
    MessageManager::RemoveVideoRewardedCallback(this);
}

void MainUI::OnCatalogueLoaded() {
    _catalogueLoaded = true;
    // A catalogue that shrank since the last run must not leave a saved level past its end.
    for (const Bean::LevelListBean& c : BuildConfig::Chapter) {
        int last = std::max(0, static_cast<int>(c.levels.size()) - 1);
        if (UIData::GetChapterPlayLevel(c._chapterId) > last) UIData::UpChapterPlayLevel(c._chapterId, last);
    }
    int saved = UIData::GetPlayChapter();
    _chapterIndex = BuildConfig::GetChapterBean(saved) ? saved : (BuildConfig::Chapter.empty() ? 0 : BuildConfig::Chapter[0]._chapterId);
    ShowCatalogueChapter();
    Engine::Log::Info("catalogue loaded: " + std::to_string(BuildConfig::Chapter.size()) + " chapters, " +
                      std::to_string(BuildConfig::LevelResInfos.size()) + " levels");
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto [chapter, index] : pending) StartLevel(chapter, index);
}

bool MainUI::LoadGameLevel(int chapterId, int index) {
    if (!_catalogueLoaded) {
        _pending.emplace_back(chapterId, index);
        return true;
    }
    const Bean::LevelListBean* chapter = BuildConfig::GetChapterBean(chapterId);
    if (!chapter || index < 0 || index >= static_cast<int>(chapter->levels.size())) {
        Engine::Log::Error("no level " + std::to_string(index + 1) + " in chapter " + std::to_string(chapterId));
        return false;
    }
    StartLevel(chapterId, index);
    return true;
}

void MainUI::StartLevel(int chapterId, int index) {
    const Bean::LevelListBean* chapter = BuildConfig::GetChapterBean(chapterId);
    if (!chapter || index < 0 || index >= static_cast<int>(chapter->levels.size())) {
        Engine::Log::Error("no level " + std::to_string(index + 1) + " in chapter " + std::to_string(chapterId));
        return;
    }
    FocusHomeOn(chapterId, index);
    _chapterIndex = chapterId;
    curIndex = index;
    _paused = false;
    _levelInfo = chapter->levels[static_cast<size_t>(index)];
    UIData::UpPlayChapter(chapterId);
    UIData::UpChapterPlayLevel(chapterId, index);
    FixBannerState(false);
    NativeBridge::NativeBridgeManager::SetCurrentPlayInfo(chapterId, index);
    const Bean::LevelInfo info = _levelInfo;
    Engine::Ref<MainUI> self(this);
    Util::LoadUtil::LoadRes<Engine::TemplateAsset>(
        Config::PathConstant::GetGamePrefabPath(info),
        [self, info](std::shared_ptr<const Engine::TemplateAsset> tpl) {
            MainUI* me = self.Get();
            if (!me) return;
            NativeBridge::EventReportManager::OnGameEvent("progre_start", 0, me->_chapterIndex, me->curIndex, info, 0);
            me->_gameTime = NowMs();
            me->_isClickTip = false;
            me->_levelEnded = false;
            UIManager::ClearHomeTopLayer();
            UIManager::ClearGameTopLayer();
            if (info._LevelType == Bean::LevelType::Brain)
                NativeBridge::EventReportManager::OnAdButtonEvent("Hint", "hint", NativeBridge::NativeBridgeManager::HasVideo(),
                                                                  me->_chapterIndex, me->curIndex);
            if (auto* panel = UIManager::GetIControlUi()) {
                panel->OnGameShow(info);
                panel->OnChangeControlUi(true);
            }
            if (Engine::Node* home = me->_homeUI.Get()) home->SetActive(false);
            me->ShowGameTitle(info, [self, tpl, info] {
                MainUI* ui = self.Get();
                if (auto* gc = ui ? ui->_gameControl.Get() : nullptr) gc->ShowGameLayer(tpl, info, {});
            });
        },
        [](const Engine::LoadError& e) { LogUtil::LogError("LoadRes", e); });
}

void MainUI::OnGameOver(bool success, const std::string& obsName) {
    if (_levelEnded) return;
    _levelEnded = true;
    EndLevel(success, obsName);
}

void MainUI::EndLevel(bool success, const std::string& obsName) {
    FixBannerState(false);
    NativeBridge::EventReportManager::OnGameEvent(success ? "progre_completed" : "progre_failed", _isClickTip ? 2 : 0,
                                                  _chapterIndex, curIndex, _levelInfo, CostMs());
    if (success) {
        NativeBridge::EventReportManager::OnGamePass(_chapterIndex, curIndex);
        UpHomeProgress(_chapterIndex, curIndex);
    }
    if (_onGameOver) _onGameOver({success, obsName, _chapterIndex, curIndex});
}

void MainUI::OnPauseGame() {
    auto* gc = _gameControl.Get();
    if (!gc || gc->IsPlotting()) return;
    // Until the in-game menu exists, the pause button toggles: a second press resumes.
    _paused = !_paused;
    LogUtil::LogInfo("PauseGame", _paused ? "paused (press pause again to resume)" : "resumed");
    if (_paused)
        gc->OnPauseGame();
    else
        gc->OnRecoverGame();
}

std::string MainUI::GetTriggerEventText(const Game::LevelText* levelText, const std::string& textId) {
    std::string id = textId;
    if (NativeBridge::NativeBridgeManager::GetABTestFlag("003") == "b") {
        if (id == "Demo003_guide_des04") id = "Demo003_guide_des05";
        if (id == "Demo007_guide_des02") id = "Demo007_guide_des03";
    }
    if (!levelText) return id;
    return levelText->GetText(id).value_or("");
}

void MainUI::OnShowGamePlot(const Bean::TriggerEvent& e, const Game::LevelText* levelText, OnCallback onCloseCallback) {
    std::string name = levelText ? levelText->GetText(e._nameId).value_or("") : e._nameId;
    std::string text = levelText ? levelText->GetText(e._contentId).value_or("") : e._contentId;
    LogUtil::LogInfo("GamePlot", name, text);
    WaitCallback(std::max(e._delay, _plotReadTime), std::move(onCloseCallback));
}

void MainUI::FixBannerState(bool show) {
    if (show)
        NativeBridge::NativeBridgeManager::ShowBanner("Game", LevelLabel::SceneId(_levelInfo), LevelLabel::PositionText(curIndex));
    else
        NativeBridge::NativeBridgeManager::CloseBanner();
}

}  // namespace Torvane::HomeUI
