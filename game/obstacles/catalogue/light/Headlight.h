#pragma once
// A lamp on a turning head. Type Angle is always lit and its bind state turns the head between
// `initAngel` (CLOSE) and `targetAngle` (OPEN); type Light switches on (OPEN) and off (CLOSE).
// With `_clickHideLight` a finger held on the lamp covers it: its beam goes out while the finger
// stays down and comes back on release only if the lamp is lit then.
//
// Turns take `time` seconds for the whole way from one angle to the other and the matching share
// for part of it, measured the short way round (head angles may be read back as 0..360).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/obstacles/catalogue/light/ShineTypes.h"

namespace Torvane::Game {

class Headlight : public ObsBindBase {
public:
    // The press handler of a lamp that a finger covers.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(Headlight* headlight) : _headlight(headlight) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<Headlight> _headlight;
    };

    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;   // [0] dark, [1] lit
    Engine::Ref<Engine::Node> _rayObj;   // the lamp's glow
    Engine::Ref<Engine::Node> _angleTf;  // the head that turns
    Engine::Ref<Shine> _shine;
    ShineType _shineType = ShineType::Default;
    float lightY = 0;
    bool IsConductivity = true;
    HeadlightType _headlightType = HeadlightType::Angle;
    float initAngel = 0, targetAngle = 0;  // degrees
    Engine::Ease ease = Engine::Ease::Linear;
    float time = 0;  // seconds for the whole turn
    bool _clickHideLight = false;

    // --- Runtime ---
    Engine::Tween _turn;
    std::shared_ptr<TouchEvent> _touchEvent;
    bool _isHidden = false;  // a finger covers the lamp

    std::string GetObsTag() const override { return ObsConstant::Headlight; }
    void OnObsAwake() override { InitState(); }
    void OnBindStateChange(BindState state) override;
    void OnObsStopState() override { _turn.Kill(); }
    void OnObsRecoverState() override { FixState(_state, true); }
    void OnObsDestroy() override { _turn.Kill(); }

    void InitState();
    void FixState(BindState state, bool animate);
    // Whether the lamp gives light now (lit by type and state; a finger aside).
    bool IsLit() const;
    void OnCover(bool covered);
    // Seconds to turn from the head's angle now to `destination`.
    float TurnSeconds(float destination) const;
    // The signed turn from `from` to `to` the short way round, degrees in (-180, 180].
    static float ShortestAngle(float from, float to);

    static void Reflect(Engine::Reflector<Headlight>& r) {
        r.Base<ObsBindBase>();
        r.Field("_renderer", &Headlight::_renderer);
        r.Field("_sprites", &Headlight::_sprites);
        r.Field("_rayObj", &Headlight::_rayObj);
        r.Field("_angleTf", &Headlight::_angleTf);
        r.Field("_shine", &Headlight::_shine);
        r.Field("_shineType", &Headlight::_shineType);
        r.Field("lightY", &Headlight::lightY);
        r.Field("IsConductivity", &Headlight::IsConductivity);
        r.Field("_headlightType", &Headlight::_headlightType);
        r.Field("initAngel", &Headlight::initAngel);
        r.Field("targetAngle", &Headlight::targetAngle);
        r.Field("ease", &Headlight::ease);
        r.Field("time", &Headlight::time);
        r.Field("_clickHideLight", &Headlight::_clickHideLight);
    }

private:
    void ShowLit(bool lit);
};

}  // namespace Torvane::Game
