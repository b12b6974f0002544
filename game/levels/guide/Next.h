#pragma once
// The level exit of the guidance family: an area that ends the level when the characters it
// lists are all inside (or one of them, with any-pass in force). Each listed character is
// counted once, shows its pass flag while inside and hides it on leaving. An extra condition
// (`SetOnCanPassCallback`) may hold the exit shut. The pass box turns and moves with the exit:
// a script that turns the exit over carries its box to the other side.
#include <functional>

#include "engine/core/Object.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/doors/PassCheck.h"

namespace Torvane::Game {

// Returns whether the exit may let the characters out now.
using OnCanPassCallback = std::function<bool()>;

class Next : public PassCheck {
public:
    std::string GetObsTag() const override { return ObsConstant::Next; }
    void OnObsAwake() override { InitState(); }

    // Sizes and places the pass box and listens to it.
    void InitState() { PlacePassArea(); }
    void SetOnCanPassCallback(OnCanPassCallback callback) { _canPassCallback = std::move(callback); }

    static void Reflect(Engine::Reflector<Next>& r) { r.Base<PassCheck>(); }

protected:
    bool IsPassable() const override { return !_canPassCallback || _canPassCallback(); }

private:
    OnCanPassCallback _canPassCallback;
};

}  // namespace Torvane::Game
