/*
 * Keeps a copy of the saved floor style, turns it into a colour, and passes style changes on to
 * registered listeners.
 */
#include "game/catalogue/ResConfig.h"

#include <algorithm>

#include "data/UIData.h"

namespace Torvane::Config {

void ResConfig::InitRes() { _floorType = database::UIData::GetGameFloorType(); }

const std::string& ResConfig::GetFloorTypeColor() {
    // A corrupt saved style must not index out of the table.
    if (_floorType < 0 || _floorType >= FLOOR_TYEP_COUNT) return GAME_BG_COLOR[0];
    return GAME_BG_COLOR[static_cast<size_t>(_floorType)];
}

Engine::Color ResConfig::GetFloorColor() {
    Engine::Color c;
    Engine::Color::TryParseHtml(GetFloorTypeColor(), c);
    return c;
}

// Null and repeated listeners are ignored, so each is told once. The list does not own them; they
// must be removed before they are destroyed.
void ResConfig::AddGameFloorTypeChange(IGameFloorTypeChange* listener) {
    if (listener && std::find(_floorTypeChanges.begin(), _floorTypeChanges.end(), listener) == _floorTypeChanges.end())
        _floorTypeChanges.push_back(listener);
}

void ResConfig::RemoveGameFloorTypeChange(IGameFloorTypeChange* listener) { std::erase(_floorTypeChanges, listener); }

void ResConfig::OnGameFloorTypeChange() {
    _floorType = database::UIData::GetGameFloorType();
    // Listeners must not add or remove entries during this call, which walks the live list.
    for (IGameFloorTypeChange* l : _floorTypeChanges) l->OnGameFloorTypeChange();
}

}  // namespace Torvane::Config
