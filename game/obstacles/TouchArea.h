#pragma once
// Makes a touched object answer where it is drawn. Fingers find level objects through their
// colliders, and an object's colliders are cut for the physics (a door's narrow pass box, the
// panel of a shut door), not for the eye; so a node that takes gestures gets one more child,
// "TouchArea", a trigger box over the art drawn below it. Its layer ("Touch") collides with
// nothing: it only answers the finger, and never meets a cat, a ray or a sensing area.
namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class TouchArea {
public:
    static constexpr const char* kName = "TouchArea";
    static constexpr const char* kLayerName = "Touch";
    static constexpr int kLayer = 10;

    // Adds the box over the sprites drawn below `node` now (enabled ones on active nodes: a pass
    // flag waiting to be shown does not count), unless it has one already. Nothing for a node
    // that draws nothing: its own colliders are all it has.
    static void CoverDrawing(Engine::Node* node);
    // Names the layer and keeps it out of every collision of the current physics world.
    static int EnsureLayer();
};

}  // namespace Torvane::Game
