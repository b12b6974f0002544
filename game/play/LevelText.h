#pragma once
// The texts of one level for one language, parsed once from the level's "text.json": a JSON
// object keyed by language code, each an object of text id -> text. English is the fallback for
// a language the file lacks or leaves empty, and for every language outside the table.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/FieldCodec.h"
#include "game/catalogue/Language.h"

namespace Torvane::Game {

class LevelText {
public:
    // Throws Engine::LoadError when `json` is not valid JSON or not an object.
    LevelText(std::string_view json, Config::Language language);
    // From an already parsed object (members in the parser's order; a repeated language keeps
    // only its last object). Throws Engine::LoadError when `json` is not an object.
    LevelText(const Engine::Json& json, Config::Language language);

    // The code of a language in level text files ("en", "zh-Hant"...); empty outside the table.
    static std::string_view LanguageCode(Config::Language language);
    // Stores every member of one language object, id -> text; later ids replace earlier ones.
    // A non-string value is kept as its JSON text.
    static void ParseText(const Engine::Json& value, std::unordered_map<std::string, std::string>& map);

    // The text under `textId`, or none.
    std::optional<std::string> GetText(const std::string& textId) const;
    const std::unordered_map<std::string, std::string>& TextMap() const { return textMap; }

private:
    // Takes one top-level member; false once the walk may stop.
    struct Builder;
    std::unordered_map<std::string, std::string> textMap;
};

}  // namespace Torvane::Game
