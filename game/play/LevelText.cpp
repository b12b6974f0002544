/*
 * Builds the id-to-text table for one language, with English standing in when that language gives
 * nothing. Both constructors feed top-level members to a Builder one by one and then call Finish,
 * which settles the fallback; GetText afterwards only looks ids up. The fallback replaces the
 * whole table, not single ids: if "fr" holds one text, an id found only under "en" stays absent.
 */
#include "game/play/LevelText.h"

namespace Torvane::Game {

using Config::Language;
using Engine::Json;

std::string_view LevelText::LanguageCode(Language language) {
    switch (language) {
        case Language::Arabic: return "ar";
        case Language::ChineseSimplified: return "zh";
        case Language::ChineseTraditional: return "zh-Hant";
        case Language::English: return "en";
        case Language::French: return "fr";
        case Language::German: return "de";
        case Language::Indonesian: return "id";
        case Language::Italian: return "it";
        case Language::Japanese: return "ja";
        case Language::Korean: return "ko";
        case Language::Portuguese: return "pt";
        case Language::Russian: return "ru";
        case Language::Spanish: return "es";
        case Language::Thai: return "th";
        case Language::Turkish: return "tr";
        case Language::Vietnamese: return "vi";
        default: return {};
    }
}

void LevelText::ParseText(const Json& value, std::unordered_map<std::string, std::string>& map) {
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it)
        map[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
}

struct LevelText::Builder {
    std::string_view code;
    bool english;
    std::unordered_map<std::string, std::string>& textMap;
    std::unordered_map<std::string, std::string> fallback;
    bool stopped = false;

    void Member(const std::string& key, const Json& value) {
        if (stopped) return;
        if (key == "en") {
            if (english) {
                ParseText(value, textMap);
                // For English the first "en" member is the whole answer, so a later "en" is
                // ignored, whereas repeated members of another language merge.
                stopped = true;
                return;
            }
            ParseText(value, fallback);
        } else if (!code.empty() && key == code) {
            // The code is empty outside the table; without that test a member keyed "" would pass
            // as the language's own texts.
            ParseText(value, textMap);
        }
    }
    void Finish() {
        if (textMap.empty()) textMap = std::move(fallback);
    }
};

LevelText::LevelText(std::string_view json, Language language) {
    Builder b{LanguageCode(language), language == Language::English, textMap, {}};
    // Members are walked in document order, and one language may appear twice (both merge), so
    // each top-level member is taken as the parser completes it instead of from the final object.
    std::string key;
    using Ev = Json::parse_event_t;
    auto cb = [&](int depth, Ev ev, Json& parsed) {
        // Depth 1 means a member of the root: for {"fr":{"a":"x"}} the key "fr" and the end of its
        // object pass this test, while "a" and "x" arrive at depth 2.
        if (depth != 1) return true;
        if (ev == Ev::key) {
            key = parsed.get<std::string>();
            return true;
        }
        if (ev == Ev::object_end || ev == Ev::array_end || ev == Ev::value) {
            b.Member(key, parsed);
            return false;  // keep nothing: the tables are built already
        }
        // Start events have to be accepted, or the parser would discard the member before its
        // contents are read.
        return true;
    };
    Json root;
    try {
        root = Json::parse(json.begin(), json.end(), cb);
    } catch (const Json::exception& e) {
        throw Engine::LoadError(std::string("level text: ") + e.what());
    }
    // Only members are discarded by the callback; the root value itself stays, so its type can
    // still be tested.
    if (!root.is_object()) throw Engine::LoadError("level text: expected a JSON object");
    b.Finish();
}

LevelText::LevelText(const Json& json, Language language) {
    if (!json.is_object()) throw Engine::LoadError("level text: expected a JSON object");
    Builder b{LanguageCode(language), language == Language::English, textMap, {}};
    for (auto it = json.begin(); it != json.end(); ++it) b.Member(it.key(), it.value());
    b.Finish();
}

std::optional<std::string> LevelText::GetText(const std::string& textId) const {
    auto it = textMap.find(textId);
    if (it == textMap.end()) return std::nullopt;
    return it->second;
}

}  // namespace Torvane::Game
