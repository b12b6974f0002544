#pragma once
// A light beam. Each frame it casts one straight ray from its node along the node's x axis (a
// mirrored node shines the other way) and tells the first solid level object in its way that it
// is lit; whatever it lit before learns once that it is dark, also when the beam goes out or its
// node is deactivated. The visible beam is a sprite stretched from the node's origin: its drawn
// width is the beam's length, its height the beam's thickness; an optional tip glow sits where
// the beam ends.
//
// Chains: a receiver that passes the light on (a mirror, a lens, a portal) switches or moves its
// own outgoing beam while it is told; that beam casts again at once (CastNow), so a chain of
// mirrors settles in the frame its first beam changed. A beam casts at most kMaxCastsPerFrame
// times a frame, which bounds mirrors that light each other in a loop.
//
// The ray starts kStartOffset along the beam: a re-emitted beam starts on the surface it came
// from, and the physics engine reports nothing for a shape that contains a ray's start. A solid
// object that contains the start point itself (a cat standing in the lamp's mouth) is the beam's
// target at distance 0.
//
// Units: world units; the beam's thickness `lightY` is in the node's units like the sprite.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/IShine.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/ShineTypes.h"

namespace Torvane::Game {

class Shine : public ObsBase, public IShine {
public:
    static constexpr float kStartOffset = 0.01f;  // world units
    static constexpr int kMaxCastsPerFrame = 4;

    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> lights;                   // [0] ordinary and stunning light, [1] killing light
    Engine::Ref<Engine::SpriteRenderer> _tipRenderer;  // optional glow where the beam ends
    std::vector<std::string> tipLights;                // its art, indexed like `lights`
    bool hasLight = true;
    std::vector<Engine::Ref<ObsBase>> ignoreObs;  // passed through (the emitter's own parts)
    float lightY = 0;                             // thickness; 0 or less keeps the sprite's height
    ShineType _shineType = ShineType::Default;
    bool IsConductivity = true;

    // --- Runtime ---
    float maxRayX = 0;  // length of an unobstructed beam: the screen's diagonal
    // The object lit in the last cast (weak: it may be destroyed meanwhile) and the hit on it,
    // kept by value without its collider and body pointers, which do not outlive their frame.
    Engine::Ref<ObsBase> lastObs;
    std::optional<Engine::RaycastHit2D> lastRay;
    OnShineRayCallback _onShineRayCallback;

    std::string GetObsTag() const override { return ObsConstant::Shine; }
    void OnObsAwake() override { InitState(); }
    void OnObsUpdate() override;
    void OnDisable() override;

    void InitState();
    // Casts now unless it already cast this frame (a receiver cast it on the way).
    void RaysObstacle();
    // Casts now: the beam was moved, turned or switched during this frame.
    void CastNow();
    bool IsTargetObs(const ObsBase* obs) const;
    void SetLightWidth(float width);
    void SetOnShineRayCallback(OnShineRayCallback listener) { _onShineRayCallback = std::move(listener); }
    // The beam's length now, world units.
    float GetLightLength() const { return length_; }

    // --- IShine ---
    ShineType GetShineType() const override { return _shineType; }
    void SetShineType(ShineType type) override;
    float GetLightSize() const override;
    void SetLightSize(float sizeY) override;
    void SetConductivity(bool conductivity) override { IsConductivity = conductivity; }
    bool HasConductivity() const override { return IsConductivity; }
    void SetLightState(bool showLight) override;
    Engine::Node* GetShineNode() const override { return GetNode(); }

    static void Reflect(Engine::Reflector<Shine>& r) {
        r.Base<ObsBase>();
        r.Field("_renderer", &Shine::_renderer);
        r.Field("lights", &Shine::lights);
        r.Field("_tipRenderer", &Shine::_tipRenderer);
        r.Field("tipLights", &Shine::tipLights);
        r.Field("hasLight", &Shine::hasLight);
        r.Field("ignoreObs", &Shine::ignoreObs);
        r.Field("lightY", &Shine::lightY);
        r.Field("_shineType", &Shine::_shineType);
        r.Field("IsConductivity", &Shine::IsConductivity);
    }

private:
    void Cast();
    // Tells the last lit object that the light left it, once.
    void ReleaseLastObs(bool focus);
    void PlaceTip(bool hit);
    // The level object on a collider's node; `solid_` tells whether its tag stops light.
    ObsBase* LevelObjectOf(Engine::Collider2D& collider);

    float length_ = 0;
    Engine::Ref<Engine::Collider2D> memoCollider_;
    Engine::Ref<ObsBase> memoObs_;
    bool memoSolid_ = false, solid_ = false;
    bool kindShown_ = false;
    bool casting_ = false;
    uint64_t castFrame_ = ~0ull;
    int castsThisFrame_ = 0;
};

}  // namespace Torvane::Game
