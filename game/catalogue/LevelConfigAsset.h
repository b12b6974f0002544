#pragma once
// The chapter list asset ("Assets/Modules/Config/LevelConfigAsset_b.asset").
#include <vector>

#include "game/catalogue/LevelListBean.h"

namespace Torvane::Asset {

struct LevelConfigAsset {
    std::vector<Bean::LevelListBean> _list;  // chapters in chapter order

    static void Reflect(Engine::Reflector<LevelConfigAsset>& r) { r.Field("_list", &LevelConfigAsset::_list); }
};

}  // namespace Torvane::Asset
