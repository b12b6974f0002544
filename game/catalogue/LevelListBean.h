#pragma once
// One chapter of the catalogue: its id (a ChapterId value) and its levels in play order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::Bean {

struct LevelListBean {
    std::string _listId;  // a label for the level designers; the game never reads it
    int32_t _chapterId = 0;
    std::vector<LevelInfo> levels;

    static void Reflect(Engine::Reflector<LevelListBean>& r) {
        r.Field("_listId", &LevelListBean::_listId);
        r.Field("_chapterId", &LevelListBean::_chapterId);
        r.Field("levels", &LevelListBean::levels);
    }
};

}  // namespace Torvane::Bean
