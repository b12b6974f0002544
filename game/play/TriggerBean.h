#pragma once
// One trigger of a level: what fires it, and the events it runs in order.
#include <string>
#include <vector>

#include "game/play/TriggerEvent.h"

namespace Torvane::Bean {

struct TriggerBean {
    TriggerType _triggerType = TriggerType::GAME_START;
    bool _isRepeat = false;  // false: leaves the working list after firing once
    Engine::Vec2 _position;  // POSITION: centre of the square, world units
    float _size = 0;         // POSITION: side of the square, world units
    RoleState _RoleState = RoleState::Kill;
    std::vector<std::string> _targets;  // paths below the level root
    std::vector<TriggerEvent> _events;

    static void Reflect(Engine::Reflector<TriggerBean>& r) {
        r.Field("_triggerType", &TriggerBean::_triggerType);
        r.Field("_isRepeat", &TriggerBean::_isRepeat);
        r.Field("_position", &TriggerBean::_position);
        r.Field("_size", &TriggerBean::_size);
        r.Field("_RoleState", &TriggerBean::_RoleState);
        r.Field("_targets", &TriggerBean::_targets);
        r.Field("_events", &TriggerBean::_events);
    }
    // The closed square of side `_size` around `_position`.
    bool Contains(Engine::Vec2 p) const {
        float h = _size / 2;
        return _position.x - h <= p.x && p.x <= _position.x + h && _position.y - h <= p.y && p.y <= _position.y + h;
    }
};

}  // namespace Torvane::Bean
