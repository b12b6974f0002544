#pragma once
// Holds a physics body still while the level is paused and gives it back its motion afterwards.
// The body keeps its type and its contacts (Rigidbody2D::Hold): nothing can push it or be hurt
// by it, and on resume it goes on exactly as it was, with no contact ended and begun again (a
// fresh contact with a moving body reads as a new hit). A type given while paused (a finger
// letting go) is applied on Recover. Stop and Recover are each safe to call twice, and on a body
// that is gone.
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Game {

class BodyFreeze {
public:
    void Stop(Engine::Rigidbody2D* body);
    void Recover(Engine::Rigidbody2D* body);
    bool IsStopped() const { return _stopped; }
    // The type the body will get back (its own type while not stopped).
    Engine::RigidbodyType2D SavedType() const { return _type; }
    // A type change made while paused (a finger letting go) is applied on Recover instead.
    void SetSavedType(Engine::RigidbodyType2D type) { _type = type; }

private:
    bool _stopped = false;
    Engine::RigidbodyType2D _type = Engine::RigidbodyType2D::Dynamic;
};

}  // namespace Torvane::Game
