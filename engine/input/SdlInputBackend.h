#pragma once
// Turns SDL events into input events (Input::Inject...), so the rest of the engine never sees SDL.
// The window's owner polls SDL and hands every event to HandleEvent with the window's sizes.
//
// Desktop controls:
//   Keyboard      Space jump, Tab switch character, Escape (and Android's Back) back, arrows and
//                 A/D (W/S) the axes, E interact, F1..F12.
//   Mouse         finger 0; Ctrl-drag and the wheel emulate a second finger for pinch and twist
//                 (see MouseTouchEmulator.h for the exact gestures).
//   F5            shake the device (Input::InjectShake: strong readings for 0.5 s).
//   F6            turn the device upside down, and back (Input::TurnOver).
//   Touch screen  SDL finger events, ids from the same pool as the mouse's.
//   Controllers   SDL game controllers, hot-plugged: left stick and d-pad drive "Horizontal" and
//                 "Vertical"; A = Space (jump), X = E (interact), Back and Start = Escape, either
//                 shoulder = Tab (switch character). Every button also presses its own Gamepad*
//                 key.
//   Sensors       a phone's accelerometer and gyroscope, when SDL offers them.
// Losing the window focus releases every key and cancels every finger, so none stays stuck.
#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/FingerIdPool.h"
#include "engine/input/Input.h"
#include "engine/input/MouseTouchEmulator.h"

namespace Torvane::Engine {

// Sizes of the window the events refer to. Mouse coordinates are window points; the drawable
// is in pixels (twice as many on a 2x high-DPI screen). If a logical render size rescales the
// mouse, pass that logical size as the window size.
struct InputWindowInfo {
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
    static InputWindowInfo Of(SDL_Window* window);
};

class SdlInputBackend : public EngineService {
public:
    // Installs the input service too, and hooks the end of the platform-events stage for the
    // per-frame work (the wheel pinch's timing).
    static SdlInputBackend* Install(Engine& engine);
    // The current engine's backend, or null.
    static SdlInputBackend* Current();
    ~SdlInputBackend() override;

    // Starts SDL's game controller and sensor subsystems and opens the devices already
    // connected; later ones arrive as hot-plug events. Done by the first HandleEvent once SDL's
    // video is up (a real window), so the window's owner need not call it; idempotent.
    void OpenDevices();
    void HandleEvent(const SDL_Event& event, const InputWindowInfo& window);
    // Once a frame, after the events of the frame; `dt` in seconds.
    void Tick(float dt);

    static KeyCode KeyFromScancode(SDL_Scancode scancode);
    // Window point -> drawable pixel with the origin at the bottom-left.
    static Vec2 WindowToScreen(int x, int y, const InputWindowInfo& window);

    const MouseTouchEmulator& Mouse() const { return mouse_; }

private:
    SdlInputBackend() : mouse_(fingerIds_) {}
    struct Pad {
        SDL_GameController* handle = nullptr;
        float leftX = 0, leftY = 0;  // SDL's sense: y grows downward
        bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    };

    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleFinger(const SDL_TouchFingerEvent& e, const InputWindowInfo& window);
    void HandlePadButton(SDL_JoystickID which, int button, bool down);
    void HandlePadAxis(SDL_JoystickID which, int axis, Sint16 value);
    void AddPad(int deviceIndex);
    void RemovePad(SDL_JoystickID which);
    void PressGamepadKey(KeyCode key, bool down);
    void UpdateSticks();
    void HandleSensor(const SDL_SensorEvent& e);
    void ReleaseEverything();

    FingerIdPool fingerIds_;
    MouseTouchEmulator mouse_;
    bool keyboardHeld_[static_cast<int>(KeyCode::Count)] = {};
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> touchFingers_;
    std::map<SDL_JoystickID, Pad> pads_;
    int gamepadKeyCount_[static_cast<int>(KeyCode::Count)] = {};
    std::map<SDL_SensorID, SDL_Sensor*> sensors_;
    Vec3 lowPassGravity_ = Input::kRestGravity;
    bool devicesOpened_ = false;
    Uint32 subsystems_ = 0;  // the SDL subsystems this backend started
};

}  // namespace Torvane::Engine
