/*
 * Paints one level button from its index, the chapter's pass level and the focus flag. SetInfo
 * comes first, as it chooses the picture set and the number label that the other methods use.
 * UpState can paint a locked or an open level, while FixFocusState paints an open one and sets the
 * marker. No state is stored apart from the visuals: IsLocked and the other queries read back what
 * is shown.
 */
#include "ui/home/HomeItem.h"

#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Torvane::HomeUI {

namespace {
// Entry, Picture and Light return references, so their fallback must be an object that outlives
// the call.
const std::string kNone;

const std::string& Entry(const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : kNone; }
}  // namespace

void HomeItem::Reflect(Engine::Reflector<HomeItem>& r) {
    r.Field("_select", &HomeItem::_select);
    r.Field("_screenImage", &HomeItem::_screenImage);
    r.Field("_lightImage", &HomeItem::_lightImage);
    r.Field("_texts", &HomeItem::_texts);
    r.Field("_lightSp", &HomeItem::_lightSp);
    r.Field("_unLockSp", &HomeItem::_unLockSp);
    r.Field("_plotSp", &HomeItem::_plotSp);
    r.Field("_brainSp", &HomeItem::_brainSp);
}

void HomeItem::SetInfo(int chapterIndex, Bean::LevelType levelType, int index) {
    _chapterIndex = chapterIndex;
    _index = index;
    const bool brain = levelType == Bean::LevelType::Brain;
    // A copy, so later repaints need not know the level type.
    _targetSp = brain ? _brainSp : _plotSp;
    const size_t use = brain ? 1 : 0;
    // The template holds a label per level type; the one not in use is hidden so two numbers never
    // overlap.
    for (size_t i = 0; i < _texts.size(); ++i)
        if (Engine::Label* label = _texts[i].Get()) label->GetNode()->SetActive(i == use);
    _text = use < _texts.size() ? _texts[use] : Engine::Ref<Engine::Label>();
    // Indices start at 0 and the shown numbers at 1: index 0 reads "1".
    if (Engine::Label* label = _text.Get()) label->SetText(std::to_string(index + 1));
}

// With pass level 3, index 2 gets entry 0 (passed) and index 3 gets entry 1 (current). Index 4
// would also get entry 1, so UpState tests for locked levels first.
const std::string& HomeItem::OpenPicture(int passIndex) const { return Entry(_targetSp, _index >= passIndex ? 1 : 0); }

void HomeItem::UpState(int, int passIndex) {
    if (Engine::Node* select = _select.Get()) select->SetActive(false);
    const bool locked = _index > passIndex;
    SetPicture(locked ? _unLockSp : OpenPicture(passIndex));
    SetLight(locked ? 1 : 0);
    ShowNumber(!locked);
}

// Shows the number and the open light without testing for a lock, which is how a level locked
// until now becomes open when the frontier reaches it.
void HomeItem::FixFocusState(bool focus, int passIndex) {
    if (Engine::Node* select = _select.Get()) select->SetActive(focus);
    SetPicture(OpenPicture(passIndex));
    SetLight(0);
    ShowNumber(true);
}

void HomeItem::SetPicture(const std::string& key) {
    if (Engine::UiImage* image = _screenImage.Get()) image->sprite = key;
}

void HomeItem::SetLight(size_t entry) {
    if (Engine::UiImage* image = _lightImage.Get()) image->sprite = Entry(_lightSp, entry);
}

void HomeItem::ShowNumber(bool show) {
    if (Engine::Label* label = _text.Get()) label->GetNode()->SetActive(show);
}

// Compares pictures, so the locked picture must differ from the open ones. With no locked picture
// set, no level counts as locked.
bool HomeItem::IsLocked() const { return !_unLockSp.empty() && Picture() == _unLockSp; }

void HomeItem::OnPressed() {
    Engine::UiImage* image = _screenImage.Get();
    if (!image || !IsLocked()) return;
    Engine::Node* n = image->GetNode();
    // A second press during a shake must stop the running one and level the picture, or two tweens
    // would turn the same node.
    Engine::Tween::Kill(n);
    n->SetLocalRotation(0);
    Engine::Sequence shake = Engine::Sequence::Create(n);
    // Five swings of 0.06 s, 0.3 s in all, shrinking and ending at 0 so the picture is left
    // upright.
    for (float angle : {9.0f, -7.0f, 5.0f, -3.0f, 0.0f}) shake.Append(Engine::Tween::LocalRotate(n, angle, 0.06f));
    shake.SetIgnoreTimeScale();
}

bool HomeItem::IsFocused() const {
    const Engine::Node* select = _select.Get();
    return select && select->ActiveSelf();
}

bool HomeItem::IsNumberShown() const {
    const Engine::Label* label = _text.Get();
    return label && label->GetNode()->ActiveSelf();
}

// The result refers to the image's own key and changes with the next repaint; copy it to compare
// before and after.
const std::string& HomeItem::Picture() const {
    const Engine::UiImage* image = _screenImage.Get();
    return image ? image->sprite : kNone;
}

const std::string& HomeItem::Light() const {
    const Engine::UiImage* image = _lightImage.Get();
    return image ? image->sprite : kNone;
}

}  // namespace Torvane::HomeUI
