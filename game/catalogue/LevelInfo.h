#pragma once
// One level of a chapter: its kind and the name of its resource folder. The pair is the level's
// identity; its asset keys, saved hint flag and resource key are built from it.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/catalogue/LevelType.h"

namespace Torvane::Bean {

struct LevelInfo {
    LevelType _LevelType = LevelType::Plot;
    std::string resName;

    static void Reflect(Engine::Reflector<LevelInfo>& r) {
        r.Field("_LevelType", &LevelInfo::_LevelType);
        r.Field("resName", &LevelInfo::resName);
    }
    bool operator==(const LevelInfo&) const = default;
};

}  // namespace Torvane::Bean
