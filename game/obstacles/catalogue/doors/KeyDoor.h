#pragma once
// The key-locked exit: a closed and an open child, exactly one shown. It opens once, for good: by
// its key, by a number of quick taps, by the player leaving the controls alone for `_timeSec`, or
// by a level script. Its pass check counts whoever reaches the pass area; what keeps a cat out
// while it is closed is the closed child in the template.
//
// Drag box corners are offsets from the door along its own axes (rotation and scale apply).
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/doors/PassCheck.h"

namespace Torvane::Game {

class KeyboardInput;

class KeyDoor : public PassCheck {
public:
    // `_clickCount` quick taps on the door open it.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(KeyDoor* door) : _keyDoor(door) {}
        void OnMoreClickCallback() override;
        Engine::Ref<KeyDoor> _keyDoor;
    };
    // Drags the door about (inside its box with `_isDragLimit`); the gesture moves it itself.
    class MoveTouchEvent : public TouchObsEvent {
    public:
        explicit MoveTouchEvent(KeyDoor* door) : _keyDoor(door) {}
        Engine::Ref<KeyDoor> _keyDoor;
    };

    // --- Template settings: the door ---
    Engine::Ref<Engine::Node> _closeTf, _openTf;
    bool _doorState = false;  // true = open
    bool _isClickTouch = false;
    int _clickCount = 1;
    bool _isDrag = false, _isDragLimit = false;
    Engine::Vec2 _leftBottom{}, _rightTop{};
    bool _isDelayOpen = false;
    float _timeSec = 5;   // idle seconds that open the door
    float _timeDown = 5;  // idle seconds still needed

    // --- Runtime ---
    KeyboardInput* _keyboardInput = nullptr;
    int _seenJumpPresses = 0;  // the input's jump presses already counted as activity
    std::shared_ptr<TouchEvent> _touchEvent;
    std::shared_ptr<MoveTouchEvent> _moveTouchEvent;

    std::string GetObsTag() const override { return ObsConstant::KeyDoor; }
    void OnObsAwake() override;
    void OnObsUpdate() override;

    void InitState();
    // For the copies of a cat made at run time.
    void AddTarget(BasePlayer* player);
    // Only ever called with true: an open key door stays open.
    void SwitchDoorState(bool open);
    // The multi-tap gesture's callback.
    void OnMoreClickCallback() { SwitchDoorState(true); }
    // Attaches the tap gesture (`_clickCount` quick taps open the door).
    void AddTouchObsEvent();
    // World corners of the drag box.
    Engine::Vec2 DragMin() const;
    Engine::Vec2 DragMax() const;

    static void Reflect(Engine::Reflector<KeyDoor>& r) {
        r.Base<PassCheck>();
        r.Field("_closeTf", &KeyDoor::_closeTf);
        r.Field("_openTf", &KeyDoor::_openTf);
        r.Field("_doorState", &KeyDoor::_doorState);
        r.Field("_isClickTouch", &KeyDoor::_isClickTouch);
        r.Field("_clickCount", &KeyDoor::_clickCount);
        r.Field("_isDrag", &KeyDoor::_isDrag);
        r.Field("_isDragLimit", &KeyDoor::_isDragLimit);
        r.Field("_leftBottom", &KeyDoor::_leftBottom);
        r.Field("_rightTop", &KeyDoor::_rightTop);
        r.Field("_isDelayOpen", &KeyDoor::_isDelayOpen);
        r.Field("_timeSec", &KeyDoor::_timeSec);
    }

private:
    void ShowDoor(bool open);
    void AddMoveTouchEvent();
};

}  // namespace Torvane::Game
