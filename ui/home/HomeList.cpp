/*
 * Runs the chapter list: one ChapterItem page per catalogue chapter, a pager that turns them, and
 * a title bar and arrows that follow the page shown. Awake binds the buttons, builds the pages,
 * subscribes to page changes and, after _switchDelay, turns to the chapter last played. Level
 * clicks travel from a page through the lambda given in InitChapter to _homeListListener. Three
 * numberings meet here: list positions count from 0, the pager's selected page counts from 1 with
 * 0 for none, and chapter ids are keys of their own.
 */
#include "ui/home/HomeList.h"

#include "data/UIData.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/ChapterId.h"
#include "game/catalogue/ResConfig.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"
#include "ui/home/ChapterItem.h"
#include "ui/home/HomeItem.h"
#include "ui/home/PageView.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using database::UIData;

void HomeList::Reflect(Engine::Reflector<HomeList>& r) {
    r.Field("_content", &HomeList::_content);
    r.Field("_chapterItem", &HomeList::_chapterItem);
    r.Field("_leftButton", &HomeList::_leftButton);
    r.Field("_rightButton", &HomeList::_rightButton);
    r.Field("_backButton", &HomeList::_backButton);
    r.Field("_title", &HomeList::_title);
    r.Field("_topBgImage", &HomeList::_topBgImage);
    r.Field("_pageView", &HomeList::_pageView);
    r.Field("_switchDelay", &HomeList::_switchDelay);
}

void HomeList::Awake() {
    Engine::Ref<HomeList> me(this);
    // Takes a null button quietly, so a template may leave out a button.
    auto bind = [&me](Engine::Button* button, void (HomeList::*fn)()) {
        if (!button) return;
        button->onClick.AddListener([me, fn] {
            if (HomeList* list = me.Get()) (list->*fn)();
        });
    };
    bind(_backButton.Get(), &HomeList::OnClickBackToHome);
    if (Engine::Node* left = _leftButton.Get()) bind(left->GetComponent<Engine::Button>(), &HomeList::OnClickLastChapter);
    if (Engine::Node* right = _rightButton.Get()) bind(right->GetComponent<Engine::Button>(), &HomeList::OnClickNextChapter);
    InitChapter();
    if (PageView* pager = _pageView.Get()) {
        Engine::Ref<HomeList> self(this);
        // The page number passed in is used directly as a list position, unlike GetSelectPage,
        // which is one higher.
        pager->SetOnPageViewChange([self](int page) {
            if (HomeList* me = self.Get()) {
                me->UpTitle(page);
                me->UpPageButtonState();
                me->UpFocusScope();
            }
        });
    }
    int listIndex = BuildConfig::ChapterListIndex(UIData::GetPlayChapter());
    // A chapter that is not in the catalogue falls back to the first page.
    if (listIndex < 0) listIndex = 0;
    // The title is set now because the page turn below waits for _switchDelay; the bar would
    // otherwise show the template's title until then.
    UpTitle(listIndex);
    UpPageButtonState();
    WaitCallback(_switchDelay, [this, listIndex] {
        SwitchPage(listIndex);
        // Run again because the selected page may have changed, and the arrows depend on it.
        UpPageButtonState();
    });
}

void HomeList::InitChapter() {
    // Set before the template check, so it records that building was tried, not that pages exist.
    _built = true;
    Engine::Node* holder = _content.Get();
    const Engine::Node* prototype = _chapterItem.Get();
    if (!holder || !prototype) return;
    for (size_t i = 0; i < BuildConfig::Chapter.size(); ++i) {
        const Bean::LevelListBean& chapter = BuildConfig::Chapter[i];
        const int listIndex = static_cast<int>(i);
        const int pass = UIData::GetPassLevel(chapter._chapterId);
        Engine::Node* pageNode = Engine::Instantiate(*prototype, holder);
        pageNode->SetName("Chapter" + std::to_string(chapter._chapterId));
        pageNode->SetActive(true);
        auto* page = pageNode->GetComponent<ChapterItem>();
        if (!page) continue;
        Engine::Ref<HomeList> self(this);
        page->SetInfo(listIndex, chapter._chapterId, chapter.levels, [self](int list, int chapterId, int index) {
            HomeList* me = self.Get();
            // The listener is looked up at click time, so it can be set or replaced after the
            // pages are built; with none set the click is dropped.
            if (me && me->_homeListListener) me->_homeListListener->OnClickLevelItem(list, chapterId, index);
        });
        // The order of these three steps matters. UpState clears the focus markers, so it comes
        // before the focus is set, and UpFocusState finds the page through _chapterItemMap, so the
        // entry has to be there first.
        page->UpState(chapter._chapterId, pass);
        _chapterItemMap[chapter._chapterId] = Engine::Ref<ChapterItem>(page);
        UpFocusState(chapter._chapterId, UIData::GetChapterPlayLevel(chapter._chapterId), true);
    }
}

// Gives null both for an unknown id and for a page whose node is gone, so callers test the result
// once.
ChapterItem* HomeList::GetChapterItem(int chapterId) const {
    auto it = _chapterItemMap.find(chapterId);
    return it == _chapterItemMap.end() ? nullptr : it->second.Get();
}

void HomeList::SwitchPage(int listIndex) {
    // List position 0 is pager page 1.
    if (PageView* pager = _pageView.Get()) pager->SetSelectPage(listIndex + 1);
}

void HomeList::UpFocusState(int chapterId, int index, bool focus) {
    if (ChapterItem* page = GetChapterItem(chapterId)) page->UpFocusState(index, focus);
    // The focused level may have changed, and keyboard focus starts on it, so the scope is brought
    // up to date as well.
    UpFocusScope();
}

void HomeList::UpFocusScope() {
    auto* scope = GetNode()->GetComponent<Engine::FocusScope>();
    PageView* pager = _pageView.Get();
    if (!scope || !pager) return;
    // Keys move among the buttons of the page on screen only, and start on its focused level.
    const int selected = pager->GetSelectPage() - 1;
    // Skips from the previous page must go first, or the page just turned to would stay out of
    // reach of the keys. With nothing selected yet, selected is 0 - 1 = -1, which matches no list
    // position, so the pages are skipped until one is.
    scope->ClearSkipped();
    for (auto& [chapterId, ref] : _chapterItemMap) {
        ChapterItem* page = ref.Get();
        if (!page) continue;
        if (page->_listIndex != selected) {
            scope->Skip(page->GetNode());
        } else if (HomeItem* item = page->Item(page->_curIndex)) {
            scope->first.Reset(item->GetNode());
        }
    }
}

void HomeList::ScrollToBottom(int chapterId) {
    if (ChapterItem* page = GetChapterItem(chapterId)) page->ScrollToBottom();
}

void HomeList::OnClickBackToHome() {
    if (_homeListListener) _homeListListener->OnBackListToHome();
}

void HomeList::OnClickLastChapter() {
    // No range check here: UpPageButtonState hides this arrow on the first page, and the next
    // arrow on the last.
    if (PageView* pager = _pageView.Get()) pager->SetSelectPage(pager->GetSelectPage() - 1);
}

void HomeList::OnClickNextChapter() {
    if (PageView* pager = _pageView.Get()) pager->SetSelectPage(pager->GetSelectPage() + 1);
}

void HomeList::UpTitle(int listIndex) {
    // Guards the catalogue lookup, since the position can come straight from the pager's callback.
    if (listIndex < 0 || listIndex >= static_cast<int>(BuildConfig::Chapter.size())) return;
    const int chapterId = BuildConfig::Chapter[static_cast<size_t>(listIndex)]._chapterId;
    // Chapters other than PLOT share the brain title.
    const std::string key = chapterId == Config::ChapterId::PLOT ? "Main_btm_story" : "Main_btn_brain";
    if (Engine::Label* title = _title.Get()) {
        // Bound to its key when it can be, so a language change retitles the page.
        if (auto* bound = title->GetNode()->GetComponent<Res::ResText>())
            bound->SetLabelKey(key);
        else
            title->SetText(Res::LangTextManager::GetText(key));
    }
    const auto& colours = Config::ResConfig::PAGE_TOP_BG_COLOR;
    // Colours are looked up by chapter id, not by list position, so reordering the catalogue keeps
    // each chapter's colour. An id without an entry leaves the bar as it was.
    if (Engine::UiImage* bar = _topBgImage.Get(); bar && chapterId >= 0 && chapterId < static_cast<int>(colours.size()))
        Engine::Color::TryParseHtml(colours[static_cast<size_t>(chapterId)], bar->color);
}

void HomeList::UpPageButtonState() {
    PageView* pager = _pageView.Get();
    const int selected = pager ? pager->GetSelectPage() : 0;
    // Counts the pages that were built, not the catalogue entries, so a chapter without a page
    // does not keep the next arrow alive.
    const int pages = static_cast<int>(_chapterItemMap.size());
    // Until the pager knows its pages nothing is selected (0): neither arrow, so a one-chapter
    // list never flashes a next arrow while it starts.
    if (Engine::Node* left = _leftButton.Get()) left->SetActive(selected > 1);
    // With 3 pages: page 1 shows only the next arrow, page 2 both, page 3 only the previous one.
    if (Engine::Node* right = _rightButton.Get()) right->SetActive(selected > 0 && selected < pages);
}

}  // namespace Torvane::HomeUI
