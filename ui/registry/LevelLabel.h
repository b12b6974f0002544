#pragma once
// The labels that advert requests and analytics carry: the scene id "{type}-{resName}" and the
// position text (index + 1); "-1" for both outside a level.
#include <string>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::HomeUI {

struct LevelLabel {
    static inline const std::string NoLevel = "-1";
    static std::string SceneId(const Bean::LevelInfo& info) { return Bean::LevelTypeName(info._LevelType) + "-" + info.resName; }
    static std::string PositionText(int levelIndex) { return std::to_string(levelIndex + 1); }
};

}  // namespace Torvane::HomeUI
