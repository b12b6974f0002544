#pragma once
// One step of a camera tour: centre on an object, at a size, then hold.
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Torvane::Bean {

struct CameraFocusBean {
    float _waitTime = 1;       // seconds to hold the view after arriving
    float _animationTime = 0;  // seconds to move and zoom to the view
    float _cameraSize = 1;     // orthographic size of the view, world units
    std::string _targetName;   // path below the level root of the object to centre on

    static void Reflect(Engine::Reflector<CameraFocusBean>& r) {
        r.Field("_waitTime", &CameraFocusBean::_waitTime);
        r.Field("_animationTime", &CameraFocusBean::_animationTime);
        r.Field("_cameraSize", &CameraFocusBean::_cameraSize);
        r.Field("_targetName", &CameraFocusBean::_targetName);
    }
};

}  // namespace Torvane::Bean
