#pragma once
// The mouse as fingers on a desktop, where there is no touch screen.
//
//   Left button drag          finger 0 follows the cursor.
//   Ctrl + left button drag   a second finger appears 2 x kHalfSpan to the left of the cursor and
//                             mirrors the cursor about the midpoint between them (the pivot, fixed
//                             for the gesture): drag away from / toward the pivot to pinch out /
//                             in, circle around it to twist. Pressing Ctrl during a plain drag adds
//                             the finger the same way; releasing Ctrl lifts it and the drag goes on
//                             with finger 0 alone.
//   Mouse wheel               pinch about the cursor: two fingers go down kHalfSpan either side of
//                             it, then each notch away from the user spreads them by kWheelStep
//                             (toward the user: closes them); they lift kWheelIdleSeconds after the
//                             last notch, or when a button is pressed.
//   Shift + mouse wheel       twist about the cursor by kTwistStepDegrees a notch (away from the
//                             user: counter-clockwise).
//
// Positions are drawable pixels, bottom-left origin; spans are window points times the pixel
// scale so gestures feel the same on high-DPI screens. Finger ids come from the shared pool.
// Everything goes out through Input::InjectFinger*.
#include "engine/core/Math.h"
#include "engine/input/FingerIdPool.h"

namespace Torvane::Engine {

class MouseTouchEmulator {
public:
    static constexpr float kHalfSpan = 40.0f;  // window points
    static constexpr float kWheelStep = 1.1f;  // spread factor per notch
    static constexpr float kTwistStepDegrees = 10.0f;
    static constexpr float kWheelIdleSeconds = 0.4f;

    explicit MouseTouchEmulator(FingerIdPool& pool) : pool_(pool) {}

    void SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1.0f; }

    void ButtonDown(Vec2 p, bool ctrlHeld);
    void ButtonUp(Vec2 p);
    void Motion(Vec2 p);
    void CtrlChanged(bool held);
    // `notches` > 0: away from the user. `twist`: Shift was held.
    void Wheel(Vec2 cursor, float notches, bool twist);
    // Once a frame before the input state is built; `dt` in seconds.
    void Tick(float dt);
    // Focus lost: every emulated finger is canceled.
    void CancelAll();

    bool MouseDown() const { return mouseFinger_ >= 0; }
    bool MirrorActive() const { return mirrorFinger_ >= 0; }
    bool WheelActive() const { return wheelFingers_[0] >= 0; }
    int MouseFingerId() const { return mouseFinger_; }
    int MirrorFingerId() const { return mirrorFinger_; }

private:
    float HalfSpan() const { return kHalfSpan * pixelScale_; }
    void StartMirror(Vec2 cursor);
    void EndMirror();
    void EndWheel();
    Vec2 MirrorOf(Vec2 p) const { return pivot_ * 2.0f - p; }

    FingerIdPool& pool_;
    float pixelScale_ = 1.0f;
    Vec2 cursor_;
    int mouseFinger_ = -1;
    int mirrorFinger_ = -1;
    Vec2 pivot_;
    Vec2 mirrorPos_;

    int wheelFingers_[2] = {-1, -1};
    Vec2 wheelCenter_;
    Vec2 wheelHalf_;       // from the centre to the second finger
    int wheelAge_ = 0;     // ticks since the fingers were put down
    float wheelIdle_ = 0;  // seconds since the last notch
    float pendingSpread_ = 1.0f;
    float pendingTurnDegrees_ = 0;
};

}  // namespace Torvane::Engine
