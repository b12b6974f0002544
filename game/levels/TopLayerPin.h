#pragma once
// Keeps a piece of the game's top UI layer over a point of the level: each frame its rectangle
// moves to the screen point of a world node, seen by the main camera, and takes the world's scale
// (the piece is drawn at 100 canvas units to a world unit, the design's 1920 x 1080). Level
// scripts put their on-screen parts (digit dials, number labels) there, so they stay on their
// spot and in proportion to the level's art at any window size, and follow the camera when it
// moves or zooms.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {
class Node;
class RectTransform;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class TopLayerPin : public Engine::Component {
public:
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    Engine::Ref<Engine::Node> _target;         // the level node followed
    Engine::Ref<Engine::RectTransform> _rect;  // the rectangle placed over it

    void LateUpdate() override { Place(); }
    // Puts the rectangle's pivot on the target's screen point (nothing without a camera).
    void Place();

    // Copies `prototype` into the game's top UI layer, switched on, with a pin on the copy that
    // places its first rectangle over `target`. Null, with a log line naming `who`, when there is
    // no layer, no prototype, no target or no rectangle in the copy.
    static Engine::Node* PinCopy(const char* who, Engine::Node* prototype, Engine::Node* target);

    static void Reflect(Engine::Reflector<TopLayerPin>&) {}
};

// The top-layer copies a level script made: they go with the level, not with the next one.
class TopLayerCopies {
public:
    void Add(Engine::Node* copy);
    void DestroyAll();
    size_t Count() const { return _copies.size(); }

private:
    std::vector<Engine::Ref<Engine::Node>> _copies;
};

}  // namespace Torvane::Game
