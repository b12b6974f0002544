#pragma once
// The base of level roots: engine callbacks as four overridable operations.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

class BaseGame : public Engine::Component {
public:
    virtual void OnBaseAwake() {}
    virtual void OnBaseStart() {}
    virtual void OnBaseDestroy() {}
    virtual void OnBaseUpdate() {}

    void Awake() override { OnBaseAwake(); }
    void Start() override { OnBaseStart(); }
    void Update() override { OnBaseUpdate(); }
    void OnDestroy() override { OnBaseDestroy(); }

    static void Reflect(Engine::Reflector<BaseGame>&) {}
};

}  // namespace Torvane::Game
