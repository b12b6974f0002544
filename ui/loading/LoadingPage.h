#pragma once
// The page over the screen while a level loads, on the load layer: shown at once, never closed
// by the back key or a tap, with its background drifting diagonally without end. The main UI
// hides it (the default fade) once the level is shown and at least a second has passed.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::HomeUI {

class LoadingPage : public BaseDialog {
public:
    static constexpr const char* kName = "LoadingPage";
    // The background's drift: to this local offset in this many seconds, then again from the start.
    static constexpr Engine::Vec3 kScrollTo{-370, 339, 0};
    static constexpr float kScrollSeconds = 4;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _bgTf;

    static void Reflect(Engine::Reflector<LoadingPage>& r) {
        r.Base<BaseDialog>();
        r.Field("_bgTf", &LoadingPage::_bgTf);
    }

    // `callback` gets the page once it is on screen; `failed` runs instead when the page cannot
    // be opened, so that a load waiting on it goes on without it.
    static void Open(Engine::Node* parent, std::function<void(LoadingPage*)> callback, std::function<void()> failed = {});

    void Awake() override;

protected:
    void OnShow(Engine::Node* parent, OnCallback callback) override;
    void HideEnd() override;

private:
    std::function<void(LoadingPage*)> _onShown;
    Engine::Tween _scroll;
};

}  // namespace Torvane::HomeUI
