#pragma once
// A board hung on ropes from the object's origin that swings between -30 and +30 degrees,
// half a degree a frame, from the level's start; a pause holds it. With `_isSplit`, a swipe
// across the ropes cuts the board loose once: it falls under the level root as a dynamic body
// while the ropes swing on.
//
// Units: world units for the lengths, degrees for the angle.
#include <memory>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

class ShakePlatform : public ObsBase {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(ShakePlatform* owner) : _owner(owner) {}
        void OnSwipeCallback() override;
        Engine::Ref<ShakePlatform> _owner;
    };

    // --- Template settings ---
    Engine::Ref<Engine::BoxCollider2D> _boxCollider2D;  // over the ropes: where a swipe counts
    Engine::Ref<Engine::SpriteRenderer> _topRenderer, _bottomRenderer;
    Engine::Ref<Engine::SpriteRenderer> _platform;  // the board; its node has a body
    Engine::Ref<Engine::BoxCollider2D> _platformBoxCollider2D;
    float _ropeLength = 2.94f;
    float _platformLength = 2.47f;
    bool _isSplit = false;
    bool _isRight = true;
    bool _isAnimation = true;
    bool _isDone = false;

    std::shared_ptr<TouchEvent> _touchEvent;

    static constexpr float kStep = 0.5f;   // degrees a frame
    static constexpr float kLimit = 30;    // degrees either way
    static constexpr int kSwipeCount = 3;  // moves a swipe needs

    std::string GetObsTag() const override { return ObsConstant::ShakePlatform; }
    void OnObsAwake() override;
    void OnObsUpdate() override;
    void OnObsStopState() override { _isAnimation = false; }
    void OnObsRecoverState() override { _isAnimation = true; }

    void InitState();
    void OnSwipeCallback();

    static void Reflect(Engine::Reflector<ShakePlatform>& r) {
        r.Base<ObsBase>();
        r.Field("_boxCollider2D", &ShakePlatform::_boxCollider2D);
        r.Field("_topRenderer", &ShakePlatform::_topRenderer);
        r.Field("_bottomRenderer", &ShakePlatform::_bottomRenderer);
        r.Field("_platform", &ShakePlatform::_platform);
        r.Field("_platformBoxCollider2D", &ShakePlatform::_platformBoxCollider2D);
        r.Field("_ropeLength", &ShakePlatform::_ropeLength);
        r.Field("_platformLength", &ShakePlatform::_platformLength);
        r.Field("_isSplit", &ShakePlatform::_isSplit);
        r.Field("_isRight", &ShakePlatform::_isRight);
        r.Field("_isAnimation", &ShakePlatform::_isAnimation);
    }
};

}  // namespace Torvane::Game
