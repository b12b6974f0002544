#pragma once
// One scripted action of a cat inside an Action event.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/play/TriggerTypes.h"

namespace Torvane::Bean {

struct ActionBean {
    std::string _objectName;  // path below the level root of the character; only cats act
    ActionType _actionType = ActionType::Static;
    std::string _actionName;  // skeletal clip name
    bool _loop = false;
    float _Posx = 0;      // Move: world x to walk to
    float _moveTime = 0;  // Move: seconds of the walk; the largest decides when the event ends

    static void Reflect(Engine::Reflector<ActionBean>& r) {
        r.Field("_objectName", &ActionBean::_objectName);
        r.Field("_actionType", &ActionBean::_actionType);
        r.Field("_actionName", &ActionBean::_actionName);
        r.Field("_loop", &ActionBean::_loop);
        r.Field("_Posx", &ActionBean::_Posx);
        r.Field("_moveTime", &ActionBean::_moveTime);
    }
};

}  // namespace Torvane::Bean
