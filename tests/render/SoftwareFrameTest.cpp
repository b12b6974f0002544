/*
 * Checks software drawing by looking at finished pixels. The first two tests run a whole engine
 * frame, save it as a PNG and load the file back. The others hand-build draw lists and give them
 * to a SoftwareBackend or an SdlListDrawer. Two of these draw one list twice, with a faster path
 * on and off, and compare the results. Colours are compared with a small tolerance where rounding
 * may differ, and exactly where opaque triangles are concerned.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlListDrawer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteRenderer.h"

using namespace Torvane::Engine;

namespace {

// Plain ints, so that expected values can be computed and compared without wrapping at 255.
struct Rgb {
    int r, g, b;
};

// Rows are found by the pitch, since a surface may pad them, and the bytes are copied because a
// loaded PNG can have three bytes a pixel. The caller must keep x and y inside the surface.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// Two steps out of 255 are allowed for rounding in blending and colour conversion.
void ExpectNear(Rgb got, Rgb want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
}

}  // namespace

TEST(SoftwareFrame, DrawsTheSceneAndSavesItAsPng) {
    Engine engine;
    RenderService& render = RenderService::Install(engine, std::make_unique<SoftwareBackend>(320, 180));
    Node* camNode = engine.GetScene().CreateNode("Camera");
    camNode->SetPosition(Vec3{0, 0, -10});
    auto* cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = 1.8f;  // 50 pixels a unit
    Color bg;
    ASSERT_TRUE(Color::TryParseHtml("#57cfff", bg));
    cam->backgroundColor = bg;

    // A red square with a dark outline at the centre, a half-transparent white disc on the right.
    auto* box = engine.GetScene().CreateNode("Box")->AddComponent<SpriteRenderer>();
    ShapeSet boxArt;
    ShapeDef sq;
    sq.kind = ShapeKind::RoundRect;
    sq.size = {1, 1};
    sq.cornerRadius = 0.1f;
    sq.fill = {1, 0, 0, 1};
    sq.outline = {0.2f, 0.1f, 0.05f, 1};
    sq.outlineWidth = 0.1f;  // 5 pixels
    boxArt.shapes.push_back(sq);
    box->SetShapes(boxArt);
    auto* disc = engine.GetScene().CreateNode("Disc")->AddComponent<SpriteRenderer>();
    disc->GetNode()->SetPosition(Vec2{2, 0});
    ShapeSet discArt;
    ShapeDef e;
    e.kind = ShapeKind::Ellipse;
    e.size = {1, 1};
    e.fill = {1, 1, 1, 1};
    discArt.shapes.push_back(e);
    disc->SetShapes(discArt);
    disc->SetAlpha(0.5f);
    // The overlay is given in pixels from the top left corner, so it covers (0, 0) to (20, 10)
    // whatever the camera shows.
    render.AddOverlayPass([](DrawList& list) { list.AddQuad({0, 0}, {20, 10}, {0, 1, 0, 1}); });

    // The frame has to come before the screenshot, as it is what puts the scene and the overlay in
    // the picture.
    engine.Frame(1.0 / 120.0);
    std::string path = (std::filesystem::temp_directory_path() / "torvane-render-test.png").string();
    ASSERT_TRUE(render.SaveScreenshot(path));

    // Reading the file back with SDL_image checks what was written to disk, not just the picture
    // in memory.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    ExpectNear(PixelAt(png, 160, 90), {255, 0, 0}, "square's middle");
    // The square's right edge is 25 pixels from the centre and the outline takes the inner 5, so
    // 23 falls in the band from 20 to 25. The colour 0.2, 0.1, 0.05 times 255 rounds to 51, 26,
    // 13.
    ExpectNear(PixelAt(png, 160 + 23, 90), {51, 26, 13}, "outline, just inside the right edge");
    ExpectNear(PixelAt(png, 160 + 30, 90), {0x57, 0xcf, 0xff}, "background beside the square");
    // Two units to the right at 50 pixels each puts the disc's centre at 160 + 100 = 260. Half of
    // white over the background gives red (87 + 255 + 1) / 2 = 171 and green 231, while blue is
    // 255 in both.
    ExpectNear(PixelAt(png, 260, 90), {(0x57 + 255 + 1) / 2, (0xcf + 255 + 1) / 2, 255}, "half-clear disc");
    ExpectNear(PixelAt(png, 5, 5), {0, 255, 0}, "overlay");
    ExpectNear(PixelAt(png, 300, 170), {0x57, 0xcf, 0xff}, "corner");
    SDL_FreeSurface(png);
    std::remove(path.c_str());
}

TEST(SoftwareFrame, ScreenshotRequestedFromANullBackendIsDrawnInSoftware) {
    // No backend is given below, so the picture takes its size from the screen: 64 by 32.
    Screen::SetSize(64, 32);
    Engine engine;
    RenderService& render = RenderService::Install(engine);
    auto* cam = engine.GetScene().CreateNode("Camera")->AddComponent<Camera>();
    cam->backgroundColor = {1, 1, 0, 1};
    std::string path = (std::filesystem::temp_directory_path() / "torvane-render-null.png").string();
    // The request is made before the frame, and the file is looked for once that frame has run.
    render.RequestScreenshot(path);
    engine.Frame(1.0 / 120.0);
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 64);
    ExpectNear(PixelAt(png, 10, 10), {255, 255, 0}, "background");
    SDL_FreeSurface(png);
    std::remove(path.c_str());
    // Other tests in the same process expect the usual size.
    Screen::SetSize(1920, 1080);
}

TEST(SoftwareFrame, FilledRectanglesMatchTheirTriangles) {
    // Quads at awkward fractional places, beside triangles that share their edges: the fast
    // rectangle path must give exactly the pixels the triangles would.
    DrawList list;
    list.width = 97;
    list.height = 61;
    list.clearColor = {0, 0, 0, 1};
    // The fractions move the edges to different sides of the pixel centres. The negative one moves
    // the last group, whose x is 77, to 73.6 and its top to -0.4, just above the target.
    float offsets[] = {0, 0.25f, 0.5f, 0.75f, 0.999f, -3.4f};
    float x = 2;
    for (float f : offsets) {
        list.AddQuad({x + f, 3 + f}, {9.6f, 20.3f}, {1, 0.5f, 0, 1});
        // The triangle's upper edge is the quad's lower edge: 3 + 20.3 = 23.3, plus the same
        // offset. A pixel row given to both or to neither would show up there.
        DrawVertex tri[3] = {{{x + f, 23.3f + f}, {0, 1, 0, 1}, {}},
                             {{x + f + 9.6f, 23.3f + f}, {0, 1, 0, 1}, {}},
                             {{x + f + 4.8f, 40 + f}, {0, 1, 0, 1}, {}}};
        int idx[3] = {0, 1, 2};
        list.AddTriangles(tri, 3, idx, 3);
        list.AddQuad({x + f + 1.3f, 41.7f}, {5.5f, 7.2f}, {0, 0, 1, 0.5f});  // blended
        x += 15;
    }
    // Cut by a batch's clip, and by the target's edges.
    const float clip[4] = {10.5f, 50, 40, 6};
    list.AddQuad({4, 48}, {80, 12}, {1, 1, 0, 1}, nullptr, clip);
    // Runs from -20 to 180 across and from 55 to 85 down, so it passes the left, right and bottom
    // edges of the 97 by 61 target.
    list.AddQuad({-20, 55}, {200, 30}, {0.2f, 0.4f, 0.8f, 1});
    Image fast, slow;
    SoftwareBackend a(97, 61), b(97, 61);
    b.SetFillRects(false);  // every quad as two triangles
    ASSERT_TRUE(a.Draw(list, &fast));
    ASSERT_TRUE(b.Draw(list, &slow));
    ASSERT_EQ(fast.pixels.size(), slow.pixels.size());
    // Same coverage; blending may round one step apart.
    int differing = 0;
    // The shifts pick out red, green and blue; the top byte, alpha, is not compared.
    for (size_t i = 0; i < fast.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            int p = static_cast<int>((fast.pixels[i] >> shift) & 0xFF),
                q = static_cast<int>((slow.pixels[i] >> shift) & 0xFF);
            differing += std::abs(p - q) > 1;
        }
    EXPECT_EQ(differing, 0);
}

TEST(SoftwareFrame, TintedImagesFollowTheirTintAndTheirPixels) {
    // White coverage tinted by the vertices, as text is drawn: the software renderer keeps a
    // tinted copy, which must change with the tint and with the image.
    auto image = std::make_shared<Image>();
    image->width = 8;
    image->height = 4;
    image->pixels.assign(32, 0xFFFFFFFFu);
    // The right half of the first two rows gets alpha 0x80, while the left half and the two lower
    // rows stay at full coverage.
    for (int x = 4; x < 8; ++x) image->pixels[x] = image->pixels[8 + x] = 0x80FFFFFFu;  // half coverage
    // One backend serves all four draws. A fresh one each time would have no earlier copy to
    // reuse, and the test would prove nothing about stale copies.
    SoftwareBackend backend(16, 8);
    auto draw = [&](Color tint) {
        DrawList list;
        list.width = 16;
        list.height = 8;
        list.clearColor = {0, 0, 0, 1};
        // The quad is as large as the image, so one image pixel lands on one frame pixel: frame
        // (10, 2) shows image (6, 0), which has half coverage, and (5, 5) shows image (1, 3).
        list.AddQuad({4, 2}, {8, 4}, tint, image);
        Image frame;
        EXPECT_TRUE(backend.Draw(list, &frame));
        return frame;
    };
    // Red sits in the lowest byte, then green, then blue.
    auto rgb = [](const Image& f, int x, int y) {
        uint32_t p = f.pixels[y * f.width + x];
        return Rgb{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
    };
    Image a = draw({1, 0.5f, 0, 1});
    ExpectNear(rgb(a, 5, 2), {255, 128, 0}, "full coverage, orange");
    // Over black, coverage 128/255 halves the tint: 255 becomes 128 and 128 becomes 64.
    ExpectNear(rgb(a, 10, 2), {128, 64, 0}, "half coverage, orange");
    ExpectNear(rgb(a, 5, 5), {255, 128, 0}, "full coverage, lower rows");
    ExpectNear(rgb(a, 2, 2), {0, 0, 0}, "outside");
    Image b = draw({0, 0, 1, 0.5f});
    ExpectNear(rgb(b, 5, 2), {0, 0, 128}, "new tint, faded");
    image->pixels.assign(32, 0x00FFFFFFu);
    // The image is still the same object and the next draw uses the same tint, so the version
    // number is what tells the backend that the pixels have changed.
    ++image->version;
    Image c = draw({0, 0, 1, 0.5f});
    ExpectNear(rgb(c, 5, 2), {0, 0, 0}, "cleared image, same tint");
    // A white tint needs no colouring, so this checks that drawing the image as it stands also
    // picks up the cleared pixels.
    Image d = draw({1, 1, 1, 1});
    ExpectNear(rgb(d, 5, 2), {0, 0, 0}, "cleared image, untinted");
}

TEST(SoftwareFrame, OwnTriangleFillsMatchSdlsPixelForPixel) {
    // Opaque triangles written straight into the surface against SDL's own: both windings,
    // fractional and negative corners, shared edges, thin slivers, a batch clip, the target's
    // edges, and a gradient (which SDL still draws).
    const int w = 71, h = 53;
    DrawList list;
    list.width = w;
    list.height = h;
    list.clearColor = {0.1f, 0.1f, 0.1f, 1};
    auto tri = [&](Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc, const float* clip = nullptr) {
        DrawVertex v[3] = {{a, ca, {}}, {b, cb, {}}, {c, cc, {}}};
        int idx[3] = {0, 1, 2};
        list.AddTriangles(v, 3, idx, 3, nullptr, clip);
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // A fan around a fractional centre, every other colour: any crack or overlap shows.
    const Vec2 centre{30.37f, 25.61f};
    for (int k = 0; k < 12; ++k) {
        // The step is about a twelfth of a turn. The end angle of one wedge is computed just as
        // the start angle of the next, so neighbours share exactly the same corner.
        float a0 = 0.5236f * static_cast<float>(k), a1 = 0.5236f * static_cast<float>(k + 1);
        Vec2 p0{centre.x + 22.3f * std::cos(a0), centre.y + 19.7f * std::sin(a0)};
        Vec2 p1{centre.x + 22.3f * std::cos(a1), centre.y + 19.7f * std::sin(a1)};
        Color c = k % 2 ? red : green;
        // Wedges 0, 3, 6 and 9 have two corners swapped, so edges are also shared between
        // triangles of opposite winding.
        if (k % 3)
            tri(centre, p0, p1, c, c, c);
        else
            tri(centre, p1, p0, c, c, c);  // the other winding
    }
    tri({-10.5f, -4.2f}, {12.9f, 3.3f}, {-2.1f, 60.7f}, blue, blue, blue);  // over the edges
    tri({40.2f, 1.1f}, {70.9f, 1.6f}, {40.7f, 2.4f}, red, red, red);        // a sliver
    tri({60.f, 10.f}, {60.f, 50.f}, {80.5f, 30.f}, green, green, green);    // past the right edge
    // Covers 45.5 to 57.5 across and 30 to 45 down, with a fractional left edge through the middle
    // of the triangle.
    const float clip[4] = {45.5f, 30, 12, 15};
    tri({44.3f, 28.8f}, {66.6f, 44.4f}, {41.1f, 52.9f}, blue, blue, blue, clip);  // clipped
    tri({5.f, 45.f}, {25.f, 40.f}, {15.f, 52.f}, red, green, blue);               // a gradient

    // Each run gets a new surface and renderer, so nothing drawn by one can carry over to the
    // other.
    auto render = [&](bool own) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
        std::vector<uint32_t> out;
        if (r) {
            {
                // The inner block ends the drawer before the renderer it uses is destroyed.
                // Presenting makes SDL carry out any queued drawing, which must happen before the
                // pixels are read.
                SdlListDrawer drawer(r, true);
                // With the surface in hand the drawer can write opaque triangles itself; without
                // it they go through SDL.
                if (own) drawer.SetTargetSurface(s);
                drawer.Draw(list, true);
                SDL_RenderPresent(r);
            }
            const auto* px = static_cast<const uint8_t*>(s->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t p;
                    std::memcpy(&p, px + y * s->pitch + x * 4, 4);
                    // Alpha is forced to full, so that the comparison is about colour alone.
                    out.push_back(p | 0xFF000000u);
                }
            SDL_DestroyRenderer(r);
        }
        // A software renderer does not own its surface, so the surface is freed separately and
        // after it.
        if (s) SDL_FreeSurface(s);
        return out;
    };
    std::vector<uint32_t> own = render(true), sdl = render(false);
    // A surface or renderer that could not be made gives an empty result. Checking for 71 * 53 =
    // 3763 pixels keeps two empty results from passing as equal.
    ASSERT_EQ(own.size(), static_cast<size_t>(w * h));
    ASSERT_EQ(sdl.size(), own.size());
    int differing = 0;
    for (size_t i = 0; i < own.size(); ++i) differing += own[i] != sdl[i];
    EXPECT_EQ(differing, 0);
}
