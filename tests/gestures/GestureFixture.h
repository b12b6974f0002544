#pragma once
// A running level with real input and pointer events: fingers are injected at world points, go
// through Input, the event system and the world picker, and reach the gesture receivers of the
// objects under them. Frames are the exact 1/120 s step.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/obstacles/TouchObsEvent.h"
#include "tests/obstacles/ObsFixture.h"

namespace Torvane::Test {

// Counts every callback it is given.
class ProbeTouchEvent : public Game::TouchObsEvent {
public:
    int downs = 0, ups = 0, drags = 0, swipes = 0, clicks = 0, longs = 0, zooms = 0, inits = 0, rotates = 0, dumps = 0;
    Engine::Vec3 lastScale{};
    void OnPointerDownCallback() override { ++downs; }
    void OnPointerUpCallback() override { ++ups; }
    void OnDragCallback() override { ++drags; }
    void OnSwipeCallback() override { ++swipes; }
    void OnMoreClickCallback() override { ++clicks; }
    void OnLongClickCallback() override { ++longs; }
    void OnZoomCallback(bool isInit, Engine::Vec3 s) override {
        ++(isInit ? inits : zooms);
        lastScale = s;
    }
    void OnRotateCallback(Engine::Vec3) override { ++rotates; }
    void OnDumpCallback() override { ++dumps; }
};

class GestureFixture : public ObsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A level without characters in the way, and a touchable box `size` at `pos` with a probe of
    // `type`; `setup` adjusts the probe's settings before it is attached.
    std::shared_ptr<ProbeTouchEvent> MakeTouchable(Game::TouchType type, Engine::Vec2 pos = {0, 0},
                                                   Engine::Vec2 size = {1, 1},
                                                   const std::function<void(ProbeTouchEvent&)>& setup = {});

    Engine::Vec2 ToScreen(Engine::Vec2 world) const;
    // Each takes effect in the next frame; the helpers step that frame.
    void Down(int finger, Engine::Vec2 world);
    void Move(int finger, Engine::Vec2 world);
    void Up(int finger, Engine::Vec2 world);
    void DownScreen(int finger, Engine::Vec2 screen);
    void MoveScreen(int finger, Engine::Vec2 screen);
    void UpScreen(int finger, Engine::Vec2 screen);
    // A press held `seconds` (rounded to frames) then lifted, at one point.
    void Tap(Engine::Vec2 world, double seconds = 0.1, int finger = 0);

    Engine::Node* touchable = nullptr;
};

}  // namespace Torvane::Test
