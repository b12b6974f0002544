#pragma once
// Makes its node answer a two-finger pinch: the node (and so its colliders and any body on it)
// scales with the pinch, kept within [`_minScale`, `_maxScale`]. A level object that must grow or
// shrink under the player's fingers carries it beside its own component, so a level built from
// obstacles alone can make any object pinchable from its template.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

class PinchScale : public Engine::Component {
public:
    // --- Template settings ---
    float _minScale = 1;
    float _maxScale = 1;

    void Awake() override;

    static void Reflect(Engine::Reflector<PinchScale>& r) {
        r.Field("_minScale", &PinchScale::_minScale);
        r.Field("_maxScale", &PinchScale::_maxScale);
    }
};

}  // namespace Torvane::Game
