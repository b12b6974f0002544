#include "lang/LangTableReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/assets/JsonReader.h"

namespace Torvane::Res {

using Json = nlohmann::json;

namespace {

int LineAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The line of the `nth` (0-based) appearance of `key` as an object key; 0 when it cannot be
// found as written (a key spelt with escapes).
int LineOfKey(std::string_view text, const std::string& key, int nth) {
    const std::string quoted = Json(key).dump();
    size_t from = 0;
    for (;;) {
        size_t at = text.find(quoted, from);
        if (at == std::string_view::npos) return 0;
        size_t after = at + quoted.size();
        while (after < text.size() &&
               (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
            ++after;
        if (after < text.size() && text[after] == ':' && nth-- == 0) return LineAt(text, at);
        from = at + 1;
    }
}

std::string Where(const std::string& fileName, int line) {
    return line > 0 ? fileName + " line " + std::to_string(line) : fileName;
}

// The content reader's complaint "line L, column C: reason" (or a bare reason) as the line and
// the reason.
std::pair<int, std::string> LineAndReason(const std::string& what) {
    int line = 0;
    if (!what.starts_with("line ")) return {0, what};
    auto [end, error] = std::from_chars(what.data() + 5, what.data() + what.size(), line);
    size_t colon = what.find(": ", static_cast<size_t>(end - what.data()));
    if (error != std::errc() || colon == std::string::npos) return {0, what};
    return {line, what.substr(colon + 2)};
}

}  // namespace

LangTableFile ReadLangTable(std::string_view json, const std::string& fileName) {
    LangTableFile out;
    Json root;
    // The content reader, so a table meets the nesting limit and the number checks of every file.
    try {
        root = Engine::JsonReader::Parse(json);
    } catch (const Engine::LoadError& e) {
        auto [line, reason] = LineAndReason(e.what());
        out.problems.push_back(Where(fileName, line) + ": " + reason + "; none of its texts are used");
        return out;
    }
    if (!root.is_object()) {
        out.problems.push_back(Where(fileName, 1) + ": expected an object of text key -> text, found " +
                               std::string(root.type_name()) + "; none of its texts are used");
        return out;
    }
    // The parsed object keeps one member per key (the later); the source says whether a key came twice.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        if (!it.value().is_string()) {
            out.problems.push_back(Where(fileName, LineOfKey(json, key, 0)) + ": \"" + key + "\" is " +
                                   std::string(it.value().type_name()) + ", not a text; the key is left out");
            continue;
        }
        out.texts[key] = it.value().get<std::string>();
        if (LineOfKey(json, key, 1) > 0)
            out.problems.push_back(Where(fileName, LineOfKey(json, key, 1)) + ": \"" + key +
                                   "\" is given twice; the later text is used");
    }
    return out;
}

}  // namespace Torvane::Res
