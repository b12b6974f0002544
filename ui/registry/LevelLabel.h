#pragma once
// The labels that advert requests and analytics carry: the scene id "{type}-{resName}" and the
// position text (index + 1); "-1" for both outside a level.
#include <string>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::HomeUI {

struct LevelLabel {
    static inline const std::string NoLevel = "-1";
    static std::string SceneId(const Bean::LevelInfo& info) {
        return Bean::LevelTypeName(info._LevelType) + "-" + info.resName;
    }
    static std::string PositionText(int levelIndex) { return std::to_string(levelIndex + 1); }
    // The labels of level `index` of chapter `chapterId` as the catalogue holds it; "-1" for a
    // chapter of -1 or a place the catalogue lacks (the scene id), and for an index of -1 (the
    // position).
    static std::string SceneIdAt(int chapterId, int index);
    static std::string PositionTextAt(int index) { return index == -1 ? NoLevel : PositionText(index); }
};

}  // namespace Torvane::HomeUI
