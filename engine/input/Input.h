#pragma once
// The input state of the current frame: keys, named axes, touches (the mouse is finger 0),
// accelerometer and gyroscope. Filled once per frame in the InputState stage from platform events
// or from injected events (tests, replays); read by game code as static queries.
//
// Screen positions are pixels of the drawable area with the origin at the BOTTOM-LEFT and y up
// (cameras convert them to world units).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine {

enum class KeyCode {
    None = 0,
    Space, Tab, Escape, Return, Backspace,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, D, W, S,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftControl, RightControl, LeftShift, RightShift,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // pixels, bottom-left origin
    Vec2 deltaPosition;  // since the previous frame
    Vec2 pressPosition;  // where the finger went down
};

class Input {
public:
    // --- Queries (this frame) ---
    static bool GetKeyDown(KeyCode key);  // pressed this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // released this frame
    // "Horizontal" (A/D, arrows, left stick) and "Vertical" (W/S, arrows): -1..1, smoothed toward
    // the raw value (gravity 3/s, sensitivity 3/s, snapping to 0 on a reversal). Unknown names read 0.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    static int TouchCount();
    static Touch GetTouch(int index);  // 0 <= index < TouchCount()
    static const std::vector<Touch>& Touches();

    // Device motion in g (x right, y up, z out of the screen); a phone lying flat face up reads
    // (0, 0, -1). Gyroscope attitude as gravity direction, rotation rate in rad/s.
    static Vec3 Acceleration();
    static Vec3 GyroGravity();
    static Vec3 GyroRotationRate();

    // --- Injection (tests, replays, platform backends) ---
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Finger events are applied at the next InputState stage in the order injected.
    static void InjectFingerDown(int fingerId, Vec2 screenPos);
    static void InjectFingerMove(int fingerId, Vec2 screenPos);
    static void InjectFingerUp(int fingerId, Vec2 screenPos);
    static void InjectAxis(const std::string& name, float rawValue);  // a game controller stick
    static void SetAcceleration(Vec3 g);
    static void SetGyroGravity(Vec3 g);

    static void Reset();  // forget every key, finger and sensor value
    // Builds this frame's state from what was injected since the last call.
    static void BeginFrame(float deltaSeconds);
};

}  // namespace Torvane::Engine
