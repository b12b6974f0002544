#pragma once
// Asset keys of the game. Keys are compared exactly; the level keys are built from a level's
// kind and resource folder.
#include <string>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::Config {

class PathConstant {
public:
    static inline const std::string PlayerFlag = "Assets/Prefabs/flag/PlayerFlag.prefab";
    static inline const std::string MainListConfigB = "Assets/Modules/Config/LevelConfigAsset_b.asset";
    static inline const std::string MainLevelRes = "Assets/Modules/Config/LevelResAsset.asset";
    static inline const std::string StartScene = "Assets/Scenes/Start.prefab";

    static std::string GetDialogPath(const std::string& name) { return "Assets/Prefabs/ui/dialog/" + name + ".prefab"; }
    // "Brain_Lv/" or "Rescue_Lv/"; empty for a value outside LevelType.
    static std::string GetLevelFolder(const Bean::LevelInfo& levelInfo);
    // The three assets of a level; empty for a value outside LevelType.
    static std::string GetGamePrefabPath(const Bean::LevelInfo& levelInfo);
    static std::string GetGameGuidePath(const Bean::LevelInfo& levelInfo);
    static std::string GetGameTextPath(const Bean::LevelInfo& levelInfo);

private:
    static std::string LevelKey(const Bean::LevelInfo& levelInfo, const char* file);
};

}  // namespace Torvane::Config
