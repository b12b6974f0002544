#pragma once
// The gesture logic of a touched level object: a plain handler (not a component) configured with
// one gesture type and its settings. It moves, scales or turns its node where the type says so
// and calls the virtual callbacks, which are empty here. Owners derive small handlers (by
// convention nested and named TouchEvent) and override the callbacks they need, calling the
// base version first.
//
// Life: create it with std::make_shared, set the settings, then OnAwake(node) adds the receiver
// (Entity2D) to the node, which keeps the handler alive; the handler keeps only weak links back,
// so destroying the node ends the gestures and any long press in progress.
//
// Drags, pinches and twists act only while the level is being played (the game controller's
// IsPlaying; without a game controller, always); presses, taps and flicks count in any state.
//
// Units: world units for positions, seconds for `_clickTime`, milliseconds for
// ClickTimeInterval, screen pixels for `_offset`, degrees for angles.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/obstacles/Entity2D.h"
#include "game/obstacles/IEntity2DEvent.h"
#include "game/obstacles/TouchType.h"

namespace Torvane::Game {

class TouchObsEvent : public IEntity2DEvent, public std::enable_shared_from_this<TouchObsEvent> {
public:
    // --- Settings (set by the owner before OnAwake) ---
    TouchType _touchType = TouchType::None;
    // Drag: clamp the node into the box given by two corners, world coordinates until OnAwake
    // turns them into the node's parent's local coordinates.
    bool _isDragLimit = false;
    Engine::Vec2 _leftBottom{}, _rightTop{};
    float _clickTime = 0.8f;                         // Long: seconds a finger must stay down
    DumpDirection _direction = DumpDirection::Left;  // Dump: the accepted flick direction
    // Zoom: start scale and, with the limit, its bounds.
    bool _isZoomLimit = false;
    float _initScale = 1, _maxScale = 1, _minScale = 1;
    int _clickCount = 1;  // Click: quick taps needed
    int _swipeCount = 1;  // Swipe: the callback fires on the move after this many qualifying ones
    // Click: the longest press, in milliseconds, that still counts as a tap.
    static inline float ClickTimeInterval = 300;

    // --- Runtime ---
    Engine::Ref<Entity2D> _entity2D;
    Engine::Ref<Engine::Node> _transform;
    int _recordSwipeCount = 0;
    int _recordClickCount = 0;
    int64_t _curClickTime = 0;  // milliseconds of the engine clock when the last finger went down
    Engine::Vec2 _target{};     // last drag position, parent-local
    float _offset = 1;          // Swipe and Dump: the least movement that counts, pixels
    float _curScale = 1;        // Zoom: the scale reached

    ~TouchObsEvent() override = default;

    // Attaches the handler to `node` (the owner's node or a child made for the purpose). Refused,
    // with a log line, for a handler not held by a shared_ptr or a missing node.
    void OnAwake(Engine::Node* node);
    Engine::Node* GetTransform() const { return _transform.Get(); }
    Entity2D* GetEntity2D() const { return _entity2D.Get(); }

    // The long press's wait: `callback` after `seconds` of game time, run on `owner`.
    static Engine::Component::RoutineId CallbackLongEvent(Engine::Component& owner, float seconds,
                                                          std::function<void()> callback);
    // The engine clock in whole milliseconds (taps are timed with it, never with the wall clock).
    static int64_t NowMillis();

    // --- IEntity2DEvent ---
    void OnPointerDown(const Engine::PointerEventData& eventData, int pointerCount) override;
    void OnPointerUp(const Engine::PointerEventData& eventData, int pointerCount) override;
    void OnDrag(const Engine::PointerEventData& eventData, Engine::Vec3 dst) override;
    void OnZoom(float dstScale) override;
    void OnRotate(Engine::Vec3 euler) override;

    // --- Callbacks (empty here) ---
    virtual void OnPointerDownCallback() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnDragCallback() {}
    virtual void OnSwipeCallback() {}
    virtual void OnMoreClickCallback() {}
    virtual void OnLongClickCallback() {}
    // `dstScale` is the node's new scale; `isInit` marks the report made by OnAwake.
    virtual void OnZoomCallback(bool /*isInit*/, Engine::Vec3 /*dstScale*/) {}
    // `dstScale` is the node's new local Euler angles (degrees).
    virtual void OnRotateCallback(Engine::Vec3 /*dstScale*/) {}
    virtual void OnDumpCallback() {}

protected:
    // Whether drags, pinches and twists act now.
    static bool IsLevelPlaying();
    // The pinch step of a Zoom handler: scale by `f`, clamp, apply and report. Handlers of
    // another type may call it to answer pinches too.
    void ApplyZoom(float f);
    // Whether the flick from the press to the finger's position now matches `_direction`.
    bool IsDumpAccepted(Engine::Vec2 moved) const;
};

}  // namespace Torvane::Game
