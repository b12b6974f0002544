#pragma once
// The languages the game knows, as the platform's language setting names them. The engine
// reports the system's choice as a code ("fr", "zh-Hant"); LanguageFromTag maps it here.
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvane::Config {

enum class Language : int32_t {
    Arabic,
    Chinese,  // a Chinese locale that names neither script
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Unknown,
};

// "English", "ChineseSimplified"...: the enumeration name, for logs and options.
const char* LanguageName(Language language);

// Maps a locale or language tag ("fr_FR.UTF-8", "zh-Hant", "pt-BR", "en") to a language;
// Unknown for anything not listed. "zh_CN"/"zh-Hans"/"zh_SG" are simplified, "zh_TW"/"zh_HK"/
// "zh-Hant" traditional, a bare "zh" is Chinese.
Language LanguageFromTag(std::string_view tag);

}  // namespace Torvane::Config
