#pragma once
// A level object driven by a switch (doors' lamps, fading platforms, cages...). The switch tells
// it its new state; each subclass stores and applies the state itself.
#include "game/obstacles/ObsBase.h"

namespace Torvane::Game {

class ObsBindBase : public ObsBase {
public:
    BindState _state = BindState::CLOSE;  // template: the starting state

    virtual void OnBindStateChange(BindState /*state*/) {}
    BindState GetBindState() const { return _state; }

    static void Reflect(Engine::Reflector<ObsBindBase>& r) {
        r.Base<ObsBase>();
        r.Field("_state", &ObsBindBase::_state);
    }
};

}  // namespace Torvane::Game
