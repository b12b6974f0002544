#pragma once
// Tweens of node transforms and of any value behind a getter and a setter. Each factory starts
// the tween at once on the running engine's TweenService (its first step is the next Tweens
// stage) and returns its handle. Durations and delays in seconds, positions in world units,
// angles in degrees; the default easing is out-quad.
//
// The target (the node, or the object passed to the generic forms) owns the tween: destroying it
// kills the tween, and Tween::Kill(target) stops it. A tween asked for on a missing or dying
// target logs a warning and does nothing. Setters are called only while the target is alive;
// a generic tween whose setter reaches another object must name that object (or its owner) as
// its target.
//
// Pausing by kill and restart: Continued() gives a tween that runs from the current value to the
// same end in the time that was left (or in a time the caller computes from Elapsed() and
// Duration()), so an object stopped half way resumes at the same pace.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenHandle.h"

namespace Torvane::Engine {

class Node;

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Shortest = 0,  // the shortest way round (at most 180 degrees)
    Exact = 1,     // from the start angle straight to the given number (720: two turns)
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
    using TweenHandle<Tween>::Kill;

    // --- Node transforms (the node is the target) ---
    static Tween Move(Node* node, Vec3 worldPosition, float seconds);
    static Tween Move(Node* node, Vec2 worldPosition, float seconds);  // keeps z
    static Tween MoveX(Node* node, float worldX, float seconds);
    static Tween MoveY(Node* node, float worldY, float seconds);
    static Tween LocalMove(Node* node, Vec3 localPosition, float seconds);
    static Tween LocalMoveX(Node* node, float localX, float seconds);
    static Tween LocalMoveY(Node* node, float localY, float seconds);
    static Tween Rotate(Node* node, float worldDegrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Node* node, float localDegrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Node* node, Vec3 localScale, float seconds);
    static Tween Scale(Node* node, float uniformScale, float seconds);  // x and y; z kept

    // A callback after `seconds` (a tween with nothing to move); `target` owns it as above.
    static Tween DelayedCall(float seconds, std::function<void()> callback, const Object* target = nullptr);

    // --- By target ---
    // Kills every tween on `target` (with `complete`, top-level ones first jump to their end).
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
    static void KillAll();

    // The end is read relative to the start value (floats and vectors).
    Tween& SetRelative(bool relative = true);

    // The pause rule: kills this tween and returns a new one of the same target, value, end,
    // easing and callbacks that starts from the current value and lasts `seconds`, by default
    // the time this one had left in its current loop (any remaining delay is kept). Works on a
    // tween already killed. An empty handle for a sequence or a dead target.
    Tween Continued(float seconds = -1) const;

    // Registers a tween core on the running engine (used by the factories and by other modules'
    // one-line helpers). A core whose target is missing or dying is killed with a log line.
    static Tween Start(std::shared_ptr<TweenBase> core, const Object* target, const char* what);
};

// Generic tweens of a value behind a getter and a setter, owned by `target` (may be null).
Tween TweenFloat(const Object* target, std::function<float()> get, std::function<void(const float&)> set, float to,
                 float seconds);
Tween TweenVec2(const Object* target, std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 to,
                float seconds);
Tween TweenVec3(const Object* target, std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 to,
                float seconds);
Tween TweenColor(const Object* target, std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                 float seconds);
// The alpha of a colour behind a getter and setter pair (fades); the other channels stay as the
// getter reports them at each step.
Tween TweenAlpha(const Object* target, std::function<Color()> get, std::function<void(const Color&)> set, float alpha,
                 float seconds);

}  // namespace Torvane::Engine
