/*
 * Opens the guide bubble and ties it to whoever waits for it. The text and callback are filled in
 * before the dialog is shown; when the show animation ends, the bubble publishes its title node in
 * UIManager and then runs the callback. That node is shared state, so it is withdrawn both on
 * dismissal and on destruction.
 */
#include "ui/guide/GameGuide.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

void GameGuide::Reflect(Engine::Reflector<GameGuide>& r) {
    r.Base<BaseDialog>();
    r.Field("_tfBottom", &GameGuide::_tfBottom);
    r.Field("_tfTop", &GameGuide::_tfTop);
    r.Field("_tfTopLeft", &GameGuide::_tfTopLeft);
    r.Field("_textBottom", &GameGuide::_textBottom);
    r.Field("_textTop", &GameGuide::_textTop);
    r.Field("_textTopLeft", &GameGuide::_textTopLeft);
}

void GameGuide::Open(Engine::Node* parent, const std::string& text, bool isShowOnLeft, OnCallback onshowEnd) {
    // A bubble that cannot open must not hold up what waits for it (a level's start).
    OnCallback failed = onshowEnd;
    // Only one of the two functions below runs, so the waiting caller is not called twice.
    DialogLoader::Open<GameGuide>(
        kName, parent,
        [text, isShowOnLeft, onshowEnd](GameGuide& guide) { guide.SetCallback(text, isShowOnLeft, onshowEnd); },
        [failed] {
            if (failed) failed();
        });
}

void GameGuide::SetCallback(const std::string& text, bool isShowOnLeft, OnCallback onshowEnd) {
    // All three labels get the text, so whichever placement is active shows it.
    for (Engine::Label* label : {_textBottom.Get(), _textTop.Get(), _textTopLeft.Get()})
        if (label) label->SetText(text);
    if (Engine::Node* n = _tfTopLeft.Get()) n->SetActive(isShowOnLeft);
    if (Engine::Node* n = _tfTop.Get()) n->SetActive(!isShowOnLeft);
    if (Engine::Node* n = _tfBottom.Get()) n->SetActive(false);
    _onshowEnd = std::move(onshowEnd);
}

// BaseDialog::Start registers the back key just before calling this, so the bubble has to take
// itself off the stack again here.
void GameGuide::OnStart() { SetCanClickBack(false); }

void GameGuide::ShowEnd() {
    // Published before the callback runs, so that the callback can already use the title node.
    if (Engine::Label* title = _textTopLeft.Get()) UIManager::SetGameTitleTransform(title->GetNode());
    if (_onshowEnd) {
        // Moved out and cleared first, so it runs once even if the callback sets a new one or
        // removes the bubble.
        OnCallback done = std::move(_onshowEnd);
        _onshowEnd = {};
        done();
    }
}

void GameGuide::HideEnd() { ForgetTitle(); }

// Covers a bubble whose layer was cleared without a dismissal. The base call is still needed to
// leave the back-key stack.
void GameGuide::OnDestroy() {
    ForgetTitle();
    BaseDialog::OnDestroy();
}

void GameGuide::ForgetTitle() {
    // A newer bubble may already have published its own title node: leave that one alone.
    Engine::Label* title = _textTopLeft.Get();
    Engine::Node* published = UIManager::GetGameTitleTransform();
    if (!published || (title && published == title->GetNode())) UIManager::SetGameTitleTransform(nullptr);
}

}  // namespace Torvane::HomeUI
