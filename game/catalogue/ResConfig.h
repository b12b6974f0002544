#pragma once
// The play field's five floor styles (background colours) and the listeners told when the saved
// style changes. Static, main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogue/IGameFloorTypeChange.h"

namespace Torvane::Config {

class ResConfig {
public:
    static constexpr int32_t FLOOR_TYEP_COUNT = 5;
    static inline const std::array<std::string, 5> GAME_BG_COLOR = {"#F3F9FF", "#57cfff", "#5df3e1", "#5e4e3c", "#cef7ff"};
    // Top bar of the level list, indexed by chapter id.
    static inline const std::array<std::string, 2> PAGE_TOP_BG_COLOR = {"#69DDE9", "#FFB47A"};

    // Reads the saved style (default 2).
    static void InitRes();
    static int32_t GetGameFloorType() { return _floorType; }
    // The background colour text of the current style.
    static const std::string& GetFloorTypeColor();
    // The same, parsed; a saved style outside 0..4 falls back to style 0's colour.
    static Engine::Color GetFloorColor();
    // The style after `type` in the cycle 0, 1, 2, 3, 4, 0...
    static int32_t NextFloorType(int32_t type) { return type + 1 < FLOOR_TYEP_COUNT ? type + 1 : 0; }

    static void AddGameFloorTypeChange(IGameFloorTypeChange* listener);
    static void RemoveGameFloorTypeChange(IGameFloorTypeChange* listener);
    // Re-reads the saved style, then tells every listener in the order they were added.
    static void OnGameFloorTypeChange();
    static size_t ListenerCount() { return _floorTypeChanges.size(); }

private:
    static inline int32_t _floorType = 0;
    static inline std::vector<IGameFloorTypeChange*> _floorTypeChanges;
};

}  // namespace Torvane::Config
