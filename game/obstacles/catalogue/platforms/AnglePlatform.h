#pragma once
// A tilting platform: one or two arms on a pivot that, switched on, rocks between `startAngle`
// and `endAngle` (degrees), `time` seconds a swing, for as long as it is on. Switched off or
// paused it stays at its angle; on again it goes on toward the end it was heading for, in the
// share of `time` the remaining angle takes. The pivot has a kinematic body that follows its
// turns with a matching spin, so whatever stands on an arm tilts with it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/platforms/PlatformTypes.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

class AnglePlatform : public ObsBindBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _angleTf;
    Engine::Ref<Engine::SpriteRenderer> _rendererLeft, _rendererRight;
    std::vector<std::string> _sprites;
    std::vector<Engine::Ref<Engine::Node>> bindTargets;
    AnglePlatformColor _Color = AnglePlatformColor::Red;
    AnglePlatformDirection _platformDirection = AnglePlatformDirection::Right;
    float platformWidth = 2.06f;
    PhysicsMaterialType _physicsMaterialType = PhysicsMaterialType::None;
    float _friction = 0;
    float startAngle = 0, endAngle = 0;  // degrees
    Engine::Ease ease = Engine::Ease::Linear;
    float time = 0;  // seconds per swing

    // --- Runtime ---
    Engine::Sequence _sequence;
    Engine::Tween _tilt;
    bool isToStart = false;

    std::string GetObsTag() const override { return ObsConstant::AnglePlatform; }
    void OnObsAwake() override;
    void OnBindStateChange(BindState state) override;
    void OnObsStopState() override { StopAnimation(); }
    void OnObsRecoverState() override { FixMoveState(_state); }
    void OnObsDestroy() override { StopAnimation(); }

    void BindTarget();
    void InitState();
    void FixMoveState(BindState state);
    void StartAngleLoopAnimation();
    void StopAnimation();
    void FixSprite();
    // Seconds to reach `target` from the pivot's angle now.
    float TiltSeconds(float target) const;
    // The signed turn from `from` to `to` the short way round, degrees in (-180, 180].
    static float ShortestAngle(float from, float to);

    static void Reflect(Engine::Reflector<AnglePlatform>& r) {
        r.Base<ObsBindBase>();
        r.Field("_angleTf", &AnglePlatform::_angleTf);
        r.Field("_rendererLeft", &AnglePlatform::_rendererLeft);
        r.Field("_rendererRight", &AnglePlatform::_rendererRight);
        r.Field("_sprites", &AnglePlatform::_sprites);
        r.Field("bindTargets", &AnglePlatform::bindTargets);
        r.Field("_Color", &AnglePlatform::_Color);
        r.Field("_platformDirection", &AnglePlatform::_platformDirection);
        r.Field("platformWidth", &AnglePlatform::platformWidth);
        r.Field("_physicsMaterialType", &AnglePlatform::_physicsMaterialType);
        r.Field("_friction", &AnglePlatform::_friction);
        r.Field("startAngle", &AnglePlatform::startAngle);
        r.Field("endAngle", &AnglePlatform::endAngle);
        r.Field("ease", &AnglePlatform::ease);
        r.Field("time", &AnglePlatform::time);
    }
};

}  // namespace Torvane::Game
