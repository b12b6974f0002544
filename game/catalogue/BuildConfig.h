#pragma once
// The start scene's configuration component and the catalogue tables. At creation it fixes the
// frame rate (120) and the current language, then reads the saved floor style. The catalogue
// (chapters and level resource information) is loaded once by InitData and then only read.
//
// The current language off the phone: the `--lang` choice, else the scene's `_customizeLanguage`
// when it names one, else the desktop locale, else English.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/catalogue/Language.h"
#include "engine/core/TypeRegistry.h"
#include "game/catalogue/LevelListBean.h"
#include "game/catalogue/LevelResInfo.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Config {

class BuildConfig : public Engine::Component {
public:
    static constexpr int kFrameRate = 120;

    // --- Scene settings ---
    std::string resVersionName = "0.1.0";
    Language _customizeLanguage = Language::Unknown;

    static void Reflect(Engine::Reflector<BuildConfig>& r) {
        r.Field("resVersionName", &BuildConfig::resVersionName);
        r.Field("_customizeLanguage", &BuildConfig::_customizeLanguage);
    }

    // --- Process-wide state ---
    static inline std::string _curResVersionName = "0.1.0";
    static inline Language _curLanguage = Language::English;
    static inline std::vector<Bean::LevelListBean> Chapter;
    static inline std::unordered_map<int32_t, Bean::LevelListBean> ChapterMap;
    static inline std::unordered_map<std::string, Bean::LevelResInfo> LevelResInfos;
    static inline int32_t TipLevel0 = 1;

    void Awake() override;
    void OnDestroy() override;

    static Language GetLanguage() { return _curLanguage; }
    static void SetLanguage(Language lang) { _curLanguage = lang; }
    static const std::string& GetResVersionName() { return _curResVersionName; }
    // The language this platform would pick with the scene value `customize`.
    static Language ChooseLanguage(Language customize);

    // Starts both catalogue loads; `onCallback` once, when both have completed (either order).
    static void InitData(HomeUI::OnCallback onCallback);
    static void LoadListConfig(HomeUI::OnCallback onCallback);
    static void LoadLevelRes(HomeUI::OnCallback onCallback);

    // "Brain_" + resName, "Plot_" + resName.
    static std::string ResourceKey(const Bean::LevelInfo& levelInfo);
    static const Bean::LevelListBean* GetChapterBean(int32_t chapterId);
    // Position of a chapter id in `Chapter` (the order the home screens page through), or -1.
    static int ChapterListIndex(int32_t chapterId);
    static const Bean::LevelResInfo* GetLevelResInfo(const Bean::LevelInfo& levelInfo);
    // Empties the tables (a new run in the same process: tests, benchmarks).
    static void ResetCatalogue();
};

}  // namespace Torvane::Config
