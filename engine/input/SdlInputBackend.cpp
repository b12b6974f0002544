/*
 * Translates SDL events into calls on Input. HandleEvent sorts them by device: keys, touches,
 * controllers and sensors have handlers here, while mouse events go to the emulator that turns
 * them into fingers. A stage hook added by Install ticks that emulator once a frame, after the
 * window's events. Held keys, touches and controller buttons are remembered, so repeated events
 * are dropped and presses can be released when focus or a controller is lost.
 */
#include "engine/input/SdlInputBackend.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {

// Runs after the window's own event pump, which hooks the same stage at the default order.
constexpr int kTickOrder = 1000;
// Smoothing of the accelerometer into a gravity direction for phones without an attitude sensor
// reading: the share of each new sample.
constexpr float kGravityLowPass = 0.1f;

// Buttons not listed here give None, which PressGamepadKey ignores.
KeyCode PadKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::GamepadB;
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y: return KeyCode::GamepadY;
        case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::GamepadBack;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::GamepadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::DPadRight;
        default: return KeyCode::None;
    }
}

// The keyboard key a controller button stands for.
KeyCode PadKeyboardTwin(int button) { return GamepadKeyboardTwin(PadKey(button)); }

// Sint16 reaches -32768, which divided by 32767 falls just below -1, hence the clamp.
float StickValue(Sint16 v) { return Clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

bool IsCtrl(KeyCode k) { return k == KeyCode::LeftControl || k == KeyCode::RightControl; }

}  // namespace

// A null window gives the default-constructed sizes.
InputWindowInfo InputWindowInfo::Of(SDL_Window* window) {
    InputWindowInfo info;
    if (!window) return info;
    SDL_GetWindowSize(window, &info.windowWidth, &info.windowHeight);
    SDL_GL_GetDrawableSize(window, &info.drawableWidth, &info.drawableHeight);
    // When the window has an SDL renderer, its output size replaces the GL drawable size.
    if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &info.drawableWidth, &info.drawableHeight);
    // With no usable drawable size, the window size stands in for it and the pixel scale becomes
    // 1.
    if (info.drawableWidth <= 0 || info.drawableHeight <= 0) {
        info.drawableWidth = info.windowWidth;
        info.drawableHeight = info.windowHeight;
    }
    return info;
}

// Can be called again: a second call returns the existing backend and adds no second hook, which
// would tick the mouse twice a frame.
SdlInputBackend* SdlInputBackend::Install(Engine& engine) {
    InputService::Install(engine);
    if (auto* existing = engine.Service<SdlInputBackend>()) return existing;
    auto* backend = engine.SetService(std::unique_ptr<SdlInputBackend>(new SdlInputBackend()));
    // The hook keeps a plain pointer to the backend that the engine owns as a service, so the
    // backend must exist for as long as the hook can run.
    engine.AddStageHook(
        Stage::PlatformEvents, [backend] { backend->Tick(Time::UnscaledDeltaTime()); }, kTickOrder);
    return backend;
}

// Null when there is no current engine or Install has not run on it.
SdlInputBackend* SdlInputBackend::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<SdlInputBackend>() : nullptr;
}

SdlInputBackend::~SdlInputBackend() {
    // An entry created by button or stick events alone has no handle to close.
    for (auto& [id, pad] : pads_)
        if (pad.handle) SDL_GameControllerClose(pad.handle);
    for (auto& [id, sensor] : sensors_) SDL_SensorClose(sensor);
    // Shuts down only the subsystems that OpenDevices started itself, and only after their devices
    // are closed.
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

// Runs its work once. The flag is set first, so a subsystem that fails to start is not tried
// again, and warned about, on every event.
void SdlInputBackend::OpenDevices() {
    if (devicesOpened_) return;
    devicesOpened_ = true;
    for (Uint32 sub : {Uint32{SDL_INIT_GAMECONTROLLER}, Uint32{SDL_INIT_SENSOR}}) {
        // A subsystem that is already running belongs to someone else: it is used but not
        // recorded, so the destructor leaves it on.
        if (SDL_WasInit(sub)) continue;
        // Not fatal: the keyboard and mouse work without controllers or sensors.
        if (SDL_InitSubSystem(sub) == 0)
            subsystems_ |= sub;
        else
            Log::Warning(std::string("Input: no ") + (sub == SDL_INIT_SENSOR ? "sensors" : "game controllers") + ": " +
                         SDL_GetError());
    }
    // Asks SDL again instead of using the result above, which covers both a subsystem started here
    // and one that was already running.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) AddPad(i);
    }
    if (SDL_WasInit(SDL_INIT_SENSOR)) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            SDL_SensorType type = SDL_SensorGetDeviceType(i);
            if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
            // SDL sends readings only for open sensors, so the handles are kept until the
            // destructor.
            if (SDL_Sensor* s = SDL_SensorOpen(i))
                sensors_[SDL_SensorGetInstanceID(s)] = s;
            else
                Log::Warning(std::string("Input: cannot open a motion sensor: ") + SDL_GetError());
        }
    }
}

// Scancodes name physical key positions, so W, A, S and D stay in the same place on other keyboard
// layouts. Several scancodes may share one key: the Android back button acts as Escape.
KeyCode SdlInputBackend::KeyFromScancode(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_A: return KeyCode::A;
        case SDL_SCANCODE_D: return KeyCode::D;
        case SDL_SCANCODE_W: return KeyCode::W;
        case SDL_SCANCODE_S: return KeyCode::S;
        case SDL_SCANCODE_E: return KeyCode::E;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        // F1 to F12 are mapped by offset, which needs them to be consecutive and in the same order
        // in both enums: F5 is F1 + 4.
        default:
            if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
                return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
            return KeyCode::None;
    }
}

// Scales window points to drawable pixels and flips y. In an 800 x 600 window with a 1600 x 1200
// drawable, (10, 0) becomes (20, 1198), and the bottom row, y = 599, becomes 0.
Vec2 SdlInputBackend::WindowToScreen(int x, int y, const InputWindowInfo& w) {
    // Without a window size there is nothing to scale by; y is only negated so that it still grows
    // upward.
    if (w.windowWidth <= 0 || w.windowHeight <= 0) return {static_cast<float>(x), static_cast<float>(-y)};
    float sx = static_cast<float>(w.drawableWidth) / static_cast<float>(w.windowWidth);
    float sy = static_cast<float>(w.drawableHeight) / static_cast<float>(w.windowHeight);
    // The top row of the window is the last pixel row from the bottom.
    return {static_cast<float>(x) * sx, static_cast<float>(w.windowHeight - 1 - y) * sy};
}

void SdlInputBackend::HandleEvent(const SDL_Event& event, const InputWindowInfo& window) {
    // Devices are opened on the first event that arrives once SDL video is running.
    if (!devicesOpened_ && SDL_WasInit(SDL_INIT_VIDEO)) OpenDevices();
    // Refreshed before the event is handled, so the mouse gestures follow a window that changes
    // size or moves to a screen of another density.
    if (window.windowWidth > 0)
        mouse_.SetPixelScale(static_cast<float>(window.drawableWidth) / static_cast<float>(window.windowWidth));
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        // Touch screens also send mouse events made from the first finger; the finger events
        // already carry that touch.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                // Ctrl and Shift are read from the keys that HandleKey has recorded, not from
                // SDL's modifier state.
                bool ctrl = keyboardHeld_[static_cast<int>(KeyCode::LeftControl)] ||
                            keyboardHeld_[static_cast<int>(KeyCode::RightControl)];
                mouse_.ButtonDown(WindowToScreen(event.button.x, event.button.y, window), ctrl);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                mouse_.ButtonUp(WindowToScreen(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                mouse_.Motion(WindowToScreen(event.motion.x, event.motion.y, window));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // preciseY carries fractions of a notch from smooth wheels and touchpads; when it is
            // 0, the whole-number value is used.
            float notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
            // SDL marks reversed ("natural") scrolling as flipped. Negating it keeps positive
            // notches pointing away from the user, as Wheel expects.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            bool shift = keyboardHeld_[static_cast<int>(KeyCode::LeftShift)] ||
                         keyboardHeld_[static_cast<int>(KeyCode::RightShift)];
            mouse_.Wheel(WindowToScreen(event.wheel.mouseX, event.wheel.mouseY, window), notches, shift);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, window); break;
        // `which` is a device index in the added event but an instance id in the removed one, so
        // AddPad and RemovePad take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED: AddPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: RemovePad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandlePadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event.caxis.which, event.caxis.axis, event.caxis.value); break;
        case SDL_SENSORUPDATE: HandleSensor(event.sensor); break;
        case SDL_WINDOWEVENT:
            // The key and touch releases may go to another window from here on, so everything held
            // is let go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            break;
        default: break;
    }
}

void SdlInputBackend::Tick(float dt) { mouse_.Tick(dt); }

void SdlInputBackend::HandleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;  // held keys are held; repeats are for text entry
    KeyCode key = KeyFromScancode(e.keysym.scancode);
    if (key == KeyCode::None) return;
    bool down = e.type == SDL_KEYDOWN;
    // Only changes of state pass. This also drops the late key-up of a key that ReleaseEverything
    // has already released.
    bool& held = keyboardHeld_[static_cast<int>(key)];
    if (held == down) return;
    held = down;
    if (down)
        Input::InjectKeyDown(key, KeySource::Keyboard);
    else
        Input::InjectKeyUp(key, KeySource::Keyboard);

    // Checks both Ctrl keys after the update above, so letting go of one while the other is held
    // does not end the second finger.
    if (IsCtrl(key)) {
        mouse_.CtrlChanged(keyboardHeld_[static_cast<int>(KeyCode::LeftControl)] ||
                           keyboardHeld_[static_cast<int>(KeyCode::RightControl)]);
    }
    // F5 and F6 stand in for shaking the device and turning it over, in addition to being injected
    // as ordinary keys.
    if (down && key == KeyCode::F5) Input::InjectShake();
    if (down && key == KeyCode::F6) Input::TurnOver();
}

void SdlInputBackend::HandleFinger(const SDL_TouchFingerEvent& e, const InputWindowInfo& w) {
    // SDL finger ids are unique only within one touch device, so the device id is part of the key.
    auto key = std::make_pair(e.touchId, e.fingerId);
    // Finger coordinates are 0..1 across the window, top-left origin.
    Vec2 p{e.x * static_cast<float>(w.drawableWidth), (1.0f - e.y) * static_cast<float>(w.drawableHeight)};
    auto it = touchFingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger that is already tracked is ignored, as are moves and ups of
        // one that is not, such as a touch canceled when focus was lost.
        if (it != touchFingers_.end()) return;
        // Ids come from the pool shared with the emulated mouse fingers, so a touch and a mouse
        // finger do not use the same one.
        int id = fingerIds_.Acquire(0);
        touchFingers_[key] = id;
        Input::InjectFingerDown(id, p);
    } else if (it != touchFingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
            Input::InjectFingerMove(it->second, p);
        } else {
            // The up is injected while the id still belongs to this finger. The entry is erased
            // last, because the id is read through it.
            Input::InjectFingerUp(it->second, p);
            fingerIds_.Release(it->second);
            touchFingers_.erase(it);
        }
    }
}

void SdlInputBackend::AddPad(int deviceIndex) {
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Warning(std::string("Input: cannot open game controller ") + std::to_string(deviceIndex) + ": " +
                     SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    // The entry may already exist without a handle, made by earlier button or stick events. It
    // then gets its handle here and keeps the state recorded so far.
    Pad& pad = pads_[id];
    if (pad.handle) {
        // Already open (SDL announces the controllers present at start-up as well): drop the
        // extra reference.
        SDL_GameControllerClose(gc);
        return;
    }
    pad.handle = gc;
    const char* name = SDL_GameControllerName(gc);
    Log::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInputBackend::RemovePad(SDL_JoystickID which) {
    auto it = pads_.find(which);
    if (it == pads_.end()) return;
    // Held buttons are released while the entry still exists: HandlePadButton looks the controller
    // up with pads_[which] and would create it again after the erase.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (it->second.buttons[b]) HandlePadButton(which, b, false);
    if (it->second.handle) SDL_GameControllerClose(it->second.handle);
    pads_.erase(it);
    // Runs after the erase, so the removed stick no longer counts. With no controller left, both
    // axes go back to 0.
    UpdateSticks();
    Log::Info("Input: game controller disconnected");
}

// Counts how many buttons hold a key, across all controllers. If two controllers hold A, the key
// goes down with the first press and comes up only with the last release.
void SdlInputBackend::PressGamepadKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    int& count = gamepadKeyCount_[static_cast<int>(key)];
    if (down) {
        if (count++ == 0) Input::InjectKeyDown(key, KeySource::Gamepad);
    } else if (count > 0) {
        if (--count == 0) Input::InjectKeyUp(key, KeySource::Gamepad);
    }
}

void SdlInputBackend::HandlePadButton(SDL_JoystickID which, int button, bool down) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    // Events may come from a controller opened before this backend existed (or made up by a
    // test): track it all the same.
    Pad& pad = pads_[which];
    // Dropping repeats keeps the counts in PressGamepadKey balanced; a down counted twice would
    // leave the key held after its up.
    if (pad.buttons[button] == down) return;
    pad.buttons[button] = down;
    PressGamepadKey(PadKey(button), down);
    PressGamepadKey(PadKeyboardTwin(button), down);
}

// Only the left stick is used; the right stick and the triggers are ignored.
void SdlInputBackend::HandlePadAxis(SDL_JoystickID which, int axis, Sint16 value) {
    Pad& pad = pads_[which];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.leftX = StickValue(value);
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.leftY = StickValue(value);
    else
        return;
    UpdateSticks();
}

void SdlInputBackend::UpdateSticks() {
    // With several controllers the one pushed furthest leads.
    float x = 0, y = 0;
    // Each axis is chosen separately by size, so x may come from one controller and y from
    // another. Between -0.8 and 0.5 the result is -0.8, and on a tie the first one found stays.
    for (auto& [id, pad] : pads_) {
        if (std::fabs(pad.leftX) > std::fabs(x)) x = pad.leftX;
        if (std::fabs(pad.leftY) > std::fabs(y)) y = pad.leftY;
    }
    Input::InjectAxis("Horizontal", x);
    Input::InjectAxis("Vertical", -y);  // SDL's stick y grows downward, ours upward
}

void SdlInputBackend::HandleSensor(const SDL_SensorEvent& e) {
    // An event can still arrive for a sensor that is no longer open; SDL then returns null.
    SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.which);
    if (!sensor) return;
    SDL_SensorType type = SDL_SensorGetType(sensor);
    Vec3 v{e.data[0], e.data[1], e.data[2]};
    if (type == SDL_SENSOR_ACCEL) {
        // SDL reports the reaction to gravity in m/s^2 (flat face up reads +9.8 on z); we report
        // the pull in g (flat face up reads -1 on z).
        Vec3 g = v * (-1.0f / SDL_STANDARD_GRAVITY);
        Input::SetAcceleration(g);
        // Each reading moves the estimate a tenth of the way, so a short jolt hardly turns it:
        // from -1 on z, a single reading of 0 gives -0.9.
        lowPassGravity_ = Vec3::Lerp(lowPassGravity_, g, kGravityLowPass);
        float len = lowPassGravity_.Length();
        // The direction is scaled to length 1. A vector close to zero has no clear direction and
        // would mean dividing by almost nothing, so the last one sent stays.
        if (len > 1e-4f) Input::SetGyroGravity(lowPassGravity_ * (1.0f / len));
    } else if (type == SDL_SENSOR_GYRO) {
        Input::SetGyroRotationRate(v);
    }
}

// Releases keys, mouse fingers and touches. Controller buttons and sticks are left as they are.
void SdlInputBackend::ReleaseEverything() {
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) {
        if (!keyboardHeld_[k]) continue;
        // With the flag cleared, a key-up that arrives later is ignored and the next key-down
        // counts as a new press.
        keyboardHeld_[k] = false;
        Input::InjectKeyUp(static_cast<KeyCode>(k), KeySource::Keyboard);
    }
    mouse_.CancelAll();
    for (auto& [key, id] : touchFingers_) {
        // Touches are canceled, not lifted, so that losing focus is not reported as an ordinary
        // finger up.
        Input::InjectFingerCancel(id);
        fingerIds_.Release(id);
    }
    // Cleared after the loop, because erasing entries inside it would invalidate the iteration.
    touchFingers_.clear();
}

}  // namespace Torvane::Engine
