#pragma once
#include "engine/core/Math.h"

namespace Torvane::Util {

class PointUtil {
public:
    // `src` turned about `center` by `angle` degrees, counter-clockwise for positive angles.
    static Engine::Vec2 GetRotatePos(Engine::Vec2 src, Engine::Vec2 center, float angle);
};

}  // namespace Torvane::Util
