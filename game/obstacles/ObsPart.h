#pragma once
// A collider that belongs to a level object living on another node (a platform's moving cell, a
// tilting platform's arm): it answers that object's tag, so whatever meets the collider knows
// what it met. The owner is `_owner` when the template names it, else the nearest level object
// above this node.
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Game {

class ObsPart : public ObsBase {
public:
    Engine::Ref<ObsBase> _owner;  // template, optional

    std::string GetObsTag() const override;
    ObsBase* GetOwner() const;

    static void Reflect(Engine::Reflector<ObsPart>& r) {
        r.Base<ObsBase>();
        r.Field("_owner", &ObsPart::_owner);
    }
};

}  // namespace Torvane::Game
