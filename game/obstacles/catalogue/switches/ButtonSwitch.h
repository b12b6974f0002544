#pragma once
// The pressure button. An `Auto` one is a pressure plate: the first listed object to arrive
// switches it, further ones change nothing, and it switches back when the last one leaves (with
// an empty `targets` list nothing is counted, so every arrival and every departure toggles it).
// A `Passive` one toggles on each press of the interact button and shows its cap down while on.
// Copies of a listed cat are counted too (IPlayerCopyTarget).
//
// The cap's local y scale shows the press: 1 up, 0.6 down; a full press takes `time` seconds.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsSwitchBase.h"
#include "game/obstacles/catalogue/switches/SwitchTypes.h"
#include "game/player/IPlayerCopyTarget.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class ButtonSwitch : public ObsSwitchBase, public IPlayerCopyTarget {
public:
    // --- Template settings ---
    std::vector<Engine::Ref<ObsBase>> targets;  // who may press it; empty: anything
    bool IsOpen = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::Node> buttonTf;  // the cap
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by colour
    std::string bc_button;              // clip key played as the cap goes down
    ButtonSwitchColor _Color = ButtonSwitchColor::Red;
    Engine::Ease ease = Engine::Ease::Linear;
    float time = 0;  // seconds of a full press

    // --- Runtime ---
    int enterCount = 0;  // listed objects on the button now

    static constexpr float kPressedScale = 0.6f;
    static constexpr float kReleasedScale = 1;

    std::string GetObsTag() const override { return ObsConstant::ButtonSwitch; }
    void OnObsAwake() override { InitState(); }
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;
    void OnMutualStart(ObsBase* other, MutualType mutualType) override;
    void OnMutualExit(ObsBase* other) override;
    void OnMutualCallback(MutualResult result, ObsBase* other) override;
    void AddTarget(BasePlayer* copy) override;

    void InitState();
    void SwitchState(bool open);
    // Shows the cap down (`open`) or up, moving it when `anim`.
    void ShowAnimation(bool open, bool anim);
    void FixSprite();
    bool IsCapDown() const { return _capDown; }

    static void Reflect(Engine::Reflector<ButtonSwitch>& r) {
        r.Base<ObsSwitchBase>();
        r.Field("targets", &ButtonSwitch::targets);
        r.Field("IsOpen", &ButtonSwitch::IsOpen);
        r.Field("_audioSource", &ButtonSwitch::_audioSource);
        r.Field("buttonTf", &ButtonSwitch::buttonTf);
        r.Field("_renderer", &ButtonSwitch::_renderer);
        r.Field("_sprites", &ButtonSwitch::_sprites);
        r.Field("bc_button", &ButtonSwitch::bc_button);
        r.Field("_Color", &ButtonSwitch::_Color);
        r.Field("ease", &ButtonSwitch::ease);
        r.Field("time", &ButtonSwitch::time);
    }

private:
    // Whether `other` passes the target filter; a listed object is counted in or out.
    bool Listed(ObsBase* other) const;
    void MoveCap(Engine::Node* cap, float end);
    bool _capDown = false;
};

}  // namespace Torvane::Game
