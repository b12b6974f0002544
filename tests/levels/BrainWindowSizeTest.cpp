// The levels whose scripts turn screen points into world points (the travelling decoration of
// 060, the numbers of 062 and their ride) win through their recorded solutions at window sizes
// other than the 1920 x 1080 the field is designed for: a 16:9 window of fewer pixels and a 21:9
// one that shows more of the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/LevelRun.h"
#include "tests/harness/GameHarness.h"

namespace {

using Torvane::App::LevelRun;

TEST(BrainWindowSizeTest, CameraLevelsWinAtOtherWindowSizes) {
    struct Size {
        int width, height;
    };
    for (const char* res : {"060", "062"}) {
        const std::string solution = (std::filesystem::path(TORVANE_TEST_DIR) / "replays" /
                                      ("brain-" + std::string(res) + ".solution.json"))
                                         .string();
        for (Size s : {Size{1280, 720}, Size{2560, 1080}}) {
            Torvane::Test::GameHarness::Settings settings;
            settings.screenWidth = s.width;
            settings.screenHeight = s.height;
            Torvane::Test::GameHarness h(settings);
            EXPECT_EQ(h.RunReplay(1, res, solution, 20 * 120), LevelRun::kExitWon)
                << res << " at " << s.width << " x " << s.height;
        }
    }
}

}  // namespace
