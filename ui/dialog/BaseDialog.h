#pragma once
// The life every pop-up shares: shown under a layer with an animation, dismissed once with an
// animation and then destroyed, closed by a tap on its backdrop (when it allows that) and by the
// back key through UIManager's back-key stack (unless it switched the key off).
//
// A dialog that is destroyed without being dismissed (its layer was cleared, the scene ended)
// still leaves the back-key stack and the rewarded-video listeners, so no dead handler is ever
// called. Durations are seconds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "ui/registry/IEscapeCallback.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Engine {
class OpacityGroup;
class FocusScope;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class BaseDialog : public Engine::Component, public IEscapeCallback {
public:
    static constexpr float kFadeSeconds = 0.3f;

    // --- Template settings ---
    Engine::Ref<Engine::Node> bgObj;       // full-screen backdrop; a tap on it is a tap outside
    Engine::Ref<Engine::Node> panel;       // the dialog's panel; pops in with the default fade
    Engine::Ref<Engine::Node> focusFirst;  // the button the keyboard focus starts on
    bool cantouchOutCancel = false;
    bool isClickBack = true;

    // Concrete dialogs declare these with `r.Base<BaseDialog>()`.
    static void Reflect(Engine::Reflector<BaseDialog>& r) {
        r.Field("bgObj", &BaseDialog::bgObj);
        r.Field("panel", &BaseDialog::panel);
        r.Field("focusFirst", &BaseDialog::focusFirst);
        r.Field("cantouchOutCancel", &BaseDialog::cantouchOutCancel);
        r.Field("isClickBack", &BaseDialog::isClickBack);
    }

    void Show(Engine::Node* parent);
    // Dismisses once; `callback` runs after HideEnd and after the node is destroyed.
    void Dismiss(OnCallback callback);
    void Hide() { Dismiss({}); }
    void SetCanClickBack(bool can);
    void OnClickOut();
    void SetCanTouchOutCancel(bool can) { cantouchOutCancel = can; }
    void SetDismiss(bool dismissed) { isClose = dismissed; }
    bool IsDialogClose() const { return isClose; }
    Engine::OpacityGroup* GetCanvasGroup() const { return canvasGroup; }
    bool IsShown() const { return shown_; }  // the show animation has ended

    // --- IEscapeCallback ---
    void OnEscapeCallback() override;

    void Start() final;
    void Update() final { OnBaseUpDate(); }
    void OnDestroy() override;

protected:
    virtual void OnStart() {}
    virtual bool IsResponseOutCancel() { return true; }
    virtual void PlayShowClip() {}
    virtual void OnShow(Engine::Node* parent, OnCallback callback);
    virtual void HideEnd() {}
    virtual void ShowEnd() {}
    virtual void OnDismiss(OnCallback callback);
    virtual void OnBaseUpDate() {}

    // The default show and hide: a fade of the whole dialog (and a small pop of the panel).
    void FadeIn(OnCallback done);
    void FadeOut(OnCallback done);

    bool isClose = false;
    Engine::OpacityGroup* canvasGroup = nullptr;

private:
    void Unregister();
    Engine::Tween fade_;
    bool shown_ = false;
};

}  // namespace Torvane::HomeUI
