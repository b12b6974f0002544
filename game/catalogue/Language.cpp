/*
 * Converts between the language enumeration and text: names going out, locale tags coming in. A
 * tag is first normalised to lower case with underscores, then split at the first underscore into
 * a language code and the rest. Only Chinese looks at the rest, to choose a script.
 */
#include "game/catalogue/Language.h"

#include <algorithm>
#include <cctype>

namespace Torvane::Config {

const char* LanguageName(Language language) {
    switch (language) {
        case Language::Arabic: return "Arabic";
        case Language::Chinese: return "Chinese";
        case Language::ChineseSimplified: return "ChineseSimplified";
        case Language::ChineseTraditional: return "ChineseTraditional";
        case Language::English: return "English";
        case Language::French: return "French";
        case Language::German: return "German";
        case Language::Hindi: return "Hindi";
        case Language::Indonesian: return "Indonesian";
        case Language::Italian: return "Italian";
        case Language::Japanese: return "Japanese";
        case Language::Korean: return "Korean";
        case Language::Portuguese: return "Portuguese";
        case Language::Russian: return "Russian";
        case Language::Spanish: return "Spanish";
        case Language::Thai: return "Thai";
        case Language::Turkish: return "Turkish";
        case Language::Vietnamese: return "Vietnamese";
        case Language::Unknown: break;
    }
    return "Unknown";
}

Language LanguageFromTag(std::string_view tag) {
    std::string t;
    for (char c : tag) {
        if (c == '.' || c == '@') break;  // encoding and modifier do not matter
        // The cast matters because tolower is undefined for negative char values. "fr_FR.UTF-8"
        // becomes "fr_fr" here.
        t += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string lang = t.substr(0, t.find('_'));
    // The size check covers a tag without an underscore, where taking the substring one past the
    // end would throw.
    std::string rest = t.size() > lang.size() ? t.substr(lang.size() + 1) : std::string();
    if (lang == "zh") {
        // Scripts match as prefixes but regions only as the whole rest, so "zh-Hans-HK" leaves
        // "hans_hk" and is simplified despite its region.
        if (rest.rfind("hant", 0) == 0 || rest == "tw" || rest == "hk" || rest == "mo") return Language::ChineseTraditional;
        if (rest.rfind("hans", 0) == 0 || rest == "cn" || rest == "sg") return Language::ChineseSimplified;
        return Language::Chinese;
    }
    struct Entry {
        const char* code;
        Language language;
    };
    // Indonesian has two entries because "in" is the older code for "id".
    static const Entry kCodes[] = {
        {"ar", Language::Arabic},   {"en", Language::English},    {"fr", Language::French},     {"de", Language::German},
        {"hi", Language::Hindi},    {"id", Language::Indonesian}, {"in", Language::Indonesian}, {"it", Language::Italian},
        {"ja", Language::Japanese}, {"ko", Language::Korean},     {"pt", Language::Portuguese}, {"ru", Language::Russian},
        {"es", Language::Spanish},  {"th", Language::Thai},       {"tr", Language::Turkish},    {"vi", Language::Vietnamese},
    };
    // Codes must match in full, so "eng" and an empty tag both give Unknown.
    for (const Entry& e : kCodes)
        if (lang == e.code) return e.language;
    return Language::Unknown;
}

}  // namespace Torvane::Config
