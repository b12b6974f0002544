/*
 * Maps each touch kind to a fixed text; a value outside the enum, which an integer stored in a
 * template could hold, falls past the switch to "Unknown".
 */
#include "game/obstacles/TouchType.h"

namespace Torvane::Game {

const char* TouchTypeName(TouchType type) {
    switch (type) {
        case TouchType::None: return "None";
        case TouchType::Drag: return "Drag";
        case TouchType::Long: return "Long";
        case TouchType::Dump: return "Dump";
        case TouchType::Zoom: return "Zoom";
        case TouchType::Click: return "Click";
        case TouchType::Swipe: return "Swipe";
        case TouchType::Rotate: return "Rotate";
    }
    return "Unknown";
}

}  // namespace Torvane::Game
