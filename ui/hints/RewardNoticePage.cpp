/*
 * Runs a short notice of granted hints that appears and goes without a fade. Open fills in the
 * count before showing the page, OnStart arms the timer that closes it, and the per-frame update
 * turns the halo. A tap, the back key and the timer all end in the base class's Dismiss, which
 * reaches HideEnd, where the timer is stopped.
 */
#include "ui/hints/RewardNoticePage.h"

#include <cmath>

#include "data/TimeUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "ui/dialog/DialogLoader.h"

namespace Torvane::HomeUI {

void RewardNoticePage::Reflect(Engine::Reflector<RewardNoticePage>& r) {
    r.Base<BaseDialog>();
    r.Field("_text", &RewardNoticePage::_text);
    r.Field("_tipImage", &RewardNoticePage::_tipImage);
    r.Field("_animBg", &RewardNoticePage::_animBg);
}

void RewardNoticePage::Open(Engine::Node* parent, int hint) {
    DialogLoader::Open<RewardNoticePage>("RewardNoticePage", parent,
                                         [hint](RewardNoticePage& page) { page.SetContent(hint); });
}

void RewardNoticePage::SetContent(int hint) {
    if (Engine::Label* t = _text.Get()) t->SetText("x" + std::to_string(hint));
    if (Engine::Node* image = _tipImage.Get()) image->SetActive(true);
    _haloTime = 0;
}

void RewardNoticePage::OnStart() {
    SetCanTouchOutCancel(true);
    SetCanClickBack(true);
    Engine::Ref<RewardNoticePage> self(this);
    // The id is kept so that HideEnd can stop the wait when the notice is closed early. The
    // callback goes through `self`, so it does nothing once the page is gone.
    _wait = Util::TimeUtil::WaitCallback(*this, kShowSeconds, [self] {
        if (RewardNoticePage* me = self.Get()) me->Hide();
    });
}

void RewardNoticePage::OnShow(Engine::Node*, OnCallback callback) {
    // Replaces the base fade. The callback marks the dialog as shown, so it has to be called here
    // too.
    if (callback) callback();
}

void RewardNoticePage::OnDismiss(OnCallback callback) {
    // Calling back at once makes the base class run HideEnd and destroy the node within the
    // Dismiss call itself. Without the call the page would never go away.
    if (callback) callback();
}

void RewardNoticePage::HideEnd() {
    // When the timer itself closes the page, this runs inside that timer's own callback. Zero
    // stands for no running wait.
    if (_wait) StopRoutine(_wait);
    _wait = 0;
}

void RewardNoticePage::OnBaseUpDate() {
    Engine::Node* halo = _animBg.Get();
    if (!halo) return;
    // Unscaled: the notice may stand over a paused level.
    _haloTime = std::fmod(_haloTime + Engine::Time::UnscaledDeltaTime(), kHaloTurnSeconds);
    Engine::Vec3 e = halo->LocalEulerAngles();
    // After 1 s of the 4 s turn the angle is -90 degrees. The time wraps to 0 at 4 s, where -360
    // and 0 look the same, so the halo does not jump.
    halo->SetLocalEulerAngles({e.x, e.y, -360.f * _haloTime / kHaloTurnSeconds});
}

}  // namespace Torvane::HomeUI
