#include "ui/dialog/BaseDialog.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/OpacityGroup.h"
#include "ui/registry/IVideoRewarded.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

using namespace Torvane::Engine;

namespace {
constexpr float kPopScale = 0.92f;
}

void BaseDialog::Show(Node* parent) {
    (void)parent;
    canvasGroup = GetNode()->GetComponent<OpacityGroup>();
    if (!canvasGroup) canvasGroup = GetNode()->AddComponent<OpacityGroup>();
    PlayShowClip();
    Ref<BaseDialog> self(this);
    OnShow(parent, [self] {
        if (BaseDialog* me = self.Get()) {
            me->shown_ = true;
            me->ShowEnd();
        }
    });
}

void BaseDialog::OnShow(Node*, OnCallback callback) { FadeIn(std::move(callback)); }

void BaseDialog::OnDismiss(OnCallback callback) { FadeOut(std::move(callback)); }

void BaseDialog::FadeIn(OnCallback done) {
    if (!canvasGroup) return done ? done() : void();
    canvasGroup->SetAlpha(0);
    fade_ = TweenAlpha(canvasGroup, 1, kFadeSeconds).SetIgnoreTimeScale().OnComplete(std::move(done));
    if (Node* p = panel.Get()) {
        Vec3 s = p->LocalScale();
        p->SetLocalScale({s.x * kPopScale, s.y * kPopScale, s.z});
        Tween::Scale(p, s, kFadeSeconds).SetEase(Ease::OutBack).SetIgnoreTimeScale();
    }
}

void BaseDialog::FadeOut(OnCallback done) {
    fade_.Kill();
    if (!canvasGroup) return done ? done() : void();
    fade_ = TweenAlpha(canvasGroup, 0, kFadeSeconds).SetIgnoreTimeScale().OnComplete(std::move(done));
}

void BaseDialog::Start() {
    if (Node* bg = bgObj.Get(); bg && !bg->GetComponent<Button>()) {
        Button* b = bg->AddComponent<Button>();
        b->transition = ButtonTransition::None;
        Ref<BaseDialog> self(this);
        b->onClick.AddListener([self] {
            if (BaseDialog* me = self.Get()) me->OnClickOut();
        });
    }
    // The keyboard focus moves among this dialog's buttons while it is the top dialog; the
    // backdrop is not one of them, but Enter on a dialog without buttons taps it.
    FocusScope* scope = GetNode()->GetComponent<FocusScope>();
    if (!scope) scope = GetNode()->AddComponent<FocusScope>();
    if (!scope->first.Get()) scope->first.Reset(focusFirst.Get());
    if (Node* bg = bgObj.Get()) {
        scope->Skip(bg);
        if (!scope->fallback.Get()) scope->fallback.Reset(bg);
    }
    SetCanClickBack(isClickBack);
    OnStart();
}

void BaseDialog::SetCanClickBack(bool can) {
    isClickBack = can;
    // A dialog already on its way out never returns to the stack.
    if (can && !isClose)
        UIManager::AddEscapeCallback(this);
    else
        UIManager::RemoveEscapeCallback(this);
}

void BaseDialog::Dismiss(OnCallback callback) {
    if (isClose) return;
    isClose = true;
    // A dialog on its way out takes no more taps: they reach what it uncovers.
    if (canvasGroup) canvasGroup->blocksPointer = false;
    Ref<BaseDialog> self(this);
    OnDismiss([self, callback = std::move(callback)] {
        BaseDialog* me = self.Get();
        if (!me) return;
        me->Unregister();
        me->HideEnd();
        Node* node = me->GetNode();
        node->Destroy();
        // Out of its layer at once, so the layer reads as empty in this very frame (as a cleared
        // layer does); the node is freed at the frame's end.
        if (Scene* scene = node->GetScene(); scene && node->Parent() != scene->Root()) node->SetParent(scene->Root(), false);
        if (callback) callback();
    });
}

void BaseDialog::OnClickOut() {
    if (cantouchOutCancel && IsResponseOutCancel()) Dismiss({});
}

void BaseDialog::OnEscapeCallback() {
    Node* node = GetNode();
    if (isClickBack && node && !node->IsDestroying() && node->Parent() &&
        !(node->GetScene() && node->Parent() == node->GetScene()->Root()))
        Dismiss({});
}

void BaseDialog::Unregister() {
    UIManager::RemoveEscapeCallback(this);
    if (auto* listener = dynamic_cast<IVideoRewarded*>(this)) MessageManager::RemoveVideoRewardedCallback(listener);
}

void BaseDialog::OnDestroy() {
    isClose = true;
    Unregister();
}

}  // namespace Torvane::HomeUI
