#pragma once
// A string set and rasterised once: white glyph coverage in the alpha channel, so one image
// serves every colour and fade (the drawing code tints it through the vertex colour).
#include <memory>

#include "engine/render/DrawList.h"

namespace Torvane::Engine {

struct RenderedText {
    std::shared_ptr<const Image> image;  // null for an empty string
    int width = 0, height = 0;           // pixels
    int lineCount = 0;
    int lineHeight = 0;
    bool rightToLeft = false;  // the first paragraph's base direction
    bool hadInvalidUtf8 = false;
};

}  // namespace Torvane::Engine
