#pragma once
// How a string is to be set: size, wrapping, line alignment. Sizes are screen pixels (labels
// convert from their canvas's reference pixels before asking).
#include <cstdint>
#include <string>

namespace Torvane::Engine {

enum class TextAlign : uint8_t { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    int pixelSize = 36;                 // em size in pixels
    int wrapWidth = 0;                  // pixels; 0: one line per paragraph, no wrapping
    int maxHeight = 0;                  // pixels; 0: unlimited. Whole lines that do not fit are dropped
    TextAlign align = TextAlign::Left;  // of each line within the block
    float lineSpacing = 1.0f;           // multiple of the fonts' line height
    // Language hint for Han characters that several scripts share: "zh" (simplified, default),
    // "zh-Hant" / "zh-TW" / "zh-HK" (traditional), "ja", "ko". Kana or Hangul in the text wins.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Torvane::Engine
