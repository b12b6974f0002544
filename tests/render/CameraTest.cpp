/*
 * Checks the camera's conversions between world, screen, viewport and draw target, the choice of
 * the main camera, and the size CameraFit picks. Each test sets the static screen size, builds its
 * own engine and compares the results with values worked out by hand. ScreenGuard puts the screen
 * size back, because it outlives the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFit.h"
#include "engine/render/Screen.h"

using namespace Torvane::Engine;

namespace {

// As a destructor it also runs when a failed assertion leaves the test early.
struct ScreenGuard {
    ~ScreenGuard() { Screen::SetSize(1920, 1080); }
};

struct Aspect {
    int w, h;
};
// GoogleTest finds this by argument lookup and prints "1024x768" for a failing parameter instead
// of raw bytes.
void PrintTo(const Aspect& a, std::ostream* os) { *os << a.w << "x" << a.h; }

class CameraAspects : public ::testing::TestWithParam<Aspect> {};

}  // namespace

TEST_P(CameraAspects, ScreenWorldRoundTripsAndEdgesMatchTheSize) {
    ScreenGuard g;
    Screen::SetSize(GetParam().w, GetParam().h);
    Engine engine;
    Node* n = engine.GetScene().CreateNode("Cam");
    n->SetPosition(Vec3{1.5f, -2.0f, -10});
    auto* cam = n->AddComponent<Camera>();
    cam->SetOrthographicSize(5.4f);

    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // The screen's top edge is half the orthographic size above the centre; the right edge
    // follows the aspect.
    Vec2 top = cam->ScreenToWorldPoint({w * 0.5f, h});
    EXPECT_NEAR(top.x, 1.5f, 1e-4f);
    EXPECT_NEAR(top.y, -2.0f + 5.4f, 1e-4f);
    Vec2 right = cam->ScreenToWorldPoint({w, h * 0.5f});
    // At 1920 x 1080 this is 5.4 * 16 / 9 = 9.6 units to the right of the centre, and in portrait,
    // 1080 x 1920, only 3.04.
    EXPECT_NEAR(right.x - 1.5f, 5.4f * w / h, 1e-3f);
    EXPECT_NEAR(cam->HalfWidth(), 5.4f * w / h, 1e-4f);
    Vec2 origin = cam->ScreenToWorldPoint({0, 0});  // bottom-left pixel corner
    EXPECT_NEAR(origin.y, -2.0f - 5.4f, 1e-4f);

    // Two corners, a fractional pixel and an inner point. On the 1 x 1 screen the third is (13.25,
    // -6), outside the screen, and must survive the round trip as well.
    for (Vec2 s : {Vec2{0, 0}, Vec2{w, h}, Vec2{13.25f, h - 7}, Vec2{w * 0.3f, h * 0.9f}}) {
        Vec2 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
    }
    // The draw matrix agrees with the screen conversion, flipped to a top-left origin.
    Affine2 m = cam->WorldToTargetMatrix();
    // Screen y grows upwards and target y downwards, so the two add up to the height.
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, 4}, Vec2{-7.5f, 1}}) {
        Vec2 s = cam->WorldToScreenPoint(p), t = m.Apply(p);
        EXPECT_NEAR(t.x, s.x, 1e-2f);
        EXPECT_NEAR(t.y, h - s.y, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Render, CameraAspects,
                         ::testing::Values(Aspect{1920, 1080}, Aspect{1024, 768}, Aspect{2560, 1080}, Aspect{1080, 1920},
                                           Aspect{1, 1}));

TEST(Camera, ViewportMapsIntoItsRectangle) {
    ScreenGuard g;
    Screen::SetSize(1000, 500);
    Engine engine;
    auto* cam = engine.GetScene().CreateNode("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 2;
    cam->viewportPosition = {0.5f, 0};
    cam->viewportSize = {0.5f, 1};  // right half: 500 x 500 pixels
    EXPECT_NEAR(cam->Aspect(), 1.0f, 1e-6f);
    // The world origin is at the middle of the viewport: 500 + 250 = 750 across and 250 up.
    Vec2 c = cam->WorldToScreenPoint({0, 0});
    EXPECT_NEAR(c.x, 750, 1e-3f);
    EXPECT_NEAR(c.y, 250, 1e-3f);
    EXPECT_TRUE(cam->ContainsScreenPoint({750, 10}));
    EXPECT_FALSE(cam->ContainsScreenPoint({100, 10}));
    // With size 2 and aspect 1 the view reaches 2 units each way, so (2, 2) is its top right
    // corner, which is (1, 1) in viewport terms.
    Vec2 v = cam->WorldToViewportPoint({2, 2});
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 1, 1e-5f);
}

TEST(Camera, DegenerateSizesDoNotDivideByZero) {
    ScreenGuard g;
    Screen::SetSize(0, -5);  // taken as 1 x 1
    EXPECT_EQ(Screen::Width(), 1);
    Engine engine;
    auto* cam = engine.GetScene().CreateNode("Cam")->AddComponent<Camera>();
    // Size and viewport are both zero here, which would otherwise be divisors in the conversion.
    cam->orthographicSize = 0;
    cam->viewportSize = {0, 0};
    Vec2 p = cam->ScreenToWorldPoint({3, 3});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Camera, MainIsTheActiveCameraOfLowestDepth) {
    Engine engine;
    auto* a = engine.GetScene().CreateNode("A")->AddComponent<Camera>();
    auto* b = engine.GetScene().CreateNode("B")->AddComponent<Camera>();
    a->depth = 2;
    b->depth = 1;
    EXPECT_EQ(Camera::Main(), b);
    // An inactive node takes its camera out of the choice, and the next lowest depth takes over.
    b->GetNode()->SetActive(false);
    EXPECT_EQ(Camera::Main(), a);
}

TEST(Camera, FitShowsTheWholeContentOnAnyAspect) {
    // 16:9 shows 10.8 units of height; 4:3 must widen to the 19.2 units of width; 21:9 keeps the
    // height and shows more width.
    EXPECT_NEAR(CameraFit::SizeFor({19.2f, 10.8f}, 16.0f / 9.0f), 5.4f, 1e-5f);
    // 19.2 / (4 / 3) = 14.4 units of height are needed to fit the width, and half of that is 7.2.
    EXPECT_NEAR(CameraFit::SizeFor({19.2f, 10.8f}, 4.0f / 3.0f), 7.2f, 1e-5f);
    // The width alone would need just 19.2 / (21 / 9) = 8.23 units of height, less than 10.8, so
    // the height decides.
    EXPECT_NEAR(CameraFit::SizeFor({19.2f, 10.8f}, 21.0f / 9.0f), 5.4f, 1e-5f);
    // A banner below the field adds its height to what must show.
    EXPECT_NEAR(CameraFit::SizeFor({19.2f, 10.8f + 1.5f}, 16.0f / 9.0f), 6.15f, 1e-5f);

    ScreenGuard g;
    Screen::SetSize(1024, 768);
    Engine engine;
    Node* n = engine.GetScene().CreateNode("Cam");
    auto* cam = n->AddComponent<Camera>();
    n->AddComponent<CameraFit>();
    // The fit is applied as the frame runs. On the 4:3 screen it gives 7.2, and 7.2 * 4 / 3 = 9.6
    // is half the content's width.
    engine.Frame(1.0 / 120.0);
    EXPECT_NEAR(cam->HalfWidth(), 9.6f, 1e-4f);
}
