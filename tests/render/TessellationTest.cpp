/*
 * Checks the triangle meshes made from shape descriptions, mostly through their area and bounds.
 * Comparing areas catches gaps and overlaps without tying the tests to one way of cutting a shape
 * into triangles. AddShape handles one shape and returns the reason it was refused, or an empty
 * string, while Tessellate handles a set, leaves out refused shapes and logs them. The library
 * test then checks that finished meshes are kept and shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/Tessellator.h"
#include "engine/render/Triangulator.h"

using namespace Torvane::Engine;

namespace {

ShapeDef Shape(ShapeKind kind, Vec2 size, float corner = 0) {
    ShapeDef s;
    s.kind = kind;
    s.size = size;
    s.cornerRadius = corner;
    return s;
}

ShapeDef Polygon(std::vector<Vec2> pts) {
    ShapeDef s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(pts);
    return s;
}

// The mesh starts empty on each call, so the sum covers this shape alone. A refused shape fails
// the test here.
float MeshArea(const ShapeDef& s) {
    ShapeMesh m;
    EXPECT_EQ(Tessellator::AddShape(s, m), "");
    return m.TriangleArea();
}

// Collects log text for as long as it lives. The lines are declared before the id so that they
// exist when the receiver is added, and the receiver is removed at the end because it points back
// at this object.
struct LogCapture {
    std::vector<std::string> lines;
    Log::ReceiverId id;
    LogCapture() : id(Log::AddReceiver([this](const LogMessage& m) { lines.push_back(m.text); })) {}
    ~LogCapture() { Log::RemoveReceiver(id); }
};

}  // namespace

TEST(Tessellation, TriangleAreasSumToTheShapesArea) {
    EXPECT_NEAR(MeshArea(Shape(ShapeKind::Rect, {2, 3})), 6.0f, 1e-4f);
    // Turning and moving a shape must leave its area alone.
    ShapeDef turned = Shape(ShapeKind::Rect, {2, 3});
    turned.rotation = 37;
    turned.center = {5, -1};
    EXPECT_NEAR(MeshArea(turned), 6.0f, 1e-4f);
    // An inscribed polygon falls short of the ellipse by well under a percent.
    float ellipse = kPi * 1.5f * 0.5f;
    EXPECT_NEAR(MeshArea(Shape(ShapeKind::Ellipse, {3, 1})), ellipse, ellipse * 0.005f);
    // Each rounded corner loses the square r * r less a quarter circle, so four lose (4 - pi) * r
    // * r. With r = 0.25 that is about 0.054, leaving 1.946.
    float r = 0.25f, round = 2 * 1 - (4 - kPi) * r * r;
    EXPECT_NEAR(MeshArea(Shape(ShapeKind::RoundRect, {2, 1}, r)), round, round * 0.005f);
    // A capsule: the radius is clamped to half the short side.
    float capsule = 1 * 1 + kPi * 0.25f;
    EXPECT_NEAR(MeshArea(Shape(ShapeKind::RoundRect, {2, 1}, 9)), capsule, capsule * 0.005f);
}

TEST(Tessellation, ConcavePolygonsFillExactlyEitherWinding) {
    // An L and a comb with collinear points along the top.
    std::vector<Vec2> l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<Vec2> comb = {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1},    {3, 1}, {3, 2},
                              {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0.5f, 2}, {0, 2}};
    // The points are copied for each round, so reversing them does not touch the originals. The L
    // has area 5, and the comb 8: a 5 by 1 base and three unit teeth.
    for (auto pts : {l, comb}) {
        // The sign depends on the winding, so it is dropped before comparing.
        float area = std::fabs(Triangulator::SignedArea(pts));
        EXPECT_NEAR(MeshArea(Polygon(pts)), area, 1e-4f);
        std::reverse(pts.begin(), pts.end());
        EXPECT_NEAR(MeshArea(Polygon(pts)), area, 1e-4f);
    }
}

TEST(Tessellation, OutlineIsARingInsideTheEdge) {
    ShapeDef s = Shape(ShapeKind::Rect, {2, 1});
    s.outlineWidth = 0.1f;
    ShapeMesh m;
    ASSERT_EQ(Tessellator::AddShape(s, m), "");
    // The fill also lies under the outline, so the sum counts both: 2 + 0.56 = 2.56. Bounds are
    // brought up to date here before they are read.
    m.UpdateBounds();
    // Fill 2, plus the ring between the edge and the 1.8 x 0.8 inset.
    EXPECT_NEAR(m.TriangleArea(), 2 + (2 - 1.8f * 0.8f), 1e-4f);
    EXPECT_NEAR(m.boundsMax.x, 1, 1e-6f);  // the silhouette keeps its size
}

TEST(Tessellation, PathsStrokeEverySegment) {
    ShapeDef s;
    s.kind = ShapeKind::Path;
    s.points = {{0, 0}, {2, 0}};
    // Half the width, 0.1, lies on either side of the line, and the caps add the same at both
    // ends, giving -0.1 to 2.1.
    s.strokeWidth = 0.2f;
    ShapeMesh m;
    ASSERT_EQ(Tessellator::AddShape(s, m), "");
    m.UpdateBounds();
    EXPECT_NEAR(m.boundsMin.x, -0.1f, 1e-3f);  // round caps
    EXPECT_NEAR(m.boundsMax.x, 2.1f, 1e-3f);
    EXPECT_NEAR(m.boundsMax.y, 0.1f, 1e-3f);
}

TEST(Tessellation, DegenerateShapesAreSkippedAndLoggedOnce) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    // The reasons are compared word for word, so changing a message in the tessellator means
    // changing it here.
    struct Case {
        const char* name;
        ShapeDef shape;
        const char* why;
    } cases[] = {
        {"two points", Polygon({{0, 0}, {1, 1}}), "fewer than 3 distinct points"},
        {"repeated points", Polygon({{0, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 0}}), "fewer than 3 distinct points"},
        {"collinear", Polygon({{0, 0}, {1, 1}, {2, 2}}), "zero area"},
        {"bow tie", Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), "self-intersecting"},
        {"touching itself", Polygon({{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}), "self-intersecting"},
        {"folded back", Polygon({{0, 0}, {2, 0}, {1, 0}, {1, 1}}), "self-intersecting"},
        {"not a number", Polygon({{0, 0}, {nan, 0}, {1, 1}}), "a point is not a number"},
        {"flat rect", Shape(ShapeKind::Rect, {0, 1}), "zero size"},
        {"one-point path",
         [] {
             ShapeDef p;
             p.kind = ShapeKind::Path;
             p.points = {{1, 1}, {1, 1}};
             return p;
         }(),
         "fewer than 2 distinct points"},
    };
    for (auto& c : cases) {
        ShapeMesh m;
        EXPECT_EQ(Tessellator::AddShape(c.shape, m), c.why) << c.name;
    }

    LogCapture log;
    ShapeSet set;
    // Index 3 is the bow tie, so the order of the table above matters. It stands between two good
    // shapes to show that a refusal does not stop the ones after it.
    set.shapes = {Shape(ShapeKind::Rect, {1, 1}), cases[3].shape, Shape(ShapeKind::Ellipse, {1, 1})};
    ShapeMesh m = Tessellator::Tessellate(set, "Test/bowtie.shape");
    // The rect gives 1 and the ellipse about 0.785. Neither reaches 1.5 alone, so both must be
    // there.
    EXPECT_GT(m.TriangleArea(), 1.5f);  // the rect and the ellipse still draw
    // Same set and same name again: the count below stays at one line.
    Tessellator::Tessellate(set, "Test/bowtie.shape");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("shape 1 (polygon) of 'Test/bowtie.shape': self-intersecting"), std::string::npos);
}

TEST(Tessellation, LibraryTessellatesEachSetOnce) {
    ShapeLibrary& lib = ShapeLibrary::Instance();
    // The library is one shared object, so it is emptied before the test and again at the end to
    // keep meshes from leaking between tests.
    lib.Clear();
    int loads = 0;
    lib.SetLoader([&](const std::string& key) -> std::shared_ptr<const ShapeSet> {
        ++loads;
        if (key != "ok.shape") throw std::runtime_error("no such file");
        auto s = std::make_shared<ShapeSet>();
        s->shapes.push_back(Shape(ShapeKind::Rect, {1, 1}));
        return s;
    });
    auto a = lib.ByKey("ok.shape"), b = lib.ByKey("ok.shape");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_FALSE(a->Empty());
    LogCapture log;
    // A key that fails to load gives an empty mesh, not null, and the failure is remembered. The
    // loader has therefore run twice in all, once for each key, with one line logged.
    EXPECT_TRUE(lib.ByKey("missing.shape")->Empty());
    EXPECT_TRUE(lib.ByKey("missing.shape")->Empty());
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(log.lines.size(), 1u);

    ShapeSet inline1;
    inline1.shapes.push_back(Shape(ShapeKind::Ellipse, {1, 2}));
    ShapeSet inline2 = inline1;
    // The names differ but the contents are equal, so both calls must return the same mesh.
    EXPECT_EQ(lib.ByContent(inline1, "a").get(), lib.ByContent(inline2, "b").get());
    // The fill colour is part of the content, so a change of colour alone needs another mesh.
    inline2.shapes[0].fill = {1, 0, 0, 1};
    EXPECT_NE(lib.ByContent(inline1, "a").get(), lib.ByContent(inline2, "b").get());
    // The loader refers to the local counter and must be gone before the test returns.
    lib.SetLoader(nullptr);
    lib.Clear();
}

TEST(Tessellation, FeatherFadesOutsideTheEdgeAndKeepsTheArtSize) {
    ShapeSet set;
    set.shapes.push_back(Shape(ShapeKind::Ellipse, {2, 1}));
    set.shapes[0].outlineWidth = 0.05f;
    set.shapes[0].outline = {0.2f, 0.1f, 0.1f, 1};
    // The last argument is the feather's width. Its vertices are expected after all those of the
    // plain mesh, which is how the final check finds the first of them.
    ShapeMesh plain = Tessellator::Tessellate(set, "plain"), soft = Tessellator::Tessellate(set, "soft", 0.02f);
    EXPECT_EQ(soft.size, plain.size);
    // The bounds grow by the feather, while the size, compared just above, stays that of the art.
    EXPECT_NEAR(soft.boundsMax.x, plain.boundsMax.x + 0.02f, 1e-3f);
    // Counts vertices with alpha exactly zero, which the outer side of the fade must have.
    int clear = 0;
    for (auto& c : soft.colors) clear += c.a == 0;
    EXPECT_GT(clear, 0);
    // The fringe starts in the outline's colour.
    EXPECT_EQ(soft.colors[plain.colors.size()], (Color{0.2f, 0.1f, 0.1f, 1}));
}
