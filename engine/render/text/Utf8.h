#pragma once
// UTF-8 <-> code points. Text from templates and language tables is UTF-8; anything malformed
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF, a cut-off sequence)
// becomes U+FFFD, one per maximal bad subpart, so a broken label still shows where it broke.
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // Decodes `text`; `hadErrors` (optional) is set when any replacement was made.
    static std::u32string Decode(std::string_view text, bool* hadErrors = nullptr);
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(std::u32string_view text);
};

}  // namespace Torvane::Engine
