#pragma once
// PNG files of frames.
#include <string>

#include "engine/render/DrawList.h"

namespace Torvane::Engine {

class Screenshot {
public:
    // Writes `image` as a PNG (SDL2_image). False, with a log line, when it cannot.
    static bool SavePng(const Image& image, const std::string& path);
    // A file name for a screenshot taken now: "torvane-YYYYMMDD-HHMMSS.png" in `dir`.
    static std::string TimestampedName(const std::string& dir);
};

}  // namespace Torvane::Engine
