#pragma once
// The level list: one horizontally paged page per chapter of the catalogue, a title and a top
// bar tinted per chapter, previous- and next-chapter arrows and a back button. It starts inactive
// in the scene and builds its pages on its first activation (after the catalogue has loaded);
// pages are never rebuilt during a run. Clicks go to the main UI through IHomeListListener.
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/registry/IHomeListListener.h"

namespace Torvane::Engine {
class Button;
class Label;
class UiImage;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class ChapterItem;
class PageView;

class HomeList : public Engine::Component {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _content;      // the pager's content: parent of the chapter pages
    Engine::Ref<Engine::Node> _chapterItem;  // the chapter page template
    Engine::Ref<Engine::Node> _leftButton, _rightButton;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::UiImage> _topBgImage;
    Engine::Ref<PageView> _pageView;
    // Seconds before the saved chapter's page is selected, so the pager knows its page size.
    float _switchDelay = 0.1f;

    static void Reflect(Engine::Reflector<HomeList>& r);

    // --- Runtime ---
    std::unordered_map<int, Engine::Ref<ChapterItem>> _chapterItemMap;
    IHomeListListener* _homeListListener = nullptr;

    void SetOnHomeListListener(IHomeListListener* listener) { _homeListListener = listener; }
    // Selects page `listIndex` + 1 of the pager.
    void SwitchPage(int listIndex);
    void UpFocusState(int chapterId, int index, bool focus);
    void ScrollToBottom(int chapterId);

    // Button operations.
    void OnClickBackToHome();
    void OnClickLastChapter();
    void OnClickNextChapter();

    void Awake() override;

    ChapterItem* GetChapterItem(int chapterId) const;
    bool IsBuilt() const { return _built; }

private:
    void InitChapter();
    void UpTitle(int listIndex);
    void UpPageButtonState();
    void UpFocusScope();

    bool _built = false;
};

}  // namespace Torvane::HomeUI
