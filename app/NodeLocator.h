#pragma once
// Where a node is on screen, for replays that press UI elements by path: the centre of its UI
// rectangle, or of its world position through the main camera. Pixels, bottom-left origin.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Torvane::Engine {
class Scene;
}

namespace Torvane::App {

// `path` is below the scene's root or below one of its top nodes (the start scene's "Start"), so
// "UI/HomeTop/GameMenu" names the menu. Nothing for a path that names no node, or a node that is
// inactive or being destroyed.
std::optional<Engine::Vec2> LocateNode(Engine::Scene& scene, const std::string& path);

}  // namespace Torvane::App
