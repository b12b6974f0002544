/*
 * Converts between UTF-8 bytes and code points, replacing whatever is malformed. Decode reads the
 * lead byte for the length, checks each following byte against its range and resumes at the first
 * byte that did not fit. Encode passes each code point to Append, which applies the same
 * replacement on the way out.
 */
#include "engine/render/text/Utf8.h"

namespace Torvane::Engine {

std::u32string Utf8::Decode(std::string_view s, bool* hadErrors) {
    std::u32string out;
    out.reserve(s.size());
    bool bad = false;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int len;
        char32_t cp;
        unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte (rules out overlongs, surrogates)
        // C0 and C1 are left out as lead bytes because they could only start overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
            if (c == 0xF0) lo = 0x90;
            // F4 8F BF BF is U+10FFFF, the last code point.
            if (c == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            bad = true;
            ++i;
            continue;
        }
        size_t j = 1;
        for (; j < static_cast<size_t>(len); ++j) {
            if (i + j >= n) break;
            unsigned char cc = static_cast<unsigned char>(s[i + j]);
            unsigned char l = j == 1 ? lo : 0x80, h = j == 1 ? hi : 0xBF;
            if (cc < l || cc > h) break;
            // Each byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (j == static_cast<size_t>(len)) {
            out.push_back(cp);
        } else {
            out.push_back(kReplacement);
            bad = true;
        }
        // The byte that broke the sequence is not consumed: E2 82 41 gives one replacement and
        // then "A". j is at least 1, so the loop advances.
        i += j;
    }
    // Written on success as well, so an earlier true is reset.
    if (hadErrors) *hadErrors = bad;
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    // One byte per code point is the least needed; other than ASCII text makes the string grow.
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

}  // namespace Torvane::Engine
