#pragma once
// One event of a trigger's script. Which fields matter depends on `_eventType`.
#include <string>
#include <vector>

#include "game/play/ActionBean.h"
#include "game/play/CameraFocusBean.h"

namespace Torvane::Bean {

struct TriggerEvent {
    EventType _eventType = EventType::Talk;
    bool _canMutual = true;    // DoMutual: the level root's interactions-allowed flag
    bool _canControl = false;  // whether the control panel is shown (all but Guide, DoMutual)
    bool _canMove = true;      // Guide: show the movement half
    bool _canAction = true;    // Guide: show the action half
    float _delay = 0;          // dialog: seconds before it may close; Action: seconds after
    Direction _direction = Direction::Left;
    std::string _role;  // sprite name of the speaker or of the thing introduced
    std::string _nameId;
    std::string _contentId;
    std::vector<CameraFocusBean> _cameraFocusBeans;
    std::vector<ActionBean> _ActionBeans;
    std::string _Ufo;           // path below the level root of the UFO
    bool _isStartGame = false;  // FixGameState: true resumes, false stops

    static void Reflect(Engine::Reflector<TriggerEvent>& r) {
        r.Field("_eventType", &TriggerEvent::_eventType);
        r.Field("_canMutual", &TriggerEvent::_canMutual);
        r.Field("_canControl", &TriggerEvent::_canControl);
        r.Field("_canMove", &TriggerEvent::_canMove);
        r.Field("_canAction", &TriggerEvent::_canAction);
        r.Field("_delay", &TriggerEvent::_delay);
        r.Field("_direction", &TriggerEvent::_direction);
        r.Field("_role", &TriggerEvent::_role);
        r.Field("_nameId", &TriggerEvent::_nameId);
        r.Field("_contentId", &TriggerEvent::_contentId);
        r.Field("_cameraFocusBeans", &TriggerEvent::_cameraFocusBeans);
        r.Field("_ActionBeans", &TriggerEvent::_ActionBeans);
        r.Field("_Ufo", &TriggerEvent::_Ufo);
        r.Field("_isStartGame", &TriggerEvent::_isStartGame);
    }
};

}  // namespace Torvane::Bean
