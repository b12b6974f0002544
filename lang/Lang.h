#pragma once
// The languages that have text tables, by the code their tables are stored and kept under.
// Every other language the platform may report reads the English table.
#include <array>
#include <string>

#include "game/catalogue/Language.h"

namespace Torvane::Res {

struct Lang {
    static inline const std::string Arabic = "ar";
    static inline const std::string Chinese_Simplified = "zh";
    static inline const std::string Chinese_Traditional = "zh-Hant";
    static inline const std::string English = "en";
    static inline const std::string French = "fr";
    static inline const std::string German = "de";
    static inline const std::string Indonesian = "id";
    static inline const std::string Italian = "it";
    static inline const std::string Japanese = "ja";
    static inline const std::string Korean = "ko";
    static inline const std::string Portuguese = "pt";
    static inline const std::string Russian = "ru";
    static inline const std::string Spanish = "es";
    static inline const std::string Thai = "th";
    static inline const std::string Turkish = "tr";
    static inline const std::string Vietnamese = "vi";

    // The sixteen codes, English first.
    static const std::array<std::string, 16>& All();
    // The code of the table that serves `language`: English for a language without one
    // (including the plain Chinese that names no script).
    static const std::string& TableCode(Config::Language language);
    // Whether the language's table is read from right to left (Arabic).
    static bool IsRightToLeft(Config::Language language) { return language == Config::Language::Arabic; }
};

}  // namespace Torvane::Res
