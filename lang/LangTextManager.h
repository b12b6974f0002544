#pragma once
// Lookups of fixed texts by key in the current language (BuildConfig::_curLanguage). A table is
// created on its first lookup and kept for the run; a language never used builds nothing.
//
// The shipped tables hold the same keys (the tests hold them to it). Should one still lack a key,
// the English text stands in; should English lack it too, the answer is empty: a raw key never
// reaches the screen. Each such gap is logged once per language and key.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "lang/BaseLangText.h"

namespace Torvane::Res {

class LangTextManager {
public:
    // Language code -> created table.
    static inline std::unordered_map<std::string, std::unique_ptr<BaseLangText>> map;

    static std::string GetText(std::string_view key);
    // The text of `key` in the language of table `code`, with the same fallbacks.
    static std::string GetText(std::string_view key, const std::string& code);
    // The table of `code` (a Lang code), created on first use.
    static const BaseLangText& Table(const std::string& code);

    // Where new tables come from; empty restores the shipped tables (read from the content
    // folder of the running engine's asset store, else the default content folder).
    using TableFactory = std::function<std::unique_ptr<BaseLangText>(const std::string& code)>;
    static void SetTableFactory(TableFactory factory) { factory_ = std::move(factory); }

    // Forgets every table and every reported gap (a new run in the same process).
    static void Reset();

private:
    static std::unique_ptr<BaseLangText> CreateTable(const std::string& code);
    static void ReportMissing(const std::string& key, const std::string& code, bool fromEnglish);

    static inline TableFactory factory_;
    static inline std::unordered_set<std::string> reported_;
};

}  // namespace Torvane::Res
