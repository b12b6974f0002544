#pragma once
// Sizes of UI rectangles (canvas units).
#include "engine/core/Math.h"
#include "game/obstacles/Size.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Util {

class RectUtil {
public:
    // Width and height of the node's rectangle; zero without one.
    static Size GetRectSize(const Engine::Node* ui);
    // The node's horizontal local scale.
    static float GetScale(const Engine::Node* ui);
    // Lays the UI out now, then per axis HandleSelfFittingAlongAxis.
    static Engine::Vec2 GetPreferredSize(const Engine::Node* ui);
    // The layout minimum size where the node's content-size fitter fits that axis (0 x, 1 y) to
    // its minimum, else the layout preferred size.
    static float HandleSelfFittingAlongAxis(int axis, const Engine::Node* ui);
};

}  // namespace Torvane::Util
