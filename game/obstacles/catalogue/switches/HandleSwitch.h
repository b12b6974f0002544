#pragma once
// The lever: thrown, its handle turns to -70 degrees (on) or back to 0 (off), `time` seconds for a
// full throw; a throw that starts part-way takes the share of the angle left, measured the short
// way round. Every accepted interaction throws it the other way; a cat that throws it plays its
// pulling clip. The bind targets follow it at creation, on every throw and on every resume.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsSwitchBase.h"
#include "game/obstacles/catalogue/switches/SwitchTypes.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class HandleSwitch : public ObsSwitchBase {
public:
    // --- Template settings ---
    std::vector<Engine::Ref<ObsBase>> targets;  // who may throw it; empty: anything
    bool IsOpen = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::Node> handleTf;  // turns about its origin
    Engine::Ref<Engine::SpriteRenderer> handleRenderer;
    std::vector<std::string> _handleSprites;  // by colour
    std::string bc_open;                      // clip key of a pull
    HandleSwitchColor _handleSwitchColor = HandleSwitchColor::Red;
    Engine::Ease ease = Engine::Ease::Linear;
    float time = 0;  // seconds of a full throw

    static constexpr float kOpenAngle = -70;  // degrees, local z
    static constexpr float kClosedAngle = 0;

    std::string GetObsTag() const override { return ObsConstant::HandleSwitch; }
    void OnObsAwake() override { InitState(); }
    void OnObsStopState() override { StopAnimation(); }
    void OnObsRecoverState() override { SwitchState(IsOpen, true); }
    void OnObsDestroy() override { StopAnimation(); }
    void OnMutualStart(ObsBase* other, MutualType mutualType) override;
    void OnMutualExit(ObsBase* other) override;
    void OnMutualCallback(MutualResult result, ObsBase* other) override;

    void InitState();
    void SwitchState(bool open, bool anim);
    void FixHandleSprite();
    void StopAnimation();
    // Seconds the handle takes from where it is now to `targetAngle`.
    float ThrowSeconds(float targetAngle) const;
    // The signed turn from `from` to `to` the short way round, degrees in [-180, 180).
    static float ShortestAngle(float from, float to);

    static void Reflect(Engine::Reflector<HandleSwitch>& r) {
        r.Base<ObsSwitchBase>();
        r.Field("targets", &HandleSwitch::targets);
        r.Field("IsOpen", &HandleSwitch::IsOpen);
        r.Field("_audioSource", &HandleSwitch::_audioSource);
        r.Field("handleTf", &HandleSwitch::handleTf);
        r.Field("handleRenderer", &HandleSwitch::handleRenderer);
        r.Field("_handleSprites", &HandleSwitch::_handleSprites);
        r.Field("bc_open", &HandleSwitch::bc_open);
        r.Field("_handleSwitchColor", &HandleSwitch::_handleSwitchColor);
        r.Field("ease", &HandleSwitch::ease);
        r.Field("time", &HandleSwitch::time);
    }
};

}  // namespace Torvane::Game
