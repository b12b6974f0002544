#pragma once
// A boulder. A `Dynamic` one waits, held still, until one of `players` walks into its trigger
// area, then rolls: its speed along `_speedType` rises to `maxSpeed` over `time` seconds (from
// rest; less from a start already under way) and physics has it after that. A boulder reaching a
// die area comes back to its start and rolls again; a `Static` stone (left to physics from the
// start) that does so is gone for good. The level's side walls let a boulder roll out.
//
// Units: world units per second, seconds.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/obstacles/catalogue/boxes/StoneCell.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

// Stored in templates as integers.
enum class SpeedType : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RoundStone : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<StoneCell> _stone;
    Engine::Ref<WarnArea> _warnArea;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_rock;
    float _mass = 1000;
    RigidType _rigidType = RigidType::Dynamic;
    std::vector<Engine::Ref<BasePlayer>> players;
    Engine::Vec2 rbOffSet{}, rbSize{};
    SpeedType _speedType = SpeedType::Left;
    float maxSpeed = 0;
    float time = 0;
    bool isRun = false;

    // --- Runtime ---
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
    Engine::Tween speedAnimation;
    Engine::Vec2 lastVelocity{};
    float lastSpin = 0;
    Engine::RigidbodyType2D _lastBodyType = Engine::RigidbodyType2D::Static;

    std::string GetObsTag() const override { return ObsConstant::RoundStone; }
    void OnObsAwake() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;

    void InitState();
    void OnWarnAreaBumpListener(Engine::Node* other, bool isEnter);
    void OnStoneBumpListener(Engine::Component* other, bool isEnter);
    void StartRun();
    void SetSpeed(float speed);
    void StopAnimation();
    // Seconds the drive takes from a start speed of `from`.
    float DriveSeconds(float from) const;
    bool IsStopped() const { return _stopped; }

    static void Reflect(Engine::Reflector<RoundStone>& r) {
        r.Base<ObsBase>();
        r.Field("_stone", &RoundStone::_stone);
        r.Field("_warnArea", &RoundStone::_warnArea);
        r.Field("_audioSource", &RoundStone::_audioSource);
        r.Field("bc_rock", &RoundStone::bc_rock);
        r.Field("_mass", &RoundStone::_mass);
        r.Field("_rigidType", &RoundStone::_rigidType);
        r.Field("players", &RoundStone::players);
        r.Field("rbOffSet", &RoundStone::rbOffSet);
        r.Field("rbSize", &RoundStone::rbSize);
        r.Field("_speedType", &RoundStone::_speedType);
        r.Field("maxSpeed", &RoundStone::maxSpeed);
        r.Field("time", &RoundStone::time);
        r.Field("isRun", &RoundStone::isRun);
    }

private:
    bool _stopped = false;
    float _driveSpeed = 0;  // the tweened speed
};

}  // namespace Torvane::Game
