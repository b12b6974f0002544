#pragma once
// Base of the 2D colliders. A collider's shape is given in its node's local space (offset and
// sizes in the node's units, so the node's scale applies) and becomes one or more Box2D
// fixtures of the nearest Rigidbody2D up the tree; a collider with no body above it gets a
// hidden static body that follows its node. The physics layer is the node's layer.
//
// Changing a setting through its setter rebuilds the fixtures at once; so does a change of the
// node's scale, or of its place under its body, at the next fixed step. Disabling or
// destroying the collider ends its contacts and sends the exit events right away.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Torvane::Engine {

class PhysicsWorld;
class Rigidbody2D;

using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    static void Reflect(Reflector<Collider2D>& r);

    // Local units of the node.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger senses overlaps (trigger events) but pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial2D& SharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    float Friction() const { return material_.friction; }
    float Bounciness() const { return material_.bounciness; }
    // One-way passage: bodies coming from below (the node's local -y side) pass through; from
    // above they land on it.
    bool OneWay() const { return oneWay_; }
    void SetOneWay(bool oneWay);

    int Layer() const;
    // The body this collider's shapes belong to; null when it has none (hidden static body) or
    // is not in a running world.
    Rigidbody2D* AttachedRigidbody() const { return attached_; }
    // World-space box around the collider's shapes; size zero when it has none.
    Bounds2D Bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    bool IsTouching(const Collider2D& other) const;
    // False when the collider has no shapes: not in a world, disabled, or its size is invalid.
    bool HasShapes() const { return !fixtures_.empty(); }

    // --- Engine side ---
    void OnEnable() override;
    void OnDisable() override;
    // Fills `out` with the collider's shapes in the body's frame, given the transform from the
    // node's local space to that frame. Returns false (with a log line) for invalid geometry.
    virtual bool BuildShapes(const Affine2& toBody, ShapeList& out) const = 0;
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }
    uint64_t SerialId() const { return serial_; }

protected:
    // Subclasses call this from their setters.
    void ShapeChanged();
    // For log lines: "BoxCollider2D on Level/Box".
    std::string Describe() const;

private:
    friend class PhysicsWorld;

    Vec2 offset_{};
    bool isTrigger_ = false;
    PhysicsMaterial2D material_{};
    bool oneWay_ = false;

    // Run-time state, owned by the world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the hidden static body, when there is no Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtToBody_{};        // transform the fixtures were built with
    uint64_t checkedVersion_ = 0;  // node transform version last looked at
    int builtLayer_ = 0;
    uint64_t serial_ = 0;
    bool badShapeLogged_ = false;
};

}  // namespace Torvane::Engine
