/*
 * Renders small scenes without looking at pixels: a frame is run and the resulting draw list is
 * read back. Sprites overlap at the origin and are told apart by their red value, so the list of
 * reds shows both which sprites were drawn and in what order. The same list serves to check
 * placement, several cameras and the overlay passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace Torvane::Engine;

namespace {

// Each sprite is a unit square of one colour; the order of colours in the draw list is the
// draw order.
struct DrawOrder : ::testing::Test {
    // Must stay declared before the render service, which is installed on it while the members are
    // initialised.
    Engine engine;
    RenderService& render = RenderService::Install(engine);
    Camera* camera = nullptr;

    DrawOrder() {
        Screen::SetSize(400, 200);
        Node* cam = engine.GetScene().CreateNode("Camera");
        cam->SetPosition(Vec3{0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // 10 units of height on 200 pixels make 20 pixels a unit, and the view is 20 units wide.
        camera->orthographicSize = 5;
    }
    // The screen size is static, so the next test would otherwise start with 400 x 200.
    ~DrawOrder() override { Screen::SetSize(1920, 1080); }

    // Each sprite in a test needs its own red, as that is all Drawn reports of it. The other
    // colour channels stay 0.
    SpriteRenderer* Sprite(const std::string& name, float red, int layer, int order, float z = 0) {
        Node* n = engine.GetScene().CreateNode(name);
        n->SetPosition(Vec3{0, 0, z});
        auto* s = n->AddComponent<SpriteRenderer>();
        ShapeDef d;
        d.fill = {red, 0, 0, 1};
        ShapeSet set;
        set.shapes.push_back(d);
        s->SetShapes(set);
        s->sortingLayer = layer;
        s->sortingOrder = order;
        return s;
    }

    // The red channel of each drawn square, in order.
    std::vector<float> Drawn() {
        engine.Frame(1.0 / 120.0);
        std::vector<float> out;
        // A square has four vertices of one colour, so every fourth vertex stands for one square.
        // Batches are walked in order, so merging squares into one batch doesn't change the
        // result.
        for (auto& b : render.LastDrawList().Batches())
            for (size_t i = 0; i < b.vertices.size(); i += 4) out.push_back(b.vertices[i].color.r);
        return out;
    }
};

}  // namespace

TEST_F(DrawOrder, LayerThenOrderThenFartherZThenSceneOrder) {
    Sprite("a", 0.1f, 2, 0);
    Sprite("b", 0.2f, 1, 5);
    Sprite("c", 0.3f, 1, -3);
    Sprite("d", 0.4f, 1, 5, -1);  // nearer than b: after it
    Sprite("e", 0.5f, 1, 5, 2);   // farther than b: before it
    Sprite("f", 0.6f, 1, 5);      // same as b: scene order
    // Layer 1 comes before layer 2, so a is last in spite of its low order. Within layer 1, c has
    // order -3; the rest share order 5 and go by z: e at 2, b and f at 0, d at -1.
    std::vector<float> expected = {0.3f, 0.5f, 0.2f, 0.6f, 0.4f, 0.1f};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(DrawOrder, SkipsInactiveDisabledTransparentAndCulled) {
    Sprite("shown", 0.1f, 0, 0);
    Sprite("inactive", 0.2f, 0, 0)->GetNode()->SetActive(false);
    Sprite("disabled", 0.3f, 0, 0)->SetEnabled(false);
    Sprite("clear", 0.4f, 0, 0)->SetAlpha(0);
    // The view ends 10 units from the centre, so x = 100 is well outside it.
    Sprite("far away", 0.5f, 0, 0)->GetNode()->SetPosition(Vec2{100, 0});
    auto* layered = Sprite("layer 3", 0.6f, 0, 0);
    layered->GetNode()->SetLayer(3);
    // Clears only the bit of layer 3, so the other sprites can't be missing because of the mask.
    camera->cullingMask = ~(1u << 3);
    std::vector<float> expected = {0.1f};
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(DrawOrder, SpritesArePlacedByPivotSizeFlipAndNodeScale) {
    auto* s = Sprite("s", 1, 0, 0);
    ShapeSet set;
    ShapeDef d;
    d.center = {0.5f, 0.5f};  // art from (0,0) to (1,1)...
    set.shapes.push_back(d);
    set.pivot = {0, 0.5f};  // ...hung from its left middle
    // Replaces the shape Sprite gave it. The unit art is stretched to 2 x 1 and hung from its left
    // middle, so it spans 0 to 2 across and -0.5 to 0.5 up.
    s->SetShapes(set);
    s->SetSize({2, 1});
    s->GetNode()->SetLocalScale({-1, 1, 1});  // mirrored: extends to the left
    Vec2 lo, hi;
    // Local bounds leave the node's scale out, so they still reach to the right; the mirroring
    // shows only in the drawn vertices below.
    ASSERT_TRUE(s->LocalBounds(lo, hi));
    EXPECT_NEAR(lo.x, 0, 1e-6f);
    EXPECT_NEAR(hi.x, 2, 1e-6f);
    EXPECT_NEAR(lo.y, -0.5f, 1e-6f);
    EXPECT_EQ(s->Size(), (Vec2{2, 1}));
    Drawn();
    // 20 pixels a unit; the centre of the 400 x 200 target is (200, 100).
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : render.LastDrawList().Batches()[0].vertices)
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    // Two units at 20 pixels each, to the left of the centre: from 160 to 200.
    EXPECT_NEAR(minX, 200 - 40, 1e-3f);
    EXPECT_NEAR(maxX, 200, 1e-3f);
}

TEST_F(DrawOrder, CamerasByDepthAndOverlayPassesLast) {
    Sprite("s", 0.5f, 0, 0);
    camera->backgroundColor = {0, 0, 1, 1};
    Node* second = engine.GetScene().CreateNode("Second");
    auto* cam2 = second->AddComponent<Camera>();
    cam2->depth = 5;
    // The second camera draws over the first one's picture, so the clear colour stays the first
    // one's blue.
    cam2->clearBackground = false;
    std::vector<std::string> order;
    render.AddOverlayPass([&](DrawList& list) {
        order.push_back("ui");
        list.AddQuad({0, 0}, {10, 10}, {0.9f, 0, 0, 1});
    });
    // Registered before "early" but with order 10, so the passes must be sorted by order and not
    // by when they were added. The "ui" pass gives no order and lands between -10 and 10.
    int later = render.AddOverlayPass([&](DrawList&) { order.push_back("late"); }, 10);
    int early = render.AddOverlayPass([&](DrawList&) { order.push_back("early"); }, -10);
    std::vector<float> expected = {0.5f, 0.5f, 0.9f};  // the sprite once per camera, then the UI
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(render.LastDrawList().clearColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"early", "ui", "late"}));
    // The number AddOverlayPass returned is the handle for removal; the pass without a stored
    // handle must go on running.
    render.RemoveOverlayPass(later);
    render.RemoveOverlayPass(early);
    order.clear();
    Drawn();
    EXPECT_EQ(order, (std::vector<std::string>{"ui"}));
}
