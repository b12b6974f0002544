// The main UI's side of the home screens: what the home page's and the level list's buttons do,
// and how the two views follow the chapter and the progress.
#include "bridge/EventReportManager.h"
#include "bridge/LogUtil.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/ChapterId.h"
#include "ui/home/HomeList.h"
#include "ui/home/HomePage.h"
#include "ui/hints/StorePage.h"
#include "ui/main/MainUI.h"
#include "ui/pages/SettingPage.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using database::UIData;
using NativeBridge::EventReportManager;

void MainUI::InitHomeScreens() {
    if (HomeList* list = _homeList.Get()) list->SetOnHomeListListener(this);
    if (HomePage* page = _homePage.Get()) {
        page->SetIHomePageListener(this);
        if (UIData::GetShowChapterId() == Config::ChapterId::BRAIN) {
            page->InitNextUI();
            page->SetCurrentChapter(Config::ChapterId::BRAIN, false);
        }
    }
}

void MainUI::ShowCatalogueChapter() {
    if (!BuildConfig::Chapter.empty() && UIData::GetPlayChapter() != _chapterIndex) UIData::UpPlayChapter(_chapterIndex);
    curIndex = UIData::GetChapterPlayLevel(_chapterIndex);
    if (HomePage* page = _homePage.Get()) {
        page->InitNextUI();
        page->SetCurrentChapter(_chapterIndex, false);
    }
    // The home screens wait in the scene until there is something to start: before the catalogue
    // their buttons could only do nothing, and a scripted session waits for them to appear.
    if (Engine::Node* home = _homeUI.Get()) home->SetActive(true);
}

void MainUI::FocusHomeOn(int chapterId, int index) {
    if (HomePage* page = _homePage.Get()) page->SetCurrentChapter(chapterId, false);
    if (HomeList* list = _homeList.Get()) list->UpFocusState(chapterId, index, true);
}

void MainUI::UpHomeProgress(int chapterId, int index) {
    const Bean::LevelListBean* chapter = BuildConfig::GetChapterBean(chapterId);
    const int count = chapter ? static_cast<int>(chapter->levels.size()) : 0;
    if (UIData::GetPassLevel(chapterId) == index) {
        UIData::UpPassLevel(chapterId, index);
        if (index + 1 < count)
            if (HomeList* list = _homeList.Get()) list->UpFocusState(chapterId, index + 1, false);
    }
    if (index == count - 1)
        if (HomeList* list = _homeList.Get()) list->ScrollToBottom(chapterId);
}

void MainUI::OnClickLevelItem(int, int chapterId, int index) {
    // Only levels up to the frontier open; a locked level's button does nothing.
    if (index <= UIData::GetPassLevel(chapterId)) LoadGameLevel(chapterId, index);
}

void MainUI::OnBackListToHome() {
    if (HomeList* list = _homeList.Get()) list->GetNode()->SetActive(false);
    if (HomePage* page = _homePage.Get()) page->GetNode()->SetActive(true);
}

void MainUI::OnClickShowSetting() { SettingPage::Open(UIManager::GetHomeTopLayer()); }

void MainUI::OnClickStartGame() {
    if (BuildConfig::Chapter.empty()) return;
    EventReportManager::OnButtonEvent("Main", "start", _chapterIndex, curIndex);
    LoadGameLevel(_chapterIndex, curIndex);
}

void MainUI::OnClickStore() {
    EventReportManager::OnButtonEvent("Main", "Store", -1, -1);
    StorePage::Open(UIManager::GetHomeTopLayer(), -1, -1);
}

void MainUI::OnClickShowLevels() {
    if (BuildConfig::Chapter.empty()) return;
    HomeList* list = _homeList.Get();
    if (!list) return;
    list->GetNode()->SetActive(true);
    const int position = BuildConfig::ChapterListIndex(_chapterIndex);
    list->SwitchPage(position < 0 ? 0 : position);
    if (HomePage* page = _homePage.Get()) page->GetNode()->SetActive(false);
}

void MainUI::OnGameTypeChange(int chapterIndex) {
    _chapterIndex = chapterIndex;
    curIndex = UIData::GetChapterPlayLevel(chapterIndex);
    UIData::UpPlayChapter(chapterIndex);
}

}  // namespace Torvane::HomeUI
