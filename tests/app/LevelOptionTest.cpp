/*
 * Runs a table of accepted and refused --level values through the full argument parser and checks
 * the chapter, number and folder name it stores, then checks that --exit-on-result sets its flag.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using Torvane::App::OptionParser;
using Torvane::App::Options;

namespace {

TEST(LevelOptionTest, ChapterAndNumber) {
    // resName defaults to "", so the rows with a plain number also check that no folder name is
    // stored. In refused rows the zeros are fillers that the loop does not compare.
    struct Case {
        const char* value;
        bool ok;
        int chapter, number;
        const char* resName = "";
    };
    const Case cases[] = {
        {"brain:1", true, 1, 1},
        {"Plot:3", true, 0, 3},
        {"1:12", true, 1, 12},
        {"brain", false, 0, 0},
        {"brain:0", false, 0, 0},
        {"cats:1", false, 0, 0},
        {":1", false, 0, 0},
        {"brain:x", false, 0, 0},
        {"-1:1", false, 0, 0},
        // By folder: the name goes into asset keys, so only a plain name passes.
        {"brain:@006", true, 1, 0, "006"},
        {"plot:@Lv_2", true, 0, 0, "Lv_2"},
        {"brain:@", false, 0, 0},
        {"brain:@../006", false, 0, 0},
        {"brain:@0 6", false, 0, 0},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        const char* argv[] = {"torvane", "--level", c.value};
        EXPECT_EQ(OptionParser::Parse(3, argv, o, error), c.ok) << c.value << ": " << error;
        if (!c.ok) {
            // A refusal has to name the option in its message, and no stored value is checked
            // after it.
            EXPECT_NE(error.find("--level"), std::string::npos) << c.value;
            continue;
        }
        EXPECT_EQ(o.levelChapter, c.chapter) << c.value;
        EXPECT_EQ(o.levelNumber, c.number) << c.value;
        EXPECT_EQ(o.levelResName, c.resName) << c.value;
    }
    Options o;
    std::string error;
    const char* argv[] = {"torvane", "--exit-on-result"};
    ASSERT_TRUE(OptionParser::Parse(2, argv, o, error));
    EXPECT_TRUE(o.exitOnResult);
}

}  // namespace
