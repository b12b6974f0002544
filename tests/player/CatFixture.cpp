/*
 * Writes a synthetic cat template to the scratch content folder and shows levels that contain it.
 * SetUp produces two skeleton files and a prefab whose component refers to its child skeletons by
 * path, so node names and references must agree. ShowCatLevel then builds a level around that
 * prefab, merges in the test's settings and keeps a pointer to the new cat.
 */
#include "tests/player/CatFixture.h"

#include <string>

namespace Torvane::Test {

using namespace Torvane::Engine;

namespace {

// Both keyframes hold the root at the origin, so a clip takes time without moving the drawing. The
// box is centred at y = 1.2 and 2.4 high, so it spans 0 to 2.4 with its feet at the node's origin.
std::string BoxSkeleton(const std::vector<std::string>& clips) {
    std::string list;
    for (const std::string& c : clips) {
        if (!list.empty()) list += ", ";
        list +=
            "\"" + c +
            R"(": {"duration": 0.5, "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0}]}}})";
    }
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "attachments": {"body": {"shapes": [{"kind": 0, "center": [0, 1.2], "size": [2, 2.4]}]}},
      "clips": {)" +
           list + "}}";
}

// Both arguments are pasted into the JSON unescaped, so they must not contain quotes or
// backslashes.
std::string SkeletonNode(const std::string& name, const std::string& key) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SkeletonAnimation", "skeleton": ")" + key +
           R"("}, {"type": "SkeletonRenderer", "sortingOrder": 10}]})";
}

}  // namespace

void CatFixture::SetUp() {
    // Must come first: it prepares the content folder and type registry used below.
    ObsFixture::SetUp();
    TypeRegistry::Instance().Register<TestTin>("TestTin");
    content.Write("Test/Cat.skel", BoxSkeleton({"idle", "walk", "tiao", "tui", "gongji", "die", "layaogan", "jiqi"}));
    content.Write("Test/Change.skel", BoxSkeleton({"huanzhuang2"}));
    std::string skeletons;
    for (const char* n : {"Red", "Blue", "Green", "Drill", "Muscle", "Float", "Tall"})
        skeletons += SkeletonNode(n, "Test/Cat.skel") + ", ";
    // Added last and without a trailing comma, which keeps the joined child list valid JSON.
    skeletons += SkeletonNode("Change", "Test/Change.skel");
    content.Write("Test/Cat.prefab", R"({"name": "Cat", "layer": 8,
       "components": [{"type": "Cat", "_physicsMaterial2Ds": [{"friction": 0.6}, {"friction": 0}],
          "_content": {"ref": "Content"}, "_passFlag": {"ref": "Pass"},
          "_showSkeletonAnimation": {"ref": "Content/Change"},
          "_defaultSks": [{"ref": "Content/Red"}, {"ref": "Content/Blue"}, {"ref": "Content/Green"}],
          "_drillSks": [{"ref": "Content/Drill"}], "_muscleSks": [{"ref": "Content/Muscle"}],
          "_floatSks": [{"ref": "Content/Float"}], "_heightSks": [{"ref": "Content/Tall"}],
          "_audioSource": {"ref": "", "type": "AudioSource"}},
         {"type": "Rigidbody2D", "freezeRotation": true},
         {"type": "BoxCollider2D", "size": [0.5, 1], "offset": [0, 0.5]},
         {"type": "BoxCollider2D", "size": [0.5, 1], "offset": [0, 0.5], "isTrigger": true},
         {"type": "AudioSource"}],
       "children": [{"name": "Content", "children": [)" +
                                         skeletons + R"(]}, {"name": "Pass", "active": false}]})");
}

void CatFixture::ShowCatLevel(const std::string& catSettings, Vec2 at) {
    // A new folder name per call, cat1 then cat2, keeps a second level in one test from meeting
    // the first one's files.
    const std::string res = "cat" + std::to_string(++levels_);
    // The level instances the test cat template, as shipped levels instance the real one.
    const std::string overrides = catSettings.empty() ? "" : R"(, "overrides": {"Cat": {)" + catSettings + "}}";
    // The floor is 1 high and centred at y = -0.5, so its top is at 0 and a cat placed at y = 0
    // stands on it.
    WriteLevel(res, R"({"name": "Level", "components": [{"type": "RescueGame"}], "children": [
      {"name": "Floor", "transform": {"position": [0, -0.5]},
       "components": [{"type": "TaggedObs", "tag": "Platform"}, {"type": "BoxCollider2D", "size": [40, 1]}]},
      {"prefab": "Test/Cat.prefab", "name": "Cat", "transform": {"position": [)" +
                        std::to_string(at.x) + ", " + std::to_string(at.y) + "]}" + overrides + "}]}");
    ShowLevel(res);
    // Replaced on each call, so a pointer a test saved from an earlier level must not be used
    // afterwards.
    cat = Level("Cat")->GetComponent<Game::Cat>();
    // A few physics steps let the body settle on the floor before the test begins.
    FixedSteps(5);
}

Node* CatFixture::Skeleton(const std::string& name) const { return cat->GetNode()->Find("Content/" + name); }

}  // namespace Torvane::Test
