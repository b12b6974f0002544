#pragma once
// Geometry checks and cuts made before handing shapes to Box2D, which asserts (or builds a
// 1 x 1 box) on degenerate input instead of refusing it. Points are in the body's frame.
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Math.h"

namespace Torvane::Engine::ShapeGeometry {

// Smallest length Box2D keeps apart: closer points are welded into one.
constexpr float kWeldDistance = 0.0025f * 2.0f;
// Smallest area a convex piece may have, in square world units.
constexpr float kMinArea = 1e-5f;

bool IsFinite(Vec2 v);
// Signed area (positive for counter-clockwise order).
float SignedArea(const std::vector<Vec2>& points);
// The convex hull in counter-clockwise order, welded points and collinear ones dropped.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// Fills `shape` from a convex outline; false when it is degenerate (too small, too thin, too
// many corners after welding, or not finite).
bool MakeConvex(const std::vector<Vec2>& points, b2PolygonShape& shape);
// Cuts a simple polygon into convex pieces of at most 8 corners (ear clipping, then merging
// neighbours while they stay convex). Empty when the outline is degenerate or crosses itself
// so badly that no ear can be cut.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline);

}  // namespace Torvane::Engine::ShapeGeometry
