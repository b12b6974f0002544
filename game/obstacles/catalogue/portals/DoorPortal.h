#pragma once
// The coloured door portal: a door that opens onto its partner. Colours pair doors for the
// player's eye; the pairing itself is the template's `target`.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/portals/PortalGate.h"

namespace Torvane::Game {

enum class DoorPortalColor : int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3 };

class DoorPortal : public PortalGate {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by colour
    DoorPortalColor _Color = DoorPortalColor::Red;

    std::string GetObsTag() const override { return ObsConstant::DoorPortal; }
    // A colour outside the list keeps the sprite the template shows.
    void FixSprite() override;

    static void Reflect(Engine::Reflector<DoorPortal>& r) {
        r.Base<PortalGate>();
        r.Field("_renderer", &DoorPortal::_renderer);
        r.Field("_sprites", &DoorPortal::_sprites);
        r.Field("_Color", &DoorPortal::_Color);
    }
};

}  // namespace Torvane::Game
