/*
 * Turns a level type into key text; an unlisted value such as 7 gives "7".
 */
#include "game/catalogue/LevelType.h"

namespace Torvane::Bean {

std::string LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Plot: return "Plot";
        case LevelType::Brain: return "Brain";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Torvane::Bean
