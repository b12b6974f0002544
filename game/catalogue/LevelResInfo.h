#pragma once
// Resource information of one level: the text keys of its title and hint.
#include <string>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::Bean {

struct LevelResInfo {
    std::string flagName;  // a label; the game never reads it
    LevelType _LevelType = LevelType::Plot;
    std::string resName;
    std::string title;  // language-text key of the level's title
    std::string tip;    // language-text key of the level's hint text

    static void Reflect(Engine::Reflector<LevelResInfo>& r) {
        r.Field("flagName", &LevelResInfo::flagName);
        r.Field("_LevelType", &LevelResInfo::_LevelType);
        r.Field("resName", &LevelResInfo::resName);
        r.Field("title", &LevelResInfo::title);
        r.Field("tip", &LevelResInfo::tip);
    }
};

}  // namespace Torvane::Bean
