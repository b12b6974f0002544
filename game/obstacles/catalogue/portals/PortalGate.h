#pragma once
// Who may pass a portal, and when, as both portal kinds decide it: an `Auto` portal sends
// whatever touches it through at once; a `Passive` one offers the steered cat the interact
// button and sends anything else (a pushed box, a cat nobody steers) through at once.
#include "game/obstacles/ObsPortalBase.h"

namespace Torvane::Game {

class PortalGate : public ObsPortalBase {
public:
    void OnMutualStart(ObsBase* other, MutualType mutualType) override;
    void OnMutualExit(ObsBase* other) override;
    void OnMutualCallback(MutualResult result, ObsBase* other) override;

    static void Reflect(Engine::Reflector<PortalGate>& r) { r.Base<ObsPortalBase>(); }

private:
    static bool IsSteered(ObsBase* other);
};

}  // namespace Torvane::Game
