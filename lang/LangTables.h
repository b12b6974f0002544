#pragma once
// The sixteen language tables. Each is its language's pair of files; the texts are data (see
// LangFileTable), so a table class only names its language.
#include "lang/Lang.h"
#include "lang/LangFileTable.h"

namespace Torvane::Res {

#define TORVANE_LANG_TABLE(Name, Code)                                                      \
    class Name final : public LangFileTable {                                               \
    public:                                                                                 \
        explicit Name(const Engine::ContentRoot& root) : LangFileTable(Lang::Code, root) {} \
    };

TORVANE_LANG_TABLE(LangAR, Arabic)
TORVANE_LANG_TABLE(LangDE, German)
TORVANE_LANG_TABLE(LangEN, English)
TORVANE_LANG_TABLE(LangES, Spanish)
TORVANE_LANG_TABLE(LangFR, French)
TORVANE_LANG_TABLE(LangID, Indonesian)
TORVANE_LANG_TABLE(LangIT, Italian)
TORVANE_LANG_TABLE(LangJA, Japanese)
TORVANE_LANG_TABLE(LangKO, Korean)
TORVANE_LANG_TABLE(LangPT, Portuguese)
TORVANE_LANG_TABLE(LangRU, Russian)
TORVANE_LANG_TABLE(LangTH, Thai)
TORVANE_LANG_TABLE(LangTR, Turkish)
TORVANE_LANG_TABLE(LangVI, Vietnamese)
TORVANE_LANG_TABLE(LangZH, Chinese_Simplified)
TORVANE_LANG_TABLE(LangZH_HANT, Chinese_Traditional)

#undef TORVANE_LANG_TABLE

}  // namespace Torvane::Res
