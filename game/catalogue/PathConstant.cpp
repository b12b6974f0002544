/*
 * Builds the asset keys of a level from its kind's folder, its resource name and a fixed file
 * suffix.
 */
#include "game/catalogue/PathConstant.h"

namespace Torvane::Config {

std::string PathConstant::GetLevelFolder(const Bean::LevelInfo& levelInfo) {
    switch (levelInfo._LevelType) {
        case Bean::LevelType::Brain: return "Brain_Lv/";
        case Bean::LevelType::Plot: return "Rescue_Lv/";
    }
    return {};
}

std::string PathConstant::LevelKey(const Bean::LevelInfo& levelInfo, const char* file) {
    std::string folder = GetLevelFolder(levelInfo);
    // An empty folder marks an unknown kind and empties the whole key. A Brain level named "Lv1"
    // with "/text.json" gives "Brain_Lv/Lv1/text.json".
    return folder.empty() ? std::string() : folder + levelInfo.resName + file;
}

std::string PathConstant::GetGamePrefabPath(const Bean::LevelInfo& l) { return LevelKey(l, "/game.prefab"); }
std::string PathConstant::GetGameGuidePath(const Bean::LevelInfo& l) { return LevelKey(l, "/GameAsset.asset"); }
std::string PathConstant::GetGameTextPath(const Bean::LevelInfo& l) { return LevelKey(l, "/text.json"); }

}  // namespace Torvane::Config
