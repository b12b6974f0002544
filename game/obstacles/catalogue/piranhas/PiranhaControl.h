#pragma once
// A piranha's controller: it steers the fish through a private input source, swimming it between
// two ends and halting `delayTime` seconds at each, and sends a fed fish off in its leaving
// direction at speed 8, taking it away two seconds of play later.
//
// Units: world units, world units per second, seconds. Swimming ends and the sensing box are
// offsets from the controller along its own axes.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/guards/GuardTypes.h"
#include "game/obstacles/catalogue/piranhas/Piranha.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

class PiranhaControl : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<Piranha> _piranha;
    Engine::Ref<WarnArea> _warnArea;  // placed like the dog's; it senses nothing the fish acts on
    Engine::Ref<Engine::Node> _role;
    float _piranhaScale = 0;  // 0 keeps the template's scale
    float _mass = 1000;
    MonsterType _monsterType = MonsterType::Auto;
    Engine::Vec2 rbOffSet{}, rbSize{};
    Engine::Vec2 startPos{}, endPos{};
    float minSpeed = 0;
    float maxSpeed = 0;  // not used
    float delayTime = 0;
    OutDirection _direction = OutDirection::Left;

    // --- Runtime ---
    Engine::Vec2 recordStartPos{}, recordDstPos{};  // swimming ends in the fish's parent's space
    Engine::Ref<KeyboardInput> _keyboardInput;
    float curX = 1;
    float curDelayTime = 0;
    Engine::Ref<Engine::Collider2D> _piranhaCollider;
    float _outTime = 0;  // seconds of play since the fish was fed

    static constexpr float kOutSpeed = 8;
    static constexpr float kOutSeconds = 2;

    std::string GetObsTag() const override { return ObsConstant::PiranhaControl; }
    void OnObsAwake() override;
    void OnObsDestroy() override;
    void OnObsUpdate() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;

    float Steering() const;

    static void Reflect(Engine::Reflector<PiranhaControl>& r) {
        r.Base<ObsBase>();
        r.Field("_piranha", &PiranhaControl::_piranha);
        r.Field("_warnArea", &PiranhaControl::_warnArea);
        r.Field("_role", &PiranhaControl::_role);
        r.Field("_piranhaScale", &PiranhaControl::_piranhaScale);
        r.Field("_mass", &PiranhaControl::_mass);
        r.Field("_monsterType", &PiranhaControl::_monsterType);
        r.Field("rbOffSet", &PiranhaControl::rbOffSet);
        r.Field("rbSize", &PiranhaControl::rbSize);
        r.Field("startPos", &PiranhaControl::startPos);
        r.Field("endPos", &PiranhaControl::endPos);
        r.Field("minSpeed", &PiranhaControl::minSpeed);
        r.Field("maxSpeed", &PiranhaControl::maxSpeed);
        r.Field("delayTime", &PiranhaControl::delayTime);
        r.Field("_direction", &PiranhaControl::_direction);
    }

private:
    void SetSteering(float x);
    void SetSpeed(float speed);
    void OnPiranhaStateChange(PiranhaState state);
    bool _stopped = false;
};

}  // namespace Torvane::Game
