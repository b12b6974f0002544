#pragma once
// One-line tweens of the engine's drawing components: colour and alpha of sprites and UI
// graphics (images, labels), the alpha of an opacity group, a sprite's drawn size and a camera's
// orthographic size. The component is the tween's target: destroying it (or its node) kills the
// tween, and Tween::Kill(component) stops it. A null component logs a warning and gives an empty
// handle. Sizes in world units, durations in seconds.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Torvane::Engine {

class Camera;
class Graphic;
class OpacityGroup;
class SpriteRenderer;

Tween TweenColor(SpriteRenderer* sprite, Color to, float seconds);
Tween TweenAlpha(SpriteRenderer* sprite, float alpha, float seconds);
Tween TweenSize(SpriteRenderer* sprite, Vec2 size, float seconds);
Tween TweenColor(Graphic* graphic, Color to, float seconds);
Tween TweenAlpha(Graphic* graphic, float alpha, float seconds);
Tween TweenAlpha(OpacityGroup* group, float alpha, float seconds);
Tween TweenOrthographicSize(Camera* camera, float size, float seconds);

}  // namespace Torvane::Engine
