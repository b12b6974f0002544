/*
 * Turns mouse input into finger events: the button drives one finger, ctrl adds a second one
 * placed by MirrorOf, and the wheel plays a two-finger pinch or twist. Ids come from pool_, and a
 * finger that is not down has id -1. Drag and wheel gesture exclude each other. Wheel only
 * collects the change, and Tick, meant to run once a frame, turns it into moves and lifts the
 * fingers after a pause.
 */
#include "engine/input/MouseTouchEmulator.h"

#include <cmath>

#include "engine/input/Input.h"

namespace Torvane::Engine {

void MouseTouchEmulator::ButtonDown(Vec2 p, bool ctrlHeld) {
    cursor_ = p;
    // Ending the wheel gesture first returns its ids to the pool, so the mouse finger can get the
    // low one.
    if (WheelActive()) EndWheel();
    if (MouseDown()) return;
    mouseFinger_ = pool_.Acquire(0);
    Input::InjectFingerDown(mouseFinger_, p);
    if (ctrlHeld) StartMirror(p);
}

void MouseTouchEmulator::ButtonUp(Vec2 p) {
    cursor_ = p;
    if (!MouseDown()) return;
    if (MirrorActive()) {
        mirrorPos_ = MirrorOf(p);
        EndMirror();
    }
    Input::InjectFingerUp(mouseFinger_, p);
    pool_.Release(mouseFinger_);
    mouseFinger_ = -1;
}

void MouseTouchEmulator::Motion(Vec2 p) {
    cursor_ = p;
    if (!MouseDown()) return;
    Input::InjectFingerMove(mouseFinger_, p);
    if (MirrorActive()) {
        mirrorPos_ = MirrorOf(p);
        Input::InjectFingerMove(mirrorFinger_, mirrorPos_);
    }
}

void MouseTouchEmulator::CtrlChanged(bool held) {
    if (held && MouseDown() && !MirrorActive())
        StartMirror(cursor_);
    else if (!held && MirrorActive())
        EndMirror();
}

void MouseTouchEmulator::StartMirror(Vec2 cursor) {
    // The pivot is set once as the mirror starts, half a span left of the cursor; later motion
    // updates only mirrorPos_.
    pivot_ = cursor - Vec2{HalfSpan(), 0};
    mirrorPos_ = MirrorOf(cursor);
    mirrorFinger_ = pool_.Acquire(1);
    Input::InjectFingerDown(mirrorFinger_, mirrorPos_);
}

void MouseTouchEmulator::EndMirror() {
    Input::InjectFingerUp(mirrorFinger_, mirrorPos_);
    pool_.Release(mirrorFinger_);
    mirrorFinger_ = -1;
}

void MouseTouchEmulator::Wheel(Vec2 cursor, float notches, bool twist) {
    cursor_ = cursor;
    // A wheel turned during a drag would fight the drag's fingers.
    if (MouseDown() || notches == 0 || !std::isfinite(notches)) return;
    if (!WheelActive()) {
        wheelCenter_ = cursor;
        wheelHalf_ = {HalfSpan(), 0};
        wheelAge_ = 0;
        pendingSpread_ = 1.0f;
        pendingTurnDegrees_ = 0;
        wheelFingers_[0] = pool_.Acquire(0);
        wheelFingers_[1] = pool_.Acquire(1);
        Input::InjectFingerDown(wheelFingers_[0], wheelCenter_ - wheelHalf_);
        Input::InjectFingerDown(wheelFingers_[1], wheelCenter_ + wheelHalf_);
    }
    // Each notch restarts the idle time, so steady scrolling continues one gesture.
    wheelIdle_ = 0;
    if (twist)
        pendingTurnDegrees_ += notches * kTwistStepDegrees;
    else
        pendingSpread_ *= std::pow(kWheelStep, notches);
}

void MouseTouchEmulator::Tick(float dt) {
    if (!WheelActive()) return;
    // The first tick comes before the frame in which the fingers show Began.
    if (++wheelAge_ == 1) return;
    if (wheelAge_ == 2) {
        // The fingers showed Began last frame. A gesture reader takes its first two-finger move
        // as the reference, so a first small move lets the first notch already count.
        wheelHalf_ = wheelHalf_ * ((wheelHalf_.Length() + 1.0f) / wheelHalf_.Length());
    } else if (pendingSpread_ != 1.0f || pendingTurnDegrees_ != 0) {
        float r = pendingTurnDegrees_ * kDeg2Rad;
        float c = std::cos(r), s = std::sin(r);
        Vec2 h = wheelHalf_ * pendingSpread_;
        // Never let the fingers meet: a zero distance has no direction and divides pinch ratios.
        if (h.Length() < 2.0f) h = h.Normalized() * 2.0f;
        // Rotates the half span about the centre. With y up, a positive angle turns
        // counterclockwise: (100, 0) turned by 90 degrees becomes (0, 100).
        wheelHalf_ = {h.x * c - h.y * s, h.x * s + h.y * c};
        pendingSpread_ = 1.0f;
        pendingTurnDegrees_ = 0;
    } else {
        // Idle time grows only in ticks with nothing pending. The return below skips the moves,
        // since EndWheel may just have set the ids to -1.
        wheelIdle_ += dt;
        if (wheelIdle_ >= kWheelIdleSeconds) EndWheel();
        return;
    }
    Input::InjectFingerMove(wheelFingers_[0], wheelCenter_ - wheelHalf_);
    Input::InjectFingerMove(wheelFingers_[1], wheelCenter_ + wheelHalf_);
}

void MouseTouchEmulator::EndWheel() {
    Input::InjectFingerUp(wheelFingers_[0], wheelCenter_ - wheelHalf_);
    Input::InjectFingerUp(wheelFingers_[1], wheelCenter_ + wheelHalf_);
    pool_.Release(wheelFingers_[0]);
    pool_.Release(wheelFingers_[1]);
    wheelFingers_[0] = wheelFingers_[1] = -1;
}

// Cancels whichever fingers are down instead of lifting them. Leftover wheel values need no reset,
// as Wheel sets them again when it opens a gesture.
void MouseTouchEmulator::CancelAll() {
    for (int* id : {&mouseFinger_, &mirrorFinger_, &wheelFingers_[0], &wheelFingers_[1]}) {
        if (*id < 0) continue;
        Input::InjectFingerCancel(*id);
        pool_.Release(*id);
        *id = -1;
    }
}

}  // namespace Torvane::Engine
