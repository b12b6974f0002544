#pragma once
// The level resource list asset ("Assets/Modules/Config/LevelResAsset.asset").
#include <vector>

#include "game/catalogue/LevelResInfo.h"

namespace Torvane::Asset {

struct LevelResAsset {
    std::vector<Bean::LevelResInfo> _list;

    static void Reflect(Engine::Reflector<LevelResAsset>& r) { r.Field("_list", &LevelResAsset::_list); }
};

}  // namespace Torvane::Asset
