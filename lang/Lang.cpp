/*
 * Turns a Config::Language value into the code under which that language's text table is stored
 * and kept. LangTextManager asks TableCode for the code of the current language on each plain
 * lookup, then uses it as the key of its table map. Both functions hand out references to strings
 * with static lifetime, so callers may hold on to them without copying.
 */
#include "lang/Lang.h"

namespace Torvane::Res {

using Config::Language;

// The array is built on the first call and holds copies of the Lang strings. Its size is part of
// the return type: a seventeenth code needs the 16 changed here and in the header, and too few
// initialisers would leave empty strings at the end.
const std::array<std::string, 16>& Lang::All() {
    static const std::array<std::string, 16> all = {English,
                                                    Arabic,
                                                    Chinese_Simplified,
                                                    Chinese_Traditional,
                                                    French,
                                                    German,
                                                    Indonesian,
                                                    Italian,
                                                    Japanese,
                                                    Korean,
                                                    Portuguese,
                                                    Russian,
                                                    Spanish,
                                                    Thai,
                                                    Turkish,
                                                    Vietnamese};
    return all;
}

const std::string& Lang::TableCode(Language language) {
    switch (language) {
        case Language::Arabic: return Arabic;
        case Language::ChineseSimplified: return Chinese_Simplified;
        case Language::ChineseTraditional: return Chinese_Traditional;
        case Language::French: return French;
        case Language::German: return German;
        case Language::Indonesian: return Indonesian;
        case Language::Italian: return Italian;
        case Language::Japanese: return Japanese;
        case Language::Korean: return Korean;
        case Language::Portuguese: return Portuguese;
        case Language::Russian: return Russian;
        case Language::Spanish: return Spanish;
        case Language::Thai: return Thai;
        case Language::Turkish: return Turkish;
        case Language::Vietnamese: return Vietnamese;
        // Because this catches every value without a case, a newly added Language compiles without
        // a case and reads English until it gets one.
        default: return English;
    }
}

}  // namespace Torvane::Res
