/*
 * Builds one chapter's grid of level buttons, forwards their clicks and keeps the focus marker on
 * one level. SetInfo creates the buttons, UpState then paints them for the pass level, and
 * UpFocusState places the marker, records it in _curIndex and scrolls to it. UpState clears the
 * markers, so focus has to be set after it. Scrolling waits until UpContentHeight has measured a
 * usable height.
 */
#include "ui/home/ChapterItem.h"

#include <cmath>

#include "data/UIData.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiService.h"
#include "game/obstacles/RectUtil.h"
#include "ui/home/HomeItem.h"

namespace Torvane::HomeUI {

using database::UIData;

void ChapterItem::Reflect(Engine::Reflector<ChapterItem>& r) {
    r.Field("_scrollRect", &ChapterItem::_scrollRect);
    r.Field("_supportUs", &ChapterItem::_supportUs);
    r.Field("_content", &ChapterItem::_content);
    r.Field("_childs", &ChapterItem::_childs);
    r.Field("_homeItemTemplate", &ChapterItem::_homeItemTemplate);
}

// Meant to run once per page: it appends to _homeItems and adds nodes without clearing earlier
// ones. Item() looks levels up by position in _homeItems, so the button template must carry a
// HomeItem for positions and level indices to agree.
void ChapterItem::SetInfo(int listIndex, int chapterIndex, const std::vector<Bean::LevelInfo>& levels,
                          OnClickLevelItem onClickLevelItem) {
    _listIndex = listIndex;
    _chapterIndex = chapterIndex;
    _onClickLevelItem = std::move(onClickLevelItem);
    Engine::Node* grid = _childs.Get();
    const Engine::Node* prototype = _homeItemTemplate.Get();
    if (grid && prototype) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const int index = static_cast<int>(i);
            Engine::Node* button = Engine::Instantiate(*prototype, grid);
            button->SetName("Level" + std::to_string(index + 1));
            button->SetActive(true);
            auto* item = button->GetComponent<HomeItem>();
            if (!item) continue;
            item->SetInfo(chapterIndex, levels[i]._LevelType, index);
            if (auto* click = button->GetComponent<Engine::Button>()) {
                Engine::Ref<ChapterItem> self(this);
                Engine::Ref<HomeItem> held(item);
                click->onClick.AddListener([self, held, index] {
                    // The press goes to the button first, so a locked level shakes; the click is
                    // then forwarded whether or not the level is locked.
                    if (HomeItem* pressed = held.Get()) pressed->OnPressed();
                    ChapterItem* me = self.Get();
                    if (me && me->_onClickLevelItem) me->_onClickLevelItem(me->_listIndex, me->_chapterIndex, index);
                });
            }
            _homeItems.emplace_back(item);
        }
    }
    if (Engine::Node* content = _content.Get(); content && _supportUs.Get()) {
        Engine::Node* support = Engine::Instantiate(*_supportUs.Get(), content);
        support->SetName("SupportUs");
        support->SetActive(true);
        const float width = Util::RectUtil::GetRectSize(support).width;
        support->SetLocalPosition({width, 0, 0});
    }
    UpContentHeight();
}

void ChapterItem::UpState(int chapterIndex, int passLevel) {
    for (auto& ref : _homeItems)
        if (HomeItem* item = ref.Get()) item->UpState(chapterIndex, passLevel);
}

HomeItem* ChapterItem::Item(int index) const {
    return index >= 0 && index < ItemCount() ? _homeItems[static_cast<size_t>(index)].Get() : nullptr;
}

// With focus true the marker moves to index. With focus false the level at index is repainted as
// open and unmarked, and _curIndex stays. Example: level index 3 is focused and the pass level
// becomes 4; a call with (4, false) gives 4 the current picture and repaints 3 as passed, marker
// kept.
void ChapterItem::UpFocusState(int index, bool focus) {
    const int pass = UIData::GetPassLevel(_chapterIndex);
    if (HomeItem* item = Item(index)) item->FixFocusState(focus, pass);
    if (!focus) {
        // The frontier moved past the focused level (a first win): it keeps its marker but must
        // not go on looking like the current level beside the newly opened one.
        if (index != _curIndex)
            if (HomeItem* focused = Item(_curIndex)) focused->FixFocusState(true, pass);
        return;
    }
    // Skipped when the same level is focused again, as this would remove the marker just set.
    if (index != _curIndex)
        if (HomeItem* old = Item(_curIndex)) old->FixFocusState(false, pass);
    _curIndex = index;
    UpFocusPosition(index);
}

void ChapterItem::OnEnable() { UpContentHeight(); }

void ChapterItem::UpContentHeight() {
    const float h = Util::RectUtil::GetPreferredSize(_content.Get()).y;
    // An empty or unfinished layout can give a useless height; the last good value is kept
    // instead.
    if (h > 0 && std::isfinite(h)) _contentHeight = h;
}

void ChapterItem::UpFocusPosition(int index) {
    HomeItem* item = Item(index);
    Engine::ScrollView* scroll = _scrollRect.Get();
    Engine::Node* content = _content.Get();
    if (_contentHeight <= 0 || !item || !scroll || !content) return;
    // Positions and sizes read below are only right once pending layout is done.
    if (Engine::UiService* ui = Engine::UiService::Current()) ui->EnsureLayout();
    auto* buttonRt = item->GetNode()->GetComponent<Engine::RectTransform>();
    auto* viewRt = scroll->GetNode()->GetComponent<Engine::RectTransform>();
    if (!buttonRt || !viewRt) return;
    // Tests a single point, the button's local origin: if that is in view the page stays where it
    // is, even when an edge of the button is cut off.
    if (viewRt->ContainsScreenPoint(buttonRt->LocalToScreenPoint({0, 0}))) return;
    const Engine::Vec3 p = content->LocalPosition();
    const float y = item->GetNode()->LocalPosition().y;
    // Example: a button at y -400 with height 100 gives |-400 + 50 + 50| = 300 as the content's
    // new y.
    content->SetLocalPosition({p.x, std::fabs(y + buttonRt->Size().y * 0.5f + 50), 0});
}

void ChapterItem::ScrollToBottom() {
    if (Engine::ScrollView* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

}  // namespace Torvane::HomeUI
