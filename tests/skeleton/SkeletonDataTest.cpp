/*
 * Checks the skeleton loader on one good file and on a table of broken ones. The good file must
 * come out with its bones sorted, its default skin added and a missing clip length filled in, and
 * a pose built from it must place the attachments correctly. Each broken case spoils one fresh
 * copy of the fixture and must raise a LoadError that begins with the file name and points at the
 * fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "tests/skeleton/SkeletonFixture.h"

using namespace Torvane::Engine;
using SkeletonTesting::TestSkeleton;

namespace {

TEST(SkeletonData, LoadsWithParentsBeforeChildren) {
    auto data = SkeletonData::FromJson(TestSkeleton(), "cat.skel");
    ASSERT_EQ(data->Bones().size(), 3u);
    // The JSON lists the tail first, but the loaded order puts each parent ahead of its children,
    // so world transforms can be worked out in one pass.
    EXPECT_EQ(data->Bones()[0].name, "root");
    EXPECT_EQ(data->Bones()[1].name, "body");
    EXPECT_EQ(data->Bones()[2].name, "tail");
    // The parent is an index into the sorted list, here the body.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    // The file names only "blue"; the loader puts "default" in front of it.
    EXPECT_EQ(data->Skins().size(), 2u);
    EXPECT_EQ(data->Skins()[0].name, "default");
    ASSERT_NE(data->FindClip("once"), nullptr);
    EXPECT_FLOAT_EQ(data->FindClip("once")->duration, 0.25f);  // until its last key

    SkeletonPose pose(data);
    // With the identity as the outer transform, the world values below are in the skeleton's own
    // space.
    pose.UpdateWorld(Affine2{});
    ASSERT_EQ(pose.Attachments().size(), 2u);
    // The tail attachment sits 0.5 left of the tail bone, itself 1 left of the body at y 1.
    EXPECT_NEAR(pose.Attachments()[1].world.tx, -1.5f, 1e-5);
    EXPECT_NEAR(pose.Attachments()[1].world.ty, 1, 1e-5);
    // The color comes from the slot's "#FF0000"; alpha is 1 when the text leaves it out.
    EXPECT_EQ(pose.Attachments()[1].color, (Color{1, 0, 0, 1}));
}

struct BadFile {
    const char* name;
    // Edits the JSON in place and may rely on the layout of the fixture.
    std::function<void(Json&)> spoil;
    const char* where;  // a fragment the message must hold
};

TEST(SkeletonData, BadFilesFailWithTheFileAndThePath) {
    // Indices are positions in the JSON and not the loaded order: bone 0 is the tail, 1 the root,
    // 2 the body. So the "cycle" case, which gives bone 1 the parent "tail", closes a ring of
    // three: root, tail, body and back to root.
    const BadFile cases[] = {
        {"slot on a missing bone", [](Json& j) { j["slots"][1]["bone"] = "paw"; }, "/slots/1/bone: unknown bone 'paw'"},
        {"unknown parent", [](Json& j) { j["bones"][0]["parent"] = "hip"; }, "/bones/0/parent: unknown bone 'hip'"},
        {"cycle", [](Json& j) { j["bones"][1]["parent"] = "tail"; }, "cycle of parents: "},
        {"own parent", [](Json& j) { j["bones"][1]["parent"] = "root"; },
         "/bones/1/parent: bones form a cycle of parents: root -> root"},
        {"clip names an unknown slot",
         [](Json& j) { j["clips"]["blink"]["slots"]["ear"] = j["clips"]["blink"]["slots"]["tail"]; },
         "/clips/blink/slots/ear: unknown slot 'ear'"},
        {"clip names an unknown bone", [](Json& j) { j["clips"]["idle"]["bones"]["paw"] = Json::object(); },
         "/clips/idle/bones/paw: unknown bone 'paw'"},
        {"clip names an unknown attachment",
         [](Json& j) { j["clips"]["blink"]["slots"]["tail"]["attachment"][0]["name"] = "x"; }, "unknown attachment 'x'"},
        {"skin names an unknown slot", [](Json& j) { j["skins"]["blue"]["paw"] = Json::object(); }, "/skins/blue/paw"},
        {"skin names an unknown attachment", [](Json& j) { j["skins"]["blue"]["body"]["body"] = "nope"; },
         "unknown attachment 'nope'"},
        {"duplicate bone", [](Json& j) { j["bones"][2]["name"] = "tail"; }, "listed twice"},
        {"unknown key", [](Json& j) { j["bones"][1]["colour"] = 1; }, "/bones/1/colour: unknown setting"},
        {"wrong type", [](Json& j) { j["bones"][1]["x"] = "left"; }, "/bones/1/x: expected a number"},
        {"keys go back", [](Json& j) { j["clips"]["idle"]["bones"]["tail"]["rotate"][1]["time"] = -0.1; }, "/rotate/1/time"},
        {"key beyond the clip", [](Json& j) { j["clips"]["idle"]["bones"]["tail"]["rotate"][1]["time"] = 2; }, "beyond"},
        {"unknown easing", [](Json& j) { j["clips"]["sway"]["bones"]["body"]["rotate"][0]["ease"] = 99; }, "/rotate/0/ease"},
        {"no bones",
         [](Json& j) {
             // The slots go too, so that slots on missing bones do not compete for the message.
             j["bones"] = Json::array();
             j["slots"] = Json::array();
         },
         "at least one bone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy each time, or the faults of earlier cases would add up.
        Json j = TestSkeleton();
        c.spoil(j);
        try {
            SkeletonData::FromJson(j, "content/cat.skel");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            std::string m = e.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(m.rfind("content/cat.skel: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.where), std::string::npos) << m;
        }
    }
    EXPECT_THROW(SkeletonData::FromText("{\"bones\": [", "content/broken.skel"), LoadError);
    try {
        // The value is missing after the line break, so the parser stops on the second line.
        SkeletonData::FromText("{\"bones\": [\n{\"name\": }]}", "content/broken.skel");
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

}  // namespace
