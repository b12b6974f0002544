#pragma once
// The registry through which the screens, the game controller and the control panel reach each
// other, plus the stack of back-key handlers. Static; main thread only. Holders of the layers
// and the title node are weak: a destroyed node reads as none.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "ui/registry/IControlUi.h"
#include "ui/registry/IEscapeCallback.h"
#include "ui/registry/IMainUi.h"

namespace Torvane::Game {
class IGameControl;
}

namespace Torvane::HomeUI {

class UIManager {
public:
    static void SetIMainUi(IMainUi* ui) { _mainUi = ui; }
    static IMainUi* GetIMainUi() { return _mainUi; }
    static void SetIControlUi(IControlUi* ui) { _iControlUI = ui; }
    static IControlUi* GetIControlUi() { return _iControlUI; }
    static void SetIGameControl(Game::IGameControl* gc) { _iGameControl = gc; }
    static Game::IGameControl* GetIGameControl() { return _iGameControl; }
    static void SetHomeTopLayer(Engine::Node* layer) { _homeTopLayer.Reset(layer); }
    static Engine::Node* GetHomeTopLayer() { return _homeTopLayer.Get(); }
    static void SetGameTopLayer(Engine::Node* layer) { _gameTopLayer.Reset(layer); }
    static Engine::Node* GetGameTopLayer() { return _gameTopLayer.Get(); }
    static void SetGameTitleTransform(Engine::Node* title) { _GameTitleTf.Reset(title); }
    static Engine::Node* GetGameTitleTransform() { return _GameTitleTf.Get(); }

    static void AddEscapeCallback(IEscapeCallback* callback);
    static void RemoveEscapeCallback(IEscapeCallback* callback);
    // Calls the top handler only; false when the stack is empty.
    static bool OnEscapeCallback();
    static size_t EscapeCallbackCount() { return _onEscapeCallback.size(); }

    // Destroys every child of the layer and detaches them at once, so the layer is empty now.
    static void ClearHomeTopLayer() { ClearLayer(_homeTopLayer.Get()); }
    static void ClearGameTopLayer() { ClearLayer(_gameTopLayer.Get()); }

    // Forgets every registration (a new start scene, or between tests).
    static void Reset();

private:
    static void ClearLayer(Engine::Node* layer);

    static inline std::vector<IEscapeCallback*> _onEscapeCallback;
    static inline Engine::Ref<Engine::Node> _homeTopLayer;
    static inline Engine::Ref<Engine::Node> _gameTopLayer;
    static inline IMainUi* _mainUi = nullptr;
    static inline IControlUi* _iControlUI = nullptr;
    static inline Game::IGameControl* _iGameControl = nullptr;
    static inline Engine::Ref<Engine::Node> _GameTitleTf;
};

}  // namespace Torvane::HomeUI
