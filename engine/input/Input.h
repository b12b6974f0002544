#pragma once
// The input state of the current frame: keys, named axes, touches (the mouse is finger 0),
// accelerometer and gyroscope. Filled once per frame in the InputState stage from platform events
// or from injected events (tests, replays); read by game code as static queries.
//
// Screen positions are pixels of the drawable area with the origin at the BOTTOM-LEFT and y up
// (cameras convert them to world units).
//
// Every event is queued and takes effect at the next BeginFrame, in the order injected, so a
// replay gives the same frames as live play. A press and release that fall into one frame are
// spread over two frames (down in the first, up in the next): game code polls once a frame and
// would otherwise miss a quick tap. Sensor values (SetAcceleration, SetGyroGravity...) are levels,
// not events, and read back at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine {

// clang-format off
enum class KeyCode {
    None = 0,
    Space, Tab, Escape, Return, Backspace,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, D, W, S,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftControl, RightControl, LeftShift, RightShift,
    // Interact: the keyboard twin of the panel's interact button (the controller's X presses it).
    E,
    // Game controller buttons as keys of their own. The platform backend also presses the
    // keyboard key each one stands for (A -> Space, X -> E, Back/Start -> Escape, shoulders -> Tab),
    // and the d-pad drives the axes like the arrow keys.
    GamepadA, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadStart,
    GamepadLeftShoulder, GamepadRightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

// Who holds a key down. A key is held while any source holds it, so a controller button and a
// keyboard key standing for the same key do not release each other.
enum class KeySource { Keyboard = 0, Gamepad = 1, Replay = 2, Count };

const char* KeyCodeName(KeyCode key);
// The key named as KeyCodeName names it ("Space", "F5"); None for any other text.
KeyCode KeyCodeFromName(std::string_view name);
// The keyboard key a controller button stands for (GamepadA -> Space, GamepadX -> E, GamepadBack
// and GamepadStart -> Escape, either shoulder -> Tab); None for the others and for every other key.
KeyCode GamepadKeyboardTwin(KeyCode button);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // pixels, bottom-left origin
    Vec2 deltaPosition;  // since the previous frame (zero in the Began frame)
    Vec2 pressPosition;  // where the finger went down
};

class Input {
public:
    // Units per second an axis moves toward a pressed direction (sensitivity) and back to rest
    // (gravity). An axis whose raw value reverses sign snaps through 0 first.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;
    // Stick values below this magnitude read 0; above it they are rescaled to reach 1 at full tilt.
    static constexpr float kStickDeadZone = 0.19f;
    // The resting device pose: held upright in front of the player, screen toward them.
    static constexpr Vec3 kRestGravity{0.0f, -1.0f, 0.0f};

    // --- Queries (this frame) ---
    static bool GetKeyDown(KeyCode key);  // pressed this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // released this frame
    static bool AnyKeyDown();
    // "Horizontal" (A/D, arrows, d-pad, left stick) and "Vertical" (W/S, arrows, d-pad, left
    // stick): -1..1. Keys are smoothed toward their raw value (gravity 3/s, sensitivity 3/s,
    // snapping to 0 on a reversal); a stick reads its dead-zoned value unsmoothed. When keys and
    // stick both push, the larger magnitude wins. Unknown names read 0.
    static float GetAxis(const std::string& name);
    // -1, 0 or 1 from keys, or the dead-zoned stick value: no smoothing.
    static float GetAxisRaw(const std::string& name);

    static int TouchCount();
    static Touch GetTouch(int index);  // 0 <= index < TouchCount(); otherwise a default Touch
    // In the order the fingers went down. The list and FindTouch's pointer stay valid until the
    // next BeginFrame.
    static const std::vector<Touch>& Touches();
    // The touch of `fingerId` this frame, or null.
    static const Touch* FindTouch(int fingerId);

    // Device motion in g (x right, y up, z out of the screen); a phone lying flat face up reads
    // (0, 0, -1) and one held upright reads (0, -1, 0), the rest pose here. Gyroscope attitude as
    // gravity direction (unit length, same axes: y > 0 means the phone is upside down), rotation
    // rate in rad/s. The gyroscope reads zero while it is disabled (the default), as on a phone.
    static Vec3 Acceleration();
    static Vec3 GyroGravity();
    static Vec3 GyroRotationRate();
    static bool GyroEnabled();
    static void SetGyroEnabled(bool enabled);

    // --- Injection (tests, replays, platform backends) ---
    static void InjectKeyDown(KeyCode key, KeySource source = KeySource::Keyboard);
    static void InjectKeyUp(KeyCode key, KeySource source = KeySource::Keyboard);
    // Finger events are applied at the next InputState stage in the order injected. A down for a
    // finger already down, or a move or up for one that is not, is logged and ignored.
    static void InjectFingerDown(int fingerId, Vec2 screenPos);
    static void InjectFingerMove(int fingerId, Vec2 screenPos);
    static void InjectFingerUp(int fingerId, Vec2 screenPos);
    static void InjectFingerCancel(int fingerId);  // the system took the touch away
    // A game controller stick (-1..1, y up), kept until changed. Any name may be injected.
    static void InjectAxis(const std::string& name, float rawValue);
    static void SetAcceleration(Vec3 g);  // the steady reading; a shake adds to it
    static void SetGyroGravity(Vec3 g);
    static void SetGyroRotationRate(Vec3 radiansPerSecond);
    // A hard shake: strong readings alternating in sign on x and y for `seconds`, peaking at
    // `peakG` (in g) above the steady reading, starting with a positive push at the next frame.
    // Deterministic, so replays reproduce it.
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakePeakG = 3.0f;
    static void InjectShake(float seconds = kShakeSeconds, float peakG = kShakePeakG);
    static bool Shaking();
    // Turns the device half a turn about the screen normal: the steady acceleration and the gyro
    // gravity change sign in x and y (upright (0,-1,0) becomes upside down (0,1,0)).
    static void TurnOver();

    static void Reset();  // forget every key, finger, axis, queued event and sensor value
    // Builds this frame's state from what was injected since the last call.
    static void BeginFrame(float deltaSeconds);
};

}  // namespace Torvane::Engine
