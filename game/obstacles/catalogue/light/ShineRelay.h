#pragma once
// What the receivers that pass light on share: their outgoing beam takes over the incoming
// beam's kind and thickness when it conducts, starts where the light landed, and switches with
// the light. A beam that was already on and has moved casts again at once, so a chain of
// receivers settles within one frame.
#include "engine/core/Math.h"

namespace Torvane::Engine {
struct RaycastHit2D;
class SpriteRenderer;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class IShine;
class Shine;

namespace ShineRelay {

// Kind and thickness of `incoming` onto `out`, when `out` conducts; whether either changed.
bool TakeOver(Shine* out, const IShine* incoming);
// Places `out` at `hit`'s point, when there is one; whether it moved.
bool MoveTo(Shine* out, const Engine::RaycastHit2D* hit);
// Switches `out`; `changed` says its place or kind changed while it was already on.
void Switch(Shine* out, bool lit, bool changed);
// Whether a world point lies inside a sprite's drawn art, `slack` world units around it.
bool InsideArt(const Engine::SpriteRenderer* art, Engine::Vec2 point, float slack);

}  // namespace ShineRelay
}  // namespace Torvane::Game
