/*
 * Composes load failure messages, turning an inner error's JSON path into a line and column.
 */
#include "engine/assets/AssetError.h"

#include "engine/assets/JsonReader.h"

namespace Torvane::Engine {

LoadError AssetError::About(std::string_view key, const std::filesystem::path& file, const std::string& what) {
    return LoadError("cannot load \"" + std::string(key) + "\" (file " + file.string() + "): " + what);
}

LoadError AssetError::About(std::string_view key, const std::filesystem::path& file, std::string_view text,
                            const LoadError& inner) {
    // Without a JSON path there is nothing to look up in the text, so the inner message is used
    // whole.
    if (inner.JsonPath().empty()) return About(key, file, inner.what());
    std::string where;
    size_t offset = JsonReader::OffsetOf(text, inner.JsonPath());
    // When the path is not found in the text, the message still names it, only without line and
    // column.
    if (offset != std::string_view::npos) {
        TextPosition p = JsonReader::PositionOf(text, offset);
        where = "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ", ";
    }
    return About(key, file, where + "at " + inner.JsonPath() + ": " + inner.Detail());
}

}  // namespace Torvane::Engine
