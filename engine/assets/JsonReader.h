#pragma once
// Reads JSON files for the asset store. Syntax errors become LoadErrors with the line and column
// of the fault (1-based; columns count bytes), so a content author can go straight to it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

class JsonReader {
public:
    // Documents may nest arrays and objects this deep; deeper ones are refused before any
    // recursive reader (the setting codecs, copies, dumps) can run out of stack on them.
    static constexpr size_t kMaxDepth = 1024;

    // The whole file as bytes. Throws LoadError("no such file" and the like); the message is
    // the bare complaint, for the caller to prefix with the key and the file.
    static std::string ReadFile(const std::filesystem::path& file);

    // Parses `text` (a leading byte-order mark is skipped). Throws LoadError whose message is
    // "line L, column C: what is wrong", or says the file nests too deep.
    static Json Parse(std::string_view text);

    // The line and column of byte `offset` (0-based) in `text`.
    static TextPosition PositionOf(std::string_view text, size_t offset);

    // The byte offset of the value at `jsonPath` ("/children/0/_speed", as ReadContext builds
    // them; keys may themselves hold '/') in the valid JSON `text`; npos when it is not there.
    static size_t OffsetOf(std::string_view text, std::string_view jsonPath);
};

}  // namespace Torvane::Engine
