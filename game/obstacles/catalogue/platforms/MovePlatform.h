#pragma once
// The shuttle platform: `platformWidth` long, its node's origin at its left end. Switched on, a
// `Dynamic` one shuttles between its end points; an `isDump` one is flung off the screen by a
// swipe in `_dumpDirection` and is gone after the throw. The node holds the sprite, the body and
// the colliders, so riders and carried objects become its children.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/platforms/ShuttlePlatform.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

class MovePlatform : public ShuttlePlatform {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(MovePlatform* owner) : _owner(owner) {}
        void OnDumpCallback() override;
        Engine::Ref<MovePlatform> _owner;
    };

    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;
    float platformWidth = 2.06f;
    MovePlatformColor _Color = MovePlatformColor::Red;
    bool isDump = false;
    DumpDirection _dumpDirection = DumpDirection::Left;
    float delayTime = 0;

    // --- Runtime ---
    std::shared_ptr<TouchEvent> _touchEvent;
    Engine::Tween _dumpTween;

    static constexpr float kDumpDistance = 10;  // world coordinate the throw ends at
    static constexpr float kDumpSeconds = 2.5f;

    std::string GetObsTag() const override { return ObsConstant::MovePlatform; }
    void OnObsAwake() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    float EndDelay() const override { return delayTime; }

    void InitState();
    void BindTarget();
    void AddTouchObsEvent();
    void FixSprite();
    void OnDump();
    void OnMoveDestroy();
    bool IsDumped() const { return _dumped; }

    static void Reflect(Engine::Reflector<MovePlatform>& r) {
        r.Base<ShuttlePlatform>();
        r.Field("_renderer", &MovePlatform::_renderer);
        r.Field("_sprites", &MovePlatform::_sprites);
        r.Field("platformWidth", &MovePlatform::platformWidth);
        r.Field("_Color", &MovePlatform::_Color);
        r.Field("isDump", &MovePlatform::isDump);
        r.Field("_dumpDirection", &MovePlatform::_dumpDirection);
        r.Field("delayTime", &MovePlatform::delayTime);
    }

protected:
    bool TurnAt(Engine::Vec2 local) override;

private:
    void StartDumpTween(float seconds);
    bool _dumped = false;
    float _dumpLeft = 0;  // seconds of the throw left when paused
};

}  // namespace Torvane::Game
