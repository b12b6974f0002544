#pragma once
// A road piece of any length: the piece of WayPlatform whose drawn size and collider come from
// `_size` (world units in its own axes). It counts as a road piece everywhere.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/ground/WayPlatform.h"

namespace Torvane::Game {

class VariableWayPlatform : public WayPlatform {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Vec2 _size{3.5f, 0.45f};

    void InitState() override;

    static void Reflect(Engine::Reflector<VariableWayPlatform>& r) {
        r.Base<WayPlatform>();
        r.Field("_spriteRenderer", &VariableWayPlatform::_spriteRenderer);
        r.Field("_size", &VariableWayPlatform::_size);
    }
};

}  // namespace Torvane::Game
