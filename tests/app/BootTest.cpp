/*
 * Checks the way from command line to running program: option parsing, a headless run of the start
 * scene, and a start that fails on a broken scene. The boot tests use scratch directories for
 * their data, which keeps preferences away from the user's own.
 */
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ParseArgs.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::App;
using Torvane::Test::ParseArgs;
using Torvane::Test::ScratchDir;

namespace {

TEST(OptionsTest, ReadsEveryOptionAndRefusesBadOnes) {
    Options o;
    std::string error;
    // Mixes "--name value" with "--name=value" to show that both forms are accepted.
    ASSERT_TRUE(ParseArgs({"--headless", "--frames", "120", "--content=/c", "--data-dir", "/d", "--lang", "fr"}, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.lang, "fr");

    // Each message is only a fragment that the error must contain, so the surrounding wording may
    // change.
    struct Bad {
        std::vector<const char*> args;
        const char* message;
    } bad[] = {
        {{"--bogus"}, "unknown option '--bogus'"}, {{"--frames"}, "--frames needs N"},
        {{"--frames", "ten"}, "not 'ten'"},        {{"--frames", "-1"}, "0 or more"},
        {{"--headless=yes"}, "takes no value"},    {{"--content", ""}, "must not be empty"},
    };
    for (auto& b : bad) {
        // Fresh for each case, so nothing left by one refused command line can affect the next.
        Options x;
        std::string e;
        EXPECT_FALSE(ParseArgs(b.args, x, e)) << b.message;
        EXPECT_NE(e.find(b.message), std::string::npos) << e;
    }
    EXPECT_NE(OptionParser::Usage("torvane").find("usage: torvane [--headless] [--frames N]"), std::string::npos);
}

TEST(BootTest, HeadlessRunBootsTheStartSceneAndRunsItsFrames) {
    ScratchDir data;
    Options o;
    o.headless = true;
    o.frames = 12;
    o.dataDir = data.Path().string();
    Boot boot(o);
    ASSERT_TRUE(boot.Start()) << boot.Error();
    EXPECT_TRUE(boot.GetEngine().GetScene().Find("Start")) << "the start scene is in place";
    EXPECT_EQ(boot.RunHeadless(), 0);
    EXPECT_EQ(Torvane::Engine::Time::FrameCount(), 12u);
    // Twelve frames of 1/120 s make 0.1 s; the tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(Torvane::Engine::Time::TimeSinceStart(), 0.1, 1e-9) << "frames of exactly 1/120 s";
    EXPECT_EQ(boot.GetEngine().Service<Torvane::Engine::Preferences>()->FilePath().parent_path(), data.Path());
}

TEST(BootTest, BrokenStartSceneFailsWithItsReason) {
    ScratchDir content, data;
    // The closing brace arrives where an array element or "]" is due. It is the 15th character of
    // the only line, which is the position the error must name.
    content.Write(Boot::kStartScene, "{\"children\": [}");
    Options o;
    o.headless = true;
    o.contentDir = content.Path().string();
    o.dataDir = data.Path().string();
    Boot boot(o);
    EXPECT_FALSE(boot.Start());
    EXPECT_NE(boot.Error().find("Assets/Scenes/Start.prefab"), std::string::npos) << boot.Error();
    EXPECT_NE(boot.Error().find("line 1, column 15"), std::string::npos) << boot.Error();
}

}  // namespace
