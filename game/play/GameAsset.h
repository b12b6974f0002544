#pragma once
// A level's trigger asset ("<folder>/<resName>/GameAsset.asset"): its triggers in check order.
#include <vector>

#include "game/play/TriggerBean.h"

namespace Torvane::Asset {

struct GameAsset {
    std::vector<Bean::TriggerBean> _triggerBeans;

    static void Reflect(Engine::Reflector<GameAsset>& r) { r.Field("_triggerBeans", &GameAsset::_triggerBeans); }
};

}  // namespace Torvane::Asset
