/*
 * Answers text lookups from a cache of tables, one for each language code, filled on demand. A
 * lookup tries the requested table, then English, and finally returns an empty string, reporting
 * each gap on the way. The cache, the factory and the set of reported gaps are static and used
 * without a lock, so calls from several threads would need outside synchronisation.
 */
#include "lang/LangTextManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/Lang.h"
#include "lang/LangTables.h"

namespace Torvane::Res {

namespace {
template <class T>
std::unique_ptr<BaseLangText> Make(const Engine::ContentRoot& root) {
    return std::make_unique<T>(root);
}
}  // namespace

std::string LangTextManager::GetText(std::string_view key) {
    return GetText(key, Lang::TableCode(Config::BuildConfig::_curLanguage));
}

std::string LangTextManager::GetText(std::string_view keyView, const std::string& code) {
    const std::string key(keyView);
    // Tests the pointer, not the text: an entry that is present but empty counts as found and does
    // not fall back to English.
    if (const std::string* text = Table(code).GetText(key)) return *text;
    if (code != Lang::English) {
        if (const std::string* text = Table(Lang::English).GetText(key)) {
            ReportMissing(key, code, true);
            return *text;
        }
    }
    ReportMissing(key, code, false);
    return {};
}

// The map owns the table, and the returned reference stays valid as other tables are added, until
// Reset or another change to the public map removes it.
const BaseLangText& LangTextManager::Table(const std::string& code) {
    auto it = map.find(code);
    if (it == map.end()) it = map.emplace(code, CreateTable(code)).first;
    return *it->second;
}

// Leaves factory_ in place, so tables created after a reset still come from a factory set earlier.
void LangTextManager::Reset() {
    map.clear();
    reported_.clear();
}

std::unique_ptr<BaseLangText> LangTextManager::CreateTable(const std::string& code) {
    // A factory may return null for a code it does not serve; the shipped table is then created
    // instead.
    if (factory_)
        if (auto table = factory_(code)) return table;
    Engine::AssetStore* store = Engine::AssetStore::Current();
    const Engine::ContentRoot root = store ? store->Content() : Engine::ContentRoot();
    using Maker = std::unique_ptr<BaseLangText> (*)(const Engine::ContentRoot&);
    static const std::unordered_map<std::string, Maker> kTables = {
        {Lang::Arabic, &Make<LangAR>},
        {Lang::German, &Make<LangDE>},
        {Lang::English, &Make<LangEN>},
        {Lang::Spanish, &Make<LangES>},
        {Lang::French, &Make<LangFR>},
        {Lang::Indonesian, &Make<LangID>},
        {Lang::Italian, &Make<LangIT>},
        {Lang::Japanese, &Make<LangJA>},
        {Lang::Korean, &Make<LangKO>},
        {Lang::Portuguese, &Make<LangPT>},
        {Lang::Russian, &Make<LangRU>},
        {Lang::Thai, &Make<LangTH>},
        {Lang::Turkish, &Make<LangTR>},
        {Lang::Vietnamese, &Make<LangVI>},
        {Lang::Chinese_Simplified, &Make<LangZH>},
        {Lang::Chinese_Traditional, &Make<LangZH_HANT>},
    };
    // Table caches the result under the code it was asked for, so an unlisted "xx" gets its own
    // second copy of the English table.
    auto it = kTables.find(code);
    // Only Lang codes reach here; anything else reads as English rather than as nothing.
    return (it != kTables.end() ? it->second : kTables.at(Lang::English))(root);
}

// The set remembers code and key joined by a line break, which keeps pairs such as "a" + "bc" and
// "ab" + "c" apart.
void LangTextManager::ReportMissing(const std::string& key, const std::string& code, bool fromEnglish) {
    if (!reported_.insert(code + '\n' + key).second) return;
    Engine::Log::Error("language table \"" + code + "\" has no text for \"" + key + "\"" +
                       (fromEnglish ? "; the English text is shown" : "; nothing is shown"));
}

}  // namespace Torvane::Res
