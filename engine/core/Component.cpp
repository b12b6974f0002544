/*
 * Connects a component to the scene its node belongs to. Enabling, routines and destruction are
 * passed on to that scene, and each method copes with having no node or scene. Without one,
 * enabling and destroying just set flags, and a request for a routine is logged and dropped.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the scene is told, so code run by the scene call already sees the
    // new state.
    enabled_ = enabled;
    Scene* scene = GetScene();
    if (!scene) return;
    if (enabled)
        scene->ActivateComponent(this);
    else
        scene->DeactivateComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->GetScene() && node_->ActiveInHierarchy() && !destroying_;
}

Component::RoutineId Component::WaitCallback(float seconds, std::function<void()> callback) {
    Scene* scene = GetScene();
    if (!scene || !IsActiveAndEnabled()) {
        Log::Warning("WaitCallback on " + TypeName() + " which is not active in a scene: ignored");
        return 0;
    }
    // A wait passes a callback and no step, a per-frame routine a step and no callback; the scene
    // takes both through one call.
    return scene->AddRoutine(this, seconds, std::move(callback), nullptr);
}

Component::RoutineId Component::RunEveryFrame(std::function<bool(float)> step) {
    Scene* scene = GetScene();
    if (!scene || !IsActiveAndEnabled()) {
        Log::Warning("RunEveryFrame on " + TypeName() + " which is not active in a scene: ignored");
        return 0;
    }
    return scene->AddRoutine(this, 0, nullptr, std::move(step));
}

void Component::StopRoutine(RoutineId id) {
    if (Scene* scene = GetScene()) scene->StopRoutine(id);
}

void Component::Destroy() {
    if (Scene* scene = GetScene()) {
        scene->MarkDestroy(this);
    } else {
        // With no scene to queue the destruction, this marks the object but doesn't free it.
        destroying_ = true;
    }
}

std::string Component::TypeName() const {
    if (type_) return type_->name;
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangled name is allocated with malloc, so the pointer needs std::free as its deleter.
    // If demangling fails, the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(raw);
}

}  // namespace Torvane::Engine
