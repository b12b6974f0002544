/*
 * Plays a small skeleton clip through engine frames and checks the vertices that reach the draw
 * list: their order, colour, place and shared meshes. No backend is passed to the render service,
 * and the tests look at its last draw list instead of at pixels. A test makes its players, calls
 * Frame to advance the clip and build the list, and then reads the first batch.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

using namespace Torvane::Engine;

namespace {

// Two slots: a red square on a bone that the clip moves right, then a half-green square.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "a", "bone": "root", "attachment": "red"},
            {"name": "b", "bone": "arm", "attachment": "green", "color": "#FFFFFF80"}],
  "attachments": {"red": {"shapes": [{"kind": 0, "size": [1, 1], "fill": "#FF0000"}]},
                  "green": {"shapes": [{"kind": 0, "size": [1, 1], "fill": "#00FF00"}]}},
  "clips": {"move": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                                    {"time": 1, "x": 2, "y": 0}]}}}}
})";

// The engine is declared before the render reference because members are initialised in that order
// and Install needs the engine.
struct SkeletonDrawing : ::testing::Test {
    Engine engine;
    RenderService& render = RenderService::Install(engine);
    std::shared_ptr<const SkeletonData> data = SkeletonData::FromText(kSkeleton, "test.skel");

    SkeletonDrawing() {
        Screen::SetSize(200, 100);
        auto* cam = engine.GetScene().CreateNode("Camera")->AddComponent<Camera>();
        cam->orthographicSize = 5;  // 10 pixels a unit, origin at (100, 50)
    }
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    ~SkeletonDrawing() override { Screen::SetSize(1920, 1080); }

    SkeletonRenderer* Player(const std::string& name) {
        Node* n = engine.GetScene().CreateNode(name);
        auto* anim = n->AddComponent<SkeletonAnimation>();
        // All players get the same SkeletonData object, which the mesh count in the second test
        // builds on.
        anim->SetData(data);
        anim->SetAnimation("move", true);
        return n->AddComponent<SkeletonRenderer>();
    }

    // Looks at the first batch alone, so the size checks also prove that everything was merged
    // into one batch. With no batch at all, at() throws. The reference points into the service's
    // list, so take it after the last Frame.
    const std::vector<DrawVertex>& Vertices() { return render.LastDrawList().Batches().at(0).vertices; }
};

}  // namespace

TEST_F(SkeletonDrawing, DrawsSlotsInOrderAtTheirPoseWithTheirColours) {
    SkeletonRenderer* r = Player("cat");
    r->SetColor({1, 1, 1, 0.5f});
    for (int i = 0; i < 5; ++i) engine.Frame(0.1);  // the arm is half way: x = 1 + 1
    const auto& v = Vertices();
    // Each square gives four vertices: 0 to 3 belong to slot a and 4 to 7 to slot b.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
    // The slot's alpha 0x80 is 128/255, about 0.502, and the renderer's own 0.5 multiplies it to
    // about 0.251.
    EXPECT_NEAR(v[4].color.a, 0.5f * 128 / 255.0f, 1e-3f);
    float minX = 1e9f;
    for (int i = 4; i < 8; ++i) minX = std::min(minX, v[i].position.x);
    // The arm stands at x = 2 and the square reaches half a unit to its left, so the edge is at
    // 1.5 units, or 100 + 15 = 115 pixels.
    EXPECT_NEAR(minX, 100 + (2 - 0.5f) * 10, 1e-2f);
}

TEST_F(SkeletonDrawing, SortsWithSpritesAndSharesItsMeshes) {
    SkeletonRenderer* a = Player("a");
    a->SetSortingOrder(5);
    auto* sprite = engine.GetScene().CreateNode("sprite")->AddComponent<SpriteRenderer>();
    ShapeSet blue;
    blue.shapes.emplace_back().fill = {0, 0, 1, 1};
    sprite->SetShapes(blue);
    sprite->SetSortingOrder(3);
    engine.Frame(0.1);
    // Counted after a frame, when the first player's art and the sprite's have already been drawn.
    size_t meshes = ShapeLibrary::Instance().ContentCount();
    Player("b")->SetSortingOrder(5);
    engine.Frame(0.1);
    EXPECT_EQ(ShapeLibrary::Instance().ContentCount(), meshes) << "a second player of the same art tessellates nothing";
    const auto& v = Vertices();
    // The sprite was created after the first player, so finding it in front shows that the sorting
    // order decides, not the order of creation.
    ASSERT_EQ(v.size(), 4u + 8u + 8u);
    EXPECT_EQ(v[0].color, (Color{0, 0, 1, 1})) << "order 3 before order 5";
}
