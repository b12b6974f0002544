/*
 * Keeps the input state in one static State and rebuilds its per-frame part in BeginFrame. The
 * Inject functions for keys, axes and fingers only queue, while the sensor setters write their
 * levels directly. BeginFrame resolves keys before axes, because an axis reads the held flags that
 * the key pass has just computed; touches and the shake follow. The queries then read the results
 * without changing them, so answers about keys, axes and touches stay the same until the next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/input/TouchTracker.h"

namespace Torvane::Engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
// A shake alternates at this rate (a brisk shake of the hand).
constexpr float kShakeHz = 8.0f;
// Rotation rate that goes with a shake, rad/s at the peak.
constexpr float kShakeTurnRate = 4.0f;

// One key's state. Live ownership is in sources; down, up and held are the snapshot that the
// queries report, and held can outlast sources by one frame after a quick tap.
struct KeyState {
    unsigned sources = 0;           // bit per KeySource holding the key
    bool down = false;              // this frame
    bool up = false;                // this frame
    bool releaseNextFrame = false;  // pressed and released within one frame
    bool held = false;              // as reported this frame
};

struct KeyEvent {
    KeyCode key;
    KeySource source;
    bool down;
};

struct Axis {
    std::vector<KeyCode> positive, negative;
    float stick = 0;     // dead-zoned
    float keysRaw = 0;   // -1, 0, 1
    float smoothed = 0;  // keys, smoothed
};

struct State {
    std::array<KeyState, kKeyCount> keys{};
    std::vector<KeyEvent> keyEvents;
    std::vector<std::pair<std::string, float>> axisEvents;
    std::map<std::string, Axis, std::less<>> axes;
    TouchTracker touches;

    Vec3 acceleration = Input::kRestGravity;
    Vec3 gyroGravity = Input::kRestGravity;
    Vec3 gyroRate;
    bool gyroEnabled = false;

    float shakeSeconds = 0, shakePeak = 0, shakeElapsed = 0;
    bool shakeActive = false;
    Vec3 shakeAccel, shakeRate;

    State() { DefineAxes(); }
    void DefineAxes() {
        axes.clear();
        axes["Horizontal"] = Axis{{KeyCode::RightArrow, KeyCode::D, KeyCode::DPadRight},
                                  {KeyCode::LeftArrow, KeyCode::A, KeyCode::DPadLeft}};
        axes["Vertical"] = Axis{{KeyCode::UpArrow, KeyCode::W, KeyCode::DPadUp},
                                {KeyCode::DownArrow, KeyCode::S, KeyCode::DPadDown}};
    }
};

State& S() {
    static State s;
    return s;
}

// Rejects None (0) as well as Count and beyond, so a key that passes can index the keys array
// directly.
bool ValidKey(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeyCount;
}

const KeyState* Key(KeyCode key) { return ValidKey(key) ? &S().keys[static_cast<int>(key)] : nullptr; }

// Rescales what lies beyond the dead zone so the output starts from 0 there without a jump. With a
// dead zone of 0.19, an input of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -0.595 gives -0.5.
float DeadZone(float v) {
    v = Clamp(v, -1.0f, 1.0f);
    float m = std::fabs(v);
    if (m < Input::kStickDeadZone) return 0;
    return std::copysign((m - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone), v);
}

// Lands exactly on the target once it is within one step, so a value never overshoots or
// oscillates around it.
float MoveToward(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

// Folds the queued events into per-frame flags. For a tap queued as press and release together,
// the first frame reports down and held, and the second reports up with held false.
void ApplyKeyEvents(State& s) {
    for (auto& k : s.keys) {
        k.down = k.up = false;
        // A release put off by the previous frame is reported now, before new events, so a fresh
        // press in this batch counts as a new one.
        if (k.releaseNextFrame) {
            k.releaseNextFrame = false;
            k.up = true;
        }
    }
    for (const KeyEvent& e : s.keyEvents) {
        KeyState& k = s.keys[static_cast<int>(e.key)];
        unsigned bit = 1u << static_cast<int>(e.source);
        if (e.down) {
            // The flag can only be set here by a release earlier in this same batch, since the
            // loop above cleared the old ones. Press, release, press in one batch therefore gives
            // a single down and leaves the key held.
            bool wasHeld = k.sources != 0 || k.releaseNextFrame;
            k.sources |= bit;
            k.releaseNextFrame = false;
            if (!wasHeld) k.down = true;
        } else {
            // A release from a source that does not hold the key changes nothing, so a stray or
            // repeated one cannot produce a false up.
            if (!(k.sources & bit)) continue;
            k.sources &= ~bit;
            // The key is let go only when its last source releases it. If it also went down in
            // this frame, the up waits for the next one.
            if (k.sources == 0) {
                if (k.down)
                    k.releaseNextFrame = true;
                else
                    k.up = true;
            }
        }
    }
    s.keyEvents.clear();
    for (auto& k : s.keys) k.held = k.sources != 0 || k.releaseNextFrame;
}

bool AnyHeld(const State& s, const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys)
        if (s.keys[static_cast<int>(k)].held) return true;
    return false;
}

void UpdateAxes(State& s, float dt) {
    // Events run in queue order, so the last value for a name wins. An unknown name creates an
    // axis with no keys, driven by the stick alone.
    for (auto& [name, value] : s.axisEvents) s.axes[name].stick = DeadZone(value);
    s.axisEvents.clear();
    for (auto& [name, a] : s.axes) {
        // Opposite directions held together cancel to 0, and the axis then drifts back to rest.
        a.keysRaw = (AnyHeld(s, a.positive) ? 1.0f : 0.0f) - (AnyHeld(s, a.negative) ? 1.0f : 0.0f);
        if (a.keysRaw != 0) {
            // Example: at 0.8 with the opposite key held and dt 0.1, the value drops to 0 and then
            // moves 3 * 0.1, ending the frame at -0.3.
            if (a.smoothed * a.keysRaw < 0) a.smoothed = 0;  // snap on reversal
            a.smoothed = MoveToward(a.smoothed, a.keysRaw, Input::kAxisSensitivity * dt);
        } else {
            a.smoothed = MoveToward(a.smoothed, 0, Input::kAxisGravity * dt);
        }
    }
}

void UpdateShake(State& s, float dt) {
    // Cleared before the early returns, so the last push does not linger in the readings once the
    // shake has ended.
    s.shakeAccel = {};
    s.shakeRate = {};
    if (!s.shakeActive) return;
    if (s.shakeElapsed >= s.shakeSeconds) {
        s.shakeActive = false;
        return;
    }
    // A square wave: every reading is a strong one, first pushing toward +x.
    float sign = (static_cast<int>(std::floor(s.shakeElapsed * kShakeHz * 2.0f)) % 2 == 0) ? 1.0f : -1.0f;
    s.shakeAccel = {sign * s.shakePeak, sign * s.shakePeak * 0.5f, 0.0f};
    s.shakeRate = {0.0f, 0.0f, sign * kShakeTurnRate};
    // Time advances after the reading is taken, so the first frame uses elapsed 0 and pushes
    // positive. The sign flips every 1/16 s: at 0.1 s, floor(0.1 * 16) is 1, which is odd and so
    // negative.
    s.shakeElapsed += dt;
}

Vec3 TurnedOver(Vec3 v) { return {-v.x, -v.y, v.z}; }

}  // namespace

const char* KeyCodeName(KeyCode key) {
    // clang-format off
    static const char* const names[] = {
        "None", "Space", "Tab", "Escape", "Return", "Backspace",
        "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
        "A", "D", "W", "S",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "LeftControl", "RightControl", "LeftShift", "RightShift",
        "E",
        "GamepadA", "GamepadB", "GamepadX", "GamepadY", "GamepadBack", "GamepadStart",
        "GamepadLeftShoulder", "GamepadRightShoulder",
        "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    };
    // clang-format on
    static_assert(sizeof(names) / sizeof(names[0]) == kKeyCount, "a name for every key");
    int k = static_cast<int>(key);
    return k >= 0 && k < kKeyCount ? names[k] : "None";
}

KeyCode GamepadKeyboardTwin(KeyCode button) {
    switch (button) {
        case KeyCode::GamepadA: return KeyCode::Space;
        case KeyCode::GamepadX: return KeyCode::E;
        case KeyCode::GamepadBack:
        case KeyCode::GamepadStart: return KeyCode::Escape;
        case KeyCode::GamepadLeftShoulder:
        case KeyCode::GamepadRightShoulder: return KeyCode::Tab;
        default: return KeyCode::None;
    }
}

KeyCode KeyCodeFromName(std::string_view name) {
    // Starts after None, since the text "None" falls through to the same result as unknown text.
    for (int k = 1; k < kKeyCount; ++k)
        if (name == KeyCodeName(static_cast<KeyCode>(k))) return static_cast<KeyCode>(k);
    return KeyCode::None;
}

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "Began";
}

bool Input::GetKeyDown(KeyCode key) {
    auto* k = Key(key);
    return k && k->down;
}
bool Input::GetKey(KeyCode key) {
    auto* k = Key(key);
    return k && k->held;
}
bool Input::GetKeyUp(KeyCode key) {
    auto* k = Key(key);
    return k && k->up;
}
bool Input::AnyKeyDown() {
    for (const auto& k : S().keys)
        if (k.down) return true;
    return false;
}

float Input::GetAxis(const std::string& name) {
    auto& axes = S().axes;
    auto it = axes.find(name);
    if (it == axes.end()) return 0;
    const Axis& a = it->second;
    // On equal magnitudes the keys win. A stick at 0.5 against keys at -0.7 reads -0.7; the two
    // are never added.
    return std::fabs(a.stick) > std::fabs(a.smoothed) ? a.stick : a.smoothed;
}

float Input::GetAxisRaw(const std::string& name) {
    auto& axes = S().axes;
    auto it = axes.find(name);
    if (it == axes.end()) return 0;
    const Axis& a = it->second;
    return std::fabs(a.stick) > std::fabs(a.keysRaw) ? a.stick : a.keysRaw;
}

int Input::TouchCount() { return static_cast<int>(S().touches.Touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches.Touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::Touches() { return S().touches.Touches(); }
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : S().touches.Touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Vec3 Input::Acceleration() { return S().acceleration + S().shakeAccel; }
Vec3 Input::GyroGravity() { return S().gyroEnabled ? S().gyroGravity : Vec3{}; }
// The rate is stored even while the gyroscope is disabled, so enabling it shows the last value set
// at once.
Vec3 Input::GyroRotationRate() { return S().gyroEnabled ? S().gyroRate + S().shakeRate : Vec3{}; }
bool Input::GyroEnabled() { return S().gyroEnabled; }
void Input::SetGyroEnabled(bool enabled) { S().gyroEnabled = enabled; }

void Input::InjectKeyDown(KeyCode key, KeySource source) {
    // Invalid keys are dropped before queueing, because ApplyKeyEvents indexes the array without a
    // check of its own.
    if (ValidKey(key)) S().keyEvents.push_back({key, source, true});
}
void Input::InjectKeyUp(KeyCode key, KeySource source) {
    if (ValidKey(key)) S().keyEvents.push_back({key, source, false});
}
void Input::InjectFingerDown(int fingerId, Vec2 p) { S().touches.Queue(TouchTracker::EventKind::Down, fingerId, p); }
void Input::InjectFingerMove(int fingerId, Vec2 p) { S().touches.Queue(TouchTracker::EventKind::Move, fingerId, p); }
void Input::InjectFingerUp(int fingerId, Vec2 p) { S().touches.Queue(TouchTracker::EventKind::Up, fingerId, p); }
void Input::InjectFingerCancel(int fingerId) { S().touches.Queue(TouchTracker::EventKind::Cancel, fingerId, {}); }
void Input::InjectAxis(const std::string& name, float rawValue) {
    // NaN or infinity counts as a centred stick, which keeps it out of the stored axis value.
    if (!std::isfinite(rawValue)) rawValue = 0;
    S().axisEvents.emplace_back(name, rawValue);
}
void Input::SetAcceleration(Vec3 g) { S().acceleration = g; }
void Input::SetGyroGravity(Vec3 g) { S().gyroGravity = g; }
void Input::SetGyroRotationRate(Vec3 r) { S().gyroRate = r; }

// Restarts any shake in progress instead of adding to it. A duration of zero or less stops the
// shake, and the current push is cleared at the next BeginFrame.
void Input::InjectShake(float seconds, float peakG) {
    State& s = S();
    s.shakeActive = seconds > 0;
    s.shakeSeconds = seconds;
    s.shakePeak = peakG;
    s.shakeElapsed = 0;
}
bool Input::Shaking() { return S().shakeActive; }

void Input::TurnOver() {
    State& s = S();
    s.acceleration = TurnedOver(s.acceleration);
    s.gyroGravity = TurnedOver(s.gyroGravity);
}

void Input::Reset() {
    State& s = S();
    // The new State defines the two built-in axes again, drops those added by injection and leaves
    // the gyroscope disabled.
    s = State{};
}

void Input::BeginFrame(float deltaSeconds) {
    State& s = S();
    // The negated comparison also catches NaN, which would otherwise stick in the smoothed axes
    // and the shake clock. Such a frame still applies its events but advances no time.
    if (!(deltaSeconds >= 0) || !std::isfinite(deltaSeconds)) deltaSeconds = 0;
    ApplyKeyEvents(s);
    UpdateAxes(s, deltaSeconds);
    s.touches.BeginFrame();
    UpdateShake(s, deltaSeconds);
}

}  // namespace Torvane::Engine
