/*
 * Covers the options for drawing and the screenshot a headless run leaves behind. The picture is
 * read back from disk, so drawing, saving and the requested size are checked together.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "app/Boot.h"
#include "app/Options.h"
#include "tests/support/ParseArgs.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::App;
using Torvane::Test::ParseArgs;
using Torvane::Test::ScratchDir;

TEST(DemoRunTest, ReadsTheDrawingOptions) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseArgs({"--demo", "--screenshot", "out.png", "--width", "800", "--height=600", "--fullscreen"}, o, error))
        << error;
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen);
    // One size is too small, one too large and one is not a number; all three must give the same
    // kind of message.
    for (auto* bad : {"5", "99999", "wide"}) {
        Options x;
        EXPECT_FALSE(ParseArgs({"--width", bad}, x, error)) << bad;
        EXPECT_NE(error.find("--width needs a size"), std::string::npos) << error;
    }
}

TEST(DemoRunTest, HeadlessDemoSavesItsLastFrame) {
    ScratchDir data;
    Options o;
    o.headless = true;
    o.demo = true;
    o.frames = 30;
    o.width = 960;
    o.height = 540;
    o.dataDir = data.Path().string();
    o.screenshot = (data.Path() / "demo.png").string();
    Boot boot(o);
    ASSERT_TRUE(boot.Start()) << boot.Error();
    ASSERT_EQ(boot.RunHeadless(), 0);
    SDL_Surface* png = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 960);
    EXPECT_EQ(png->h, 540);
    // The bottom-left corner is the demo's earth.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Points at column 3 of the third row from the bottom: row 537 of 540, then 3 pixels of 4
    // bytes. Rows are stepped by pitch because a surface may pad them. RGBA32 fixes the byte order
    // as red, green, blue, alpha.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + (rgba->h - 3) * rgba->pitch + 3 * 4;
    EXPECT_NEAR(p[0], 0x9B, 2);
    EXPECT_NEAR(p[1], 0x6B, 2);
    EXPECT_NEAR(p[2], 0x43, 2);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(DemoRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ScratchDir data;
    Options o;
    o.headless = true;
    o.frames = 2;
    o.dataDir = data.Path().string();
    // The folder is never created, so the file cannot be opened for writing. Start still succeeds;
    // the failure shows only in the result of RunHeadless.
    o.screenshot = (data.Path() / "no-such-folder" / "x.png").string();
    Boot boot(o);
    ASSERT_TRUE(boot.Start()) << boot.Error();
    EXPECT_NE(boot.RunHeadless(), 0);
}
