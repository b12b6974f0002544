#pragma once
// The notice that hints were granted: the hint picture over a turning halo and "x{n}". It shows
// and goes at once (no fade), closes on a tap anywhere or the back key, and by itself after 3 s.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Label;
}

namespace Torvane::HomeUI {

class RewardNoticePage : public BaseDialog {
public:
    static constexpr float kShowSeconds = 3;
    static constexpr float kHaloTurnSeconds = 4;  // one full turn, at constant speed

    // --- Template settings ---
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Node> _tipImage;  // the hint picture
    Engine::Ref<Engine::Node> _animBg;    // the halo behind it

    static void Reflect(Engine::Reflector<RewardNoticePage>& r);

    // Opens the notice of `hint` hints granted on `parent` (the home top layer).
    static void Open(Engine::Node* parent, int hint);
    void SetContent(int hint);

protected:
    void OnStart() override;
    void OnShow(Engine::Node* parent, OnCallback callback) override;
    void OnDismiss(OnCallback callback) override;
    void HideEnd() override;
    void OnBaseUpDate() override;

private:
    Engine::Component::RoutineId _wait = 0;
    float _haloTime = 0;
};

}  // namespace Torvane::HomeUI
