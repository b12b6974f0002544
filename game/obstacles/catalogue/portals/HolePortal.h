#pragma once
// The plain hole portal: a hole in the world that opens onto its partner.
#include <string>

#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/portals/PortalGate.h"

namespace Torvane::Game {

class HolePortal : public PortalGate {
public:
    std::string GetObsTag() const override { return ObsConstant::HolePortal; }

    static void Reflect(Engine::Reflector<HolePortal>& r) { r.Base<PortalGate>(); }
};

}  // namespace Torvane::Game
