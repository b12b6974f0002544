#pragma once
// One chapter's page of the level list: a vertically scrolling grid of level buttons followed by
// the support panel. The page only shows and forwards clicks; which level may start is the main
// UI's decision. The button states are set once when the page is built and then changed only by
// focus changes.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/catalogue/LevelInfo.h"

namespace Torvane::Engine {
class ScrollView;
}

namespace Torvane::HomeUI {

class HomeItem;

// A level button was clicked: the chapter's position in the catalogue, its id, the level index.
using OnClickLevelItem = std::function<void(int listIndex, int chapterIndex, int index)>;

class ChapterItem : public Engine::Component {
public:
    // --- Template settings ---
    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::Node> _supportUs;         // support panel template, added after the levels
    Engine::Ref<Engine::Node> _content;           // the scroll content
    Engine::Ref<Engine::Node> _childs;            // the grid of level buttons
    Engine::Ref<Engine::Node> _homeItemTemplate;  // the level button template

    static void Reflect(Engine::Reflector<ChapterItem>& r);

    // --- Runtime ---
    std::vector<Engine::Ref<HomeItem>> _homeItems;
    OnClickLevelItem _onClickLevelItem;
    int32_t _listIndex = 0;
    int32_t _chapterIndex = 0;
    int32_t _curIndex = 0;
    float _contentHeight = 0;  // canvas units; 0 until known

    void SetInfo(int listIndex, int chapterIndex, const std::vector<Bean::LevelInfo>& levels,
                 OnClickLevelItem onClickLevelItem);
    void UpState(int chapterIndex, int passLevel);
    void UpFocusState(int index, bool focus);
    // Shows the end of the page, where the support panel is.
    void ScrollToBottom();

    void OnEnable() override;

    HomeItem* Item(int index) const;
    int ItemCount() const { return static_cast<int>(_homeItems.size()); }

private:
    void UpContentHeight();
    void UpFocusPosition(int index);
};

}  // namespace Torvane::HomeUI
