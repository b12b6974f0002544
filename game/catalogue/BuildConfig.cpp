/*
 * Sets up the process-wide settings when its component awakes, and fills and searches the chapter
 * and level resource tables. Each load copies an asset's records into static tables, then runs its
 * callback, and the lookups read those tables afterwards. Resource records are stored and found
 * through the same key builder, so the two sides cannot drift apart. A failed load is only logged,
 * and its callback does not run.
 */
#include "game/catalogue/BuildConfig.h"

#include "data/UIData.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "game/catalogue/LevelConfigAsset.h"
#include "game/catalogue/LevelResAsset.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/catalogue/ResConfig.h"
#include "lang/GlobalManager.h"

namespace Torvane::Config {

using Config::Language;

namespace {
// The catalogue has no failure path of its own (the game waits for it); the line says why.
void LogCatalogueFailure(const Engine::LoadError& e) { Engine::Log::Error(std::string("catalogue: ") + e.what()); }
}  // namespace

// A tag that maps to no known language counts as absent, so an override of "xx" falls through to
// the scene value instead of forcing English.
Language BuildConfig::ChooseLanguage(Language customize) {
    Language chosen = LanguageFromTag(Engine::SystemLanguage::Override());
    if (chosen != Language::Unknown) return chosen;
    if (customize != Language::Unknown) return customize;
    Language desktop = LanguageFromTag(Engine::SystemLanguage::Desktop());
    return desktop != Language::Unknown ? desktop : Language::English;
}

void BuildConfig::Awake() {
    Engine::Time::SetTargetFrameRate(kFrameRate);
    _curLanguage = ChooseLanguage(_customizeLanguage);
    _curResVersionName = resVersionName;
    Res::GlobalManager::manager->Init();
    ResConfig::InitRes();
}

void BuildConfig::OnDestroy() { Res::GlobalManager::manager->Destory(); }

void BuildConfig::InitData(HomeUI::OnCallback onCallback) {
    // Whichever load finishes first finds the other table still empty and stays silent; the second
    // finds it filled and reports. This relies on both tables being empty when the loads start.
    LoadListConfig([onCallback] {
        if (!LevelResInfos.empty() && onCallback) onCallback();
    });
    LoadLevelRes([onCallback] {
        if (!Chapter.empty() && onCallback) onCallback();
    });
}

void BuildConfig::LoadListConfig(HomeUI::OnCallback onCallback) {
    Util::LoadUtil::LoadRes<Asset::LevelConfigAsset>(
        PathConstant::MainListConfigB,
        [onCallback](std::shared_ptr<const Asset::LevelConfigAsset> asset) {
            const int32_t show = database::UIData::GetShowChapterId();
            for (const Bean::LevelListBean& c : asset->_list) {
                // A value of -1 keeps all chapters; a value of 1 keeps only the chapter whose id
                // is 1.
                if (show != -1 && show != c._chapterId) continue;
                Chapter.push_back(c);
                ChapterMap[c._chapterId] = c;
            }
            if (onCallback) onCallback();
        },
        LogCatalogueFailure);
}

void BuildConfig::LoadLevelRes(HomeUI::OnCallback onCallback) {
    Util::LoadUtil::LoadRes<Asset::LevelResAsset>(
        PathConstant::MainLevelRes,
        [onCallback](std::shared_ptr<const Asset::LevelResAsset> asset) {
            for (const Bean::LevelResInfo& r : asset->_list) {
                Bean::LevelInfo info{r._LevelType, r.resName};
                LevelResInfos[ResourceKey(info)] = r;
            }
            if (onCallback) onCallback();
        },
        LogCatalogueFailure);
}

std::string BuildConfig::ResourceKey(const Bean::LevelInfo& levelInfo) {
    return Bean::LevelTypeName(levelInfo._LevelType) + "_" + levelInfo.resName;
}

// Returns the first match, while the map keeps the last record stored for a repeated id.
int BuildConfig::ChapterListIndex(int32_t chapterId) {
    for (size_t i = 0; i < Chapter.size(); ++i)
        if (Chapter[i]._chapterId == chapterId) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the table itself, so it must not be kept past ResetCatalogue.
const Bean::LevelListBean* BuildConfig::GetChapterBean(int32_t chapterId) {
    auto it = ChapterMap.find(chapterId);
    return it == ChapterMap.end() ? nullptr : &it->second;
}

const Bean::LevelResInfo* BuildConfig::GetLevelResInfo(const Bean::LevelInfo& levelInfo) {
    auto it = LevelResInfos.find(ResourceKey(levelInfo));
    return it == LevelResInfos.end() ? nullptr : &it->second;
}

// The chapter list is appended to, so loading again without this would repeat its chapters.
void BuildConfig::ResetCatalogue() {
    Chapter.clear();
    ChapterMap.clear();
    LevelResInfos.clear();
}

}  // namespace Torvane::Config
