#pragma once
// Welds this node's body to another body (or, with none, to the point of the world where it
// is). Anchors are in each body's local units. With `frequency` 0 the weld is rigid; above 0 it
// springs (hertz) with `dampingRatio`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class b2Joint;

namespace Torvane::Engine {

class PhysicsWorld;
class Rigidbody2D;

class FixedJoint2D : public Component {
public:
    ~FixedJoint2D() override;
    static void Reflect(Reflector<FixedJoint2D>& r);

    Rigidbody2D* ConnectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // On the connected body (world point without one). Worked out from the current poses
    // when `autoConfigureConnectedAnchor` is set.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    float Frequency() const { return frequency_; }
    float DampingRatio() const { return dampingRatio_; }
    void SetSpring(float frequency, float dampingRatio);

    bool IsConnected() const { return joint_ != nullptr; }

    // --- Engine side ---
    void OnEnable() override;
    void OnDisable() override;
    b2Joint* Joint() const { return joint_; }

private:
    friend class PhysicsWorld;
    void Rebuild();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    float frequency_ = 0;
    float dampingRatio_ = 0;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool wanted_ = false;  // enabled: the world makes the joint once both bodies exist
};

}  // namespace Torvane::Engine
