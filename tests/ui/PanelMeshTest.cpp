#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/SoftwareBackend.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

using namespace Torvane::Engine;

namespace {

struct PanelCase {
    const char* name;
    float radius, outline;
};

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

bool Near(uint32_t p, int r, int g, int b) {
    return std::abs(Channel(p, 0) - r) <= 2 && std::abs(Channel(p, 8) - g) <= 2 && std::abs(Channel(p, 16) - b) <= 2;
}

}  // namespace

// Panels are put together from many pieces; drawn half-clear, any overlap shows as a darker
// pixel and any gap as background, so every pixel well inside must be one blend or the other.
TEST(PanelMesh, RoundRectPiecesNeitherOverlapNorLeaveGaps) {
    const PanelCase cases[] = {
        {"square corners", 0, 5},
        {"round, thin outline", 14, 4},
        {"outline wider than radius", 3, 7},
        {"radius past half the height", 100, 4},
        {"no outline", 12, 0},
        {"outline fills it", 10, 40},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.width = 120;
        list.height = 80;
        list.clearColor = {0, 0, 0, 1};
        UiDrawContext ctx;
        ctx.list = &list;
        // Local y up, as the canvas has it; awkward fractions on purpose.
        ctx.localToPixels = Affine2::TRS({0.3f, 80.6f}, 0, {1, -1});
        UiMesh mesh;
        const UiRect r{10.25f, 9.7f, 97.5f, 60.4f};
        mesh.AddRoundRect(r, c.radius, {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, c.outline);
        ctx.AddMesh(mesh.points, mesh.colors, mesh.indices);
        SoftwareBackend backend(120, 80);
        Image frame;
        ASSERT_TRUE(backend.Draw(list, &frame));

        float R = std::min(c.radius, r.height * 0.5f);
        int bad = 0, fill = 0, outline = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                // Local coordinates of the pixel's centre, kept 2 units inside the outer shape.
                float lx = x + 0.5f - 0.3f, ly = 80.6f - (y + 0.5f);
                float qx = std::max({r.x + R - lx, lx - (r.x + r.width - R), 0.0f});
                float qy = std::max({r.y + R - ly, ly - (r.y + r.height - R), 0.0f});
                bool inside = lx > r.x + 2 && lx < r.x + r.width - 2 && ly > r.y + 2 && ly < r.y + r.height - 2 &&
                              (R < 2 || std::hypot(qx, qy) < R - 2);
                if (!inside) continue;
                uint32_t p = frame.pixels[y * 120 + x];
                if (Near(p, 128, 0, 0))
                    ++fill;
                else if (Near(p, 0, 0, 128))
                    ++outline;
                else
                    ++bad;
            }
        EXPECT_EQ(bad, 0);
        EXPECT_GT(fill + outline, 2000);
        if (c.outline == 0) {
            EXPECT_EQ(outline, 0);
        }
        if (c.outline >= 30) {
            EXPECT_EQ(fill, 0);
        }
    }
}
