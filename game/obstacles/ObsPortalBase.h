#pragma once
// What the two portal kinds share: a paired exit portal (`target`), the transfer of an object
// into this portal and out of the pair, a re-entry guard so an object that has just come out is
// not sent straight back, and passing light on to the pair.
//
// Offsets (`startPos`, `dstPos`) are in the portal's own axes: its rotation and scale apply.
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/IShine.h"
#include "game/obstacles/ObsMutualBase.h"
#include "game/obstacles/ObsTypes.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class ObsPortalBase : public ObsMutualBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> _shine;  // the node of the portal's own beam (a component with IShine)
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_delivery;  // clip key of a transfer
    float lightY = 0;         // beam length, world units
    ShineType _shineType = ShineType::Default;
    bool IsConductivity = true;
    float lightAngle = 0;  // degrees about the view axis
    Engine::Ref<ObsPortalBase> target;
    Engine::Vec2 startPos{};  // appearance point
    Engine::Vec2 dstPos{};    // end of the exit walk
    OutDirection _outDirection = OutDirection::Left;
    float _velocity = 0;  // leaving speed of bodies that are not characters
    bool hasLight = true;

    // --- Runtime ---
    int64_t lastHashCode = -1;  // identity of the object that last came out of here

    static constexpr float kExitWalkSeconds = 0.3f;

    virtual void FixSprite() {}
    void OnObsAwake() override;
    bool IsIgnoreThisEnterMutual(ObsBase* other) override;
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;

    // A subclass calls this when an interaction with `obs` ends in AGREE.
    void OnObsEnter(ObsBase* obs);
    // Runs on the exit portal.
    void OnObsOut(ObsBase* obs);
    IShine* GetShine() const;

    static int64_t IdentityOf(const ObsBase* obs) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(obs)); }

    static void Reflect(Engine::Reflector<ObsPortalBase>& r) {
        r.Base<ObsMutualBase>();
        r.Field("_shine", &ObsPortalBase::_shine);
        r.Field("_audioSource", &ObsPortalBase::_audioSource);
        r.Field("bc_delivery", &ObsPortalBase::bc_delivery);
        r.Field("lightY", &ObsPortalBase::lightY);
        r.Field("_shineType", &ObsPortalBase::_shineType);
        r.Field("IsConductivity", &ObsPortalBase::IsConductivity);
        r.Field("lightAngle", &ObsPortalBase::lightAngle);
        r.Field("target", &ObsPortalBase::target);
        r.Field("startPos", &ObsPortalBase::startPos);
        r.Field("dstPos", &ObsPortalBase::dstPos);
        r.Field("_outDirection", &ObsPortalBase::_outDirection);
        r.Field("_velocity", &ObsPortalBase::_velocity);
        r.Field("hasLight", &ObsPortalBase::hasLight);
    }
};

}  // namespace Torvane::Game
