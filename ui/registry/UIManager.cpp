#include "ui/registry/UIManager.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace Torvane::HomeUI {

void UIManager::AddEscapeCallback(IEscapeCallback* callback) {
    if (callback && std::find(_onEscapeCallback.begin(), _onEscapeCallback.end(), callback) == _onEscapeCallback.end())
        _onEscapeCallback.push_back(callback);
}

void UIManager::RemoveEscapeCallback(IEscapeCallback* callback) { std::erase(_onEscapeCallback, callback); }

bool UIManager::OnEscapeCallback() {
    if (_onEscapeCallback.empty()) return false;
    _onEscapeCallback.back()->OnEscapeCallback();
    return true;
}

void UIManager::ClearLayer(Engine::Node* layer) {
    if (!layer || layer->ChildCount() == 0) return;
    std::vector<Engine::Node*> children;
    for (auto& c : layer->Children()) children.push_back(c.get());
    // Destroy marks the subtree; moving the children to the scene root takes them out of the
    // layer now, while they are freed at the frame's end as usual.
    Engine::Node* holder = layer->GetScene() ? layer->GetScene()->Root() : nullptr;
    for (Engine::Node* c : children) {
        c->Destroy();
        if (holder) c->SetParent(holder, false);
    }
}

void UIManager::Reset() {
    _onEscapeCallback.clear();
    _homeTopLayer.Reset();
    _gameTopLayer.Reset();
    _mainUi = nullptr;
    _iControlUI = nullptr;
    _iGameControl = nullptr;
    _GameTitleTf.Reset();
}

}  // namespace Torvane::HomeUI
