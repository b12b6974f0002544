/*
 * Casts rays and tests points and boxes against static colliders at known places, and compares the
 * answers with distances worked out by hand. The fixture lays a row of walls and a trigger along
 * the x axis before each test, so many checks are a ray from the origin to the right with another
 * mask, reach, filter or buffer size. The later tests feed in NaN, infinite, zero and negative
 * values and degenerate shapes, then look at the log and at whether the world still steps.
 */
#include "tests/physics/PhysicsFixture.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace PhysicsTesting;

namespace {
class QueryTest : public PhysicsTest {
protected:
    // Three walls to the right of the origin at x = 2, 4, 6 (1 unit thick), on layers Default,
    // Player, Default; the middle one also has a trigger in front of it at x = 3.
    void SetUp() override {
        player = Physics2D::NameToLayer("Player");
        for (int i = 0; i < 3; ++i) {
            walls[i] = StaticBox("Wall" + std::to_string(i), {2.0f + 2 * i, 0}, {1, 4});
        }
        walls[1]->SetLayer(player);
        trigger = StaticBox("Trigger", {3, 0}, {0.5f, 4});
        trigger->GetComponent<BoxCollider2D>()->SetTrigger(true);
        // The layer given to the middle wall takes effect at a step, so without this one the
        // masked queries could still see it on Default.
        Steps(1);
    }
    Node* walls[3] = {};
    Node* trigger = nullptr;
    int player = -1;
};
}  // namespace

TEST_F(QueryTest, LayerNames) {
    EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics2D::LayerToName(0), "Default");
    EXPECT_GE(player, 0);
    EXPECT_EQ(Physics2D::LayerToName(player), "Player");
    EXPECT_GE(Physics2D::NameToLayer("Trigger"), 0);
    EXPECT_EQ(Physics2D::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(Physics2D::LayerToName(32), "");
    // Default is layer 0, so its bit is 1u << 0 = 1.
    EXPECT_EQ(Physics2D::GetMask({"Default", "Player"}), 1u | (1u << player));
}

TEST_F(QueryTest, RaycastHitsSortedByDistanceMaskedAndFilteredForTriggers) {
    std::array<RaycastHit2D, 8> hits;
    int n = Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::kAllLayers, hits, true);
    ASSERT_EQ(n, 4);
    // Each distance is the centre less half the width: 2 - 0.5 = 1.5, trigger 3 - 0.25 = 2.75, 4 -
    // 0.5 = 3.5, 6 - 0.5 = 5.5.
    const float expected[] = {1.5f, 2.75f, 3.5f, 5.5f};
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(hits[static_cast<size_t>(i)].distance, expected[i], 1e-4f) << i;
        EXPECT_NEAR(hits[static_cast<size_t>(i)].normal.x, -1.0f, 1e-5f);
        // The fraction is the share of the ray's full reach: 1.5 of 100 gives 0.015.
        EXPECT_NEAR(hits[static_cast<size_t>(i)].fraction, expected[i] / 100, 1e-6f);
    }
    EXPECT_EQ(hits[0].collider->GetNode(), walls[0]);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);

    // Without triggers, and without the Player layer.
    n = Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::kAllLayers & ~(1u << player), hits, false);
    // The mask drops the middle wall and the false flag drops the trigger, which leaves the first
    // and last walls.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->GetNode(), walls[0]);
    EXPECT_EQ(hits[1].collider->GetNode(), walls[2]);

    // A short ray, a one-slot buffer: the nearest only.
    std::array<RaycastHit2D, 1> one;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::kAllLayers, one, true), 1);
    EXPECT_EQ(one[0].collider->GetNode(), walls[0]);
    // A reach of 1 ends short of the first face at 1.5. The slot still holds the hit of the call
    // before, so the next check shows that a miss empties it.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f, Physics2D::kAllLayers, one, true), 0);
    EXPECT_FALSE(one[0]) << "the buffer is cleared";

    // The filter form (the ground probe's: no triggers, every layer but Player).
    ContactFilter2D filter;
    filter.SetLayerMask(~(1u << player));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {3, 0}, filter, hits, 100), 2) << "direction need not be unit";
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 4u);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}).collider, nullptr);
}

TEST_F(QueryTest, ShortBufferKeepsTheNearestAndFirstHitTakesTheNearestAccepted) {
    // More boxes beyond the walls, made far to near so the tree holds them in no helpful order.
    std::vector<Node*> far;
    // Far0 is made last but stands nearest, with its face at 8 - 0.25 = 7.75. The ray now crosses
    // 45 colliders: 3 walls, the trigger and 41 of these.
    for (int i = 40; i >= 0; --i) far.push_back(StaticBox("Far" + std::to_string(i), {8.0f + i, 0}, {0.5f, 1}));
    Steps(1);
    std::array<RaycastHit2D, 3> three;
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::kAllLayers, three, true), 3);
    EXPECT_EQ(three[0].collider->GetNode(), walls[0]);
    EXPECT_EQ(three[1].collider->GetNode(), trigger);
    EXPECT_EQ(three[2].collider->GetNode(), walls[1]);

    ContactFilter2D all = ContactFilter2D::NoFilter();
    // rfind with position 0 can match at the very start alone, so this is a prefix test. It
    // refuses the walls and the trigger, and the search has to go on past four nearer hits.
    auto farOnly = [](Collider2D& c) { return c.GetNode()->Name().rfind("Far", 0) == 0; };
    RaycastHit2D hit = Physics2D::RaycastFirst({0, 0}, {1, 0}, 100, all, farOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetNode()->Name(), "Far0");
    EXPECT_NEAR(hit.distance, 7.75f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 7.75f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.0775f, 1e-5f);
    EXPECT_FALSE(Physics2D::RaycastFirst({0, 0}, {1, 0}, 7, all, farOnly)) << "out of reach";
    EXPECT_FALSE(Physics2D::RaycastFirst({0, 0}, {-1, 0}, 100, all, farOnly));
    ContactFilter2D solid;
    auto any = [](Collider2D&) { return true; };
    EXPECT_EQ(Physics2D::RaycastFirst({0, 0}, {1, 0}, 100, solid, any).collider->GetNode(), walls[0]);
    // The start at 2.7 lies in the gap between the first wall, which ends at 2.5, and the trigger,
    // which begins at 2.75. The trigger is thus the first thing ahead, and the hit must be the
    // wall behind it.
    EXPECT_EQ(Physics2D::RaycastFirst({2.7f, 0}, {1, 0}, 100, solid, any).collider->GetNode(), walls[1])
        << "triggers skipped by the filter";
}

TEST_F(QueryTest, OverlapPointAndBox) {
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1})->GetNode(), walls[0]);
    EXPECT_EQ(Physics2D::OverlapPoint({2.7f, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, Physics2D::kAllLayers, false), nullptr) << "trigger skipped";
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0})->GetNode(), trigger);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, ~(1u << player)), nullptr) << "masked out";
    // The box spans x from 1.9 to 4.1, so it cuts into the first wall (up to 2.5), the trigger and
    // the middle wall (from 3.5). Turned upright it spans 2.9 to 3.1, which lies within the
    // trigger.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 1.5f}, {2.2f, 0.2f}, 0).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 1.5f}, {2.2f, 0.2f}, 0, Physics2D::kAllLayers, false).size(), 2u);
    // Turned 90 degrees the thin box no longer reaches the walls on either side.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 1.5f}, {2.2f, 0.2f}, 90).size(), 1u);
    EXPECT_TRUE(walls[0]->GetComponent<BoxCollider2D>()->OverlapPoint({1.6f, 1.9f}));
}

TEST_F(QueryTest, BadInputsLogAndFindNothing) {
    LogCapture log;
    std::array<RaycastHit2D, 4> hits;
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 10, Physics2D::kAllLayers, hits), 0);
    EXPECT_TRUE(log.Has("zero direction"));
    EXPECT_EQ(Physics2D::Raycast({nan, 0}, {1, 0}, 10, Physics2D::kAllLayers, hits), 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {nan, 0}, 10, Physics2D::kAllLayers, hits), 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, -1, Physics2D::kAllLayers, hits), 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, inf, Physics2D::kAllLayers, hits), 4) << "infinite is far";
    // Far from the origin a short ray's end rounds onto its start: it meets nothing (Box2D would
    // assert on a ray of no length), even inside a body.
    StaticBox("Far", {0, -600000}, {4, 4});
    // Floats near 600000 are 0.0625 apart, so a step of 0.025, less than half of that, rounds back
    // to the start.
    EXPECT_EQ(Physics2D::Raycast({0, -600000}, {0, -1}, 0.025f, Physics2D::kAllLayers, hits), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({nan, nan}), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {-1, 1}, 0), nullptr);

    // Colliders with no valid size get no fixture, and say so.
    struct ShapeCase {
        // Also the name of the node made for the case, by which two of them are found again at the
        // end of the test; changing the text breaks those lookups.
        const char* what;
        std::function<void(Node*)> make;
    };
    std::vector<ShapeCase> cases = {
        {"zero box",
         [](Node* n) {
             n->AddComponent<BoxCollider2D>()->SetSize({0, 1});
         }},
        {"negative box",
         [](Node* n) {
             n->AddComponent<BoxCollider2D>()->SetSize({-1, 1});
         }},
        {"nan box",
         [nan](Node* n) {
             n->AddComponent<BoxCollider2D>()->SetSize({nan, 1});
         }},
        {"zero circle", [](Node* n) { n->AddComponent<CircleCollider2D>()->SetRadius(0); }},
        {"collinear polygon",
         [](Node* n) {
             n->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
         }},
        {"one-point edge",
         [](Node* n) {
             // Two points, but at the same place, so the edge has no length.
             n->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {0, 0}});
         }},
        {"zero-scale node",
         [](Node* n) {
             // The scale is set before the collider is added, so the collider meets the flat node
             // from the start and its own size is left at the default.
             n->SetLocalScale({0, 1, 1});
             n->AddComponent<BoxCollider2D>();
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, or a message from an earlier shape would satisfy the check below.
        log.lines.clear();
        Node* n = S().CreateNode(c.what);
        n->SetPosition(Vec2{0, 10});
        c.make(n);
        Collider2D* col = n->GetComponent<Collider2D>();
        EXPECT_FALSE(col->HasShapes());
        EXPECT_TRUE(log.Has("invalid shape"));
        EXPECT_EQ(col->Bounds().size, Vec2(0, 0));
    }
    // A dynamic body whose node goes NaN is not moved there, and the world keeps stepping.
    Node* b = Box("B", {0, 20}, {1, 1}, RigidbodyType2D::Dynamic);
    b->SetPosition(Vec2{nan, 0});
    // Cleared after the NaN is set, so the message looked for next has to come from the steps.
    log.lines.clear();
    Steps(2);
    EXPECT_TRUE(log.Has("not finite"));
    EXPECT_TRUE(std::isfinite(b->GetComponent<Rigidbody2D>()->Position().x));
    // A fixed size, or a scale that becomes valid, brings the fixture.
    auto* box = S().Find("zero box")->GetComponent<BoxCollider2D>();
    // A new size is checked at once, with no step between; the new scale further down is given a
    // step before its check.
    box->SetSize({1, 1});
    EXPECT_TRUE(box->HasShapes());
    Node* flat = S().Find("zero-scale node");
    flat->SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_TRUE(flat->GetComponent<BoxCollider2D>()->HasShapes());
}

TEST_F(QueryTest, ConcavePolygonIsCutAndQueriedAsOne) {
    Node* n = S().CreateNode("L");
    n->SetPosition(Vec2{0, 10});
    auto* poly = n->AddComponent<PolygonCollider2D>();
    // Points are local to the node at (0, 10), while the queries below take world positions: (1.5,
    // 11.5) is local (1.5, 1.5), in the missing corner.
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
    ASSERT_TRUE(poly->HasShapes());
    // A Box2D polygon is convex, so an L needs at least two of them.
    EXPECT_GE(poly->Fixtures().size(), 2u);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 11.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 11.5f})) << "the notch";
    std::array<RaycastHit2D, 4> hits;
    // The ray runs at local y 0.5 through the lower arm, where it may cross more than one piece;
    // the pieces of one collider still count as one hit.
    EXPECT_EQ(Physics2D::Raycast({-1, 10.5f}, {1, 0}, 10, Physics2D::kAllLayers, hits), 1) << "one hit per collider";
}
