#pragma once
// Turns a string into lines of runs ready to rasterise: decodes UTF-8 (bad bytes become U+FFFD),
// splits paragraphs at '\n', gives every character a font by its script (common characters such
// as spaces and punctuation take their neighbours' script), resolves bidirectional levels with
// FriBidi, breaks lines at the width with ICU's line-break rules (spaces for most scripts,
// between ideographs for CJK, dictionary word ends for Thai; a no-break space holds), and orders
// each line's runs visually. A run is one font, one script, one direction: SDL2_ttf shapes it
// with HarfBuzz, right to left for the odd (RTL) levels.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/TextStyle.h"

namespace Torvane::Engine {

struct TextRun {
    std::string utf8;  // logical order; HarfBuzz lays RTL runs out right to left
    int face = -1;     // FontLibrary face
    bool rtl = false;
    char script[5] = "Latn";  // ISO 15924 tag handed to HarfBuzz
    int width = 0;            // pixels
};

struct TextLine {
    std::vector<TextRun> runs;  // visual order, left to right
    int width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int ascent = 0, descent = 0;  // pixels above and below the baseline (descent positive)
    int lineHeight = 0;
    int width = 0, height = 0;  // of the block
    bool hadInvalidUtf8 = false;
    bool firstParagraphRtl = false;
    int pixelSize = 0;
};

class TextLayout {
public:
    static TextLayoutResult Build(std::string_view utf8, const TextStyle& style);
};

}  // namespace Torvane::Engine
