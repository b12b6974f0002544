#pragma once
// A guard dog's controller: it steers the dog through a private input source, walking it between
// two patrol ends and halting `delayTime` seconds at each; speeds it up to `maxSpeed` while a cat
// is inside its warning area; tells the level root of every change of the dog's state; and takes
// the dog away one second after its death clip has ended.
//
// Units: world units, world units per second, seconds. Patrol ends and the warning box are
// offsets from the controller along its own axes.
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/guards/GuardTypes.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

class GuardControl : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<Guard> _guard;
    Engine::Ref<WarnArea> _warnArea;
    Engine::Ref<Engine::Node> _role;
    float _guardScale = 0;  // 0 keeps the template's scale
    float _mass = 1000;
    MonsterType _monsterType = MonsterType::Auto;
    PatrolType _patrolType = PatrolType::Auto;
    Engine::Vec2 rbOffSet{}, rbSize{};
    Engine::Vec2 startPos{}, endPos{};
    float minSpeed = 0, maxSpeed = 0;
    float delayTime = 0;

    // --- Runtime ---
    Engine::Vec2 recordStartPos{}, recordDstPos{};  // patrol ends in the dog's parent's space
    Engine::Ref<KeyboardInput> _keyboardInput;
    float curX = 1;
    float curDelayTime = 0;
    Engine::Ref<Engine::Collider2D> _guradCollider;

    static constexpr float kRemoveDelay = 1;

    std::string GetObsTag() const override { return ObsConstant::GuardControl; }
    void OnObsAwake() override;
    void OnObsDestroy() override;
    void OnObsUpdate() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnSmallSpeakerChange(ISmallSpeaker* smallSpeaker, bool open) override;

    void InitState();
    float Steering() const;
    // Whether some cat stands in the warning area now.
    bool IsCatNear() const { return !_catsInside.empty(); }

    static void Reflect(Engine::Reflector<GuardControl>& r) {
        r.Base<ObsBase>();
        r.Field("_guard", &GuardControl::_guard);
        r.Field("_warnArea", &GuardControl::_warnArea);
        r.Field("_role", &GuardControl::_role);
        r.Field("_guardScale", &GuardControl::_guardScale);
        r.Field("_mass", &GuardControl::_mass);
        r.Field("_monsterType", &GuardControl::_monsterType);
        r.Field("_patrolType", &GuardControl::_patrolType);
        r.Field("rbOffSet", &GuardControl::rbOffSet);
        r.Field("rbSize", &GuardControl::rbSize);
        r.Field("startPos", &GuardControl::startPos);
        r.Field("endPos", &GuardControl::endPos);
        r.Field("minSpeed", &GuardControl::minSpeed);
        r.Field("maxSpeed", &GuardControl::maxSpeed);
        r.Field("delayTime", &GuardControl::delayTime);
    }

private:
    void SetSteering(float x);
    void OnWarnArea(Engine::Node* other, bool isEnter);
    void OnGuardStateChange(GuardState state);
    void OnGuardDieEnd();

    // Colliders of cats inside the warning area, by cat node: a cat is near while any is inside.
    std::map<Engine::Node*, int> _catsInside;
    bool _stopped = false;
};

}  // namespace Torvane::Game
