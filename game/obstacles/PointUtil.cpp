/*
 * Turns a point about a centre with the standard 2D rotation: (2, 1) about (1, 1) by 90 degrees
 * gives about (1, 2).
 */
#include "game/obstacles/PointUtil.h"

#include <cmath>

namespace Torvane::Util {

Engine::Vec2 PointUtil::GetRotatePos(Engine::Vec2 src, Engine::Vec2 center, float angle) {
    const float a = angle / 180.0f * 3.1415927f;
    const float dx = src.x - center.x, dy = src.y - center.y;
    const float c = std::cos(a), s = std::sin(a);
    return {center.x + dx * c - dy * s, center.y + dy * c + dx * s};
}

}  // namespace Torvane::Util
