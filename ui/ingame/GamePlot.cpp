/*
 * Shows one story event in a left, right or centre layout and counts down the delay before it may
 * be closed. SetCallback picks and fills the layout and keeps its time label and click image.
 * OnBaseUpDate then advances _curTime, and Refresh updates those two from it. HideEnd hands
 * control back through the close callback.
 */
#include "ui/ingame/GamePlot.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/play/LevelText.h"
#include "game/play/TriggerEvent.h"
#include "lang/LangTextManager.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

using namespace Torvane::Engine;
using Bean::EventType;

void GamePlot::Reflect(Reflector<GamePlot>& r) {
    r.Base<BaseDialog>();
    r.Field("_leftTf", &GamePlot::_leftTf);
    r.Field("_rightTf", &GamePlot::_rightTf);
    r.Field("_centerTf", &GamePlot::_centerTf);
}

void GamePlot::Open(Node* parent, const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                    OnCallback onCloseCallback) {
    // The event is copied for the setup lambda, but levelText is kept as a plain pointer and has
    // to outlive the dialog.
    Bean::TriggerEvent e = triggerEvent;
    DialogLoader::Open<GamePlot>(
        kName, parent, [e, levelText, onCloseCallback](GamePlot& d) { d.SetCallback(e, levelText, onCloseCallback); },
        // A story that cannot be shown must not hold the level: it is skipped.
        [onCloseCallback] {
            if (onCloseCallback) onCloseCallback();
        });
}

std::string GamePlot::Text(const std::string& id) const {
    if (!_levelText) return id;
    // Without a text table, or without an entry in it, the id itself is shown.
    return _levelText->GetText(id).value_or(id);
}

namespace {
void SetLabel(Node* n, const std::string& text) {
    if (Label* l = n ? n->GetComponent<Label>() : nullptr) l->text = text;
}
void SetPicture(Node* n, const std::string& key) {
    if (UiImage* img = n ? n->GetComponent<UiImage>() : nullptr) img->sprite = key;
}
}  // namespace

void GamePlot::SetCallback(const Bean::TriggerEvent& e, const Game::LevelText* levelText, OnCallback onCloseCallback) {
    _curTime = 0;
    _levelText = levelText;
    _onCloseCallback = std::move(onCloseCallback);
    _delayClose = e._delay;
    Node* layout = nullptr;
    // Introduce events use the centre layout whatever their direction. The others go right only
    // for Direction::Right, and left for any other value.
    bool centre = e._eventType == EventType::Introduce;
    if (centre)
        layout = _centerTf.Get();
    else
        layout = e._direction == Bean::Direction::Right ? _rightTf.Get() : _leftTf.Get();
    // Switches off the layouts not chosen. If the chosen one is not set, this hides them all.
    for (Node* n : {_leftTf.Get(), _rightTf.Get(), _centerTf.Get()})
        if (n) n->SetActive(n == layout);
    if (!layout) return;
    const std::string role = e._role.empty() ? kDefaultRole : e._role;
    if (!centre) {
        SetPicture(layout->Find("role"), role);
        SetLabel(layout->Find("content"), Text(e._contentId));
        if (Node* name = layout->Find("name"); name && name->ChildCount() > 0) SetLabel(name->Child(0), Text(e._nameId));
        Node* click = layout->Find("click");
        _timeText.Reset(click ? click->GetComponent<Label>() : nullptr);
        _timeFlag.clear();
        if (Label* l = _timeText.Get()) l->text.clear();
        _clickImg.Reset(layout->Find("clickImg"));
        // With no delay the image shows at once; otherwise Refresh turns it on when the time is
        // up.
        if (Node* img = _clickImg.Get()) img->SetActive(_delayClose <= 0);
    } else {
        SetPicture(layout->Find("thing"), role);
        SetLabel(layout->Find("content"), Text(e._contentId));
        Node* close = layout->Find("close");
        Node* label = close && close->ChildCount() > 0 ? close->Child(0) : nullptr;
        // The first child is tried first; if it carries no Label, the child named "Label" is used
        // instead.
        if (label && !label->GetComponent<Label>()) label = close->Find("Label");
        _timeText.Reset(label ? label->GetComponent<Label>() : nullptr);
        _timeFlag = Res::LangTextManager::GetText("Main_btn_close");
        if (Label* l = _timeText.Get()) l->text = _timeFlag;
        // The centre layout has no click image, and clearing the Ref makes Refresh skip it.
        _clickImg.Reset();
    }
    Refresh();
}

void GamePlot::OnStart() {
    // A tap anywhere is a tap outside; IsResponseOutCancel holds it back until the delay is over.
    SetCanTouchOutCancel(true);
    SetCanClickBack(false);
}

std::string GamePlot::CountdownText() const {
    if (_curTime >= _delayClose) return _timeFlag;
    // With a delay of 3 and 0.5 s gone, 2.5 becomes 2 and the text ends in "(2)". The last second
    // shows "(0)", and after it only _timeFlag is left, which is empty in the side layouts.
    int left = static_cast<int>(_delayClose - _curTime);  // whole seconds, towards zero
    return _timeFlag + "(" + std::to_string(left) + ")";
}

void GamePlot::Refresh() {
    if (Label* l = _timeText.Get()) l->text = CountdownText();
    if (_curTime >= _delayClose)
        if (Node* img = _clickImg.Get()) img->SetActive(true);
}

void GamePlot::OnBaseUpDate() {
    // Counting stops once the delay is reached. The step that reaches it still calls Refresh,
    // which removes the number and shows the click image.
    if (_curTime < _delayClose) {
        _curTime += Time::DeltaTime();
        Refresh();
    }
}

void GamePlot::HideEnd() {
    // Moved into a local first, so the call does not run from the member while the callback
    // changes or ends this dialog.
    if (auto close = std::move(_onCloseCallback)) close();
}

}  // namespace Torvane::HomeUI
