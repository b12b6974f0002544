#pragma once
// A component lives on one node. The engine calls its hooks inside the exception guard:
// Awake once when it first becomes active in a scene, OnEnable / OnDisable as it becomes active
// and enabled or stops being so, Start once before its first Update (whichever frame that is),
// FixedUpdate every fixed step, Update and LateUpdate every frame, OnDestroy once when freed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Torvane::Engine {

class Node;
class Scene;
struct TypeInfo;
struct Collision2D;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    Scene* GetScene() const;
    // The registered type of this component, or null for a type that was never registered.
    const TypeInfo* Type() const { return type_; }
    void SetType(const TypeInfo* type) { type_ = type; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

    // Waits `seconds` of game time, then calls `callback` on the main thread. The wait ends
    // silently when this component stops its routines, is disabled or is destroyed.
    using RoutineId = uint64_t;
    RoutineId WaitCallback(float seconds, std::function<void()> callback);
    // Calls `step` every frame with the frame's delta until it returns false; ends like a wait.
    RoutineId RunEveryFrame(std::function<bool(float)> step);
    void StopRoutine(RoutineId id);
    void StopAllRoutines() { ++routineEpoch_; }
    uint32_t RoutineEpoch() const { return routineEpoch_; }

    // Marks this component for destruction at the end of the frame.
    void Destroy();

    // --- Hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics hooks, called after the step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}  // every fixed step while touching
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // A readable name for logs: the registered type name, else the C++ type.
    std::string TypeName() const;

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool registered_ = false;
    uint32_t routineEpoch_ = 0;
};

}  // namespace Torvane::Engine
