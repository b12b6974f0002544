/*
 * Wraps a component's value in a getter and a setter lambda and passes both to the general
 * TweenFloat, TweenVec2 or TweenColor, which build and start the tween. The component goes in
 * twice: as the tween's target and as a raw pointer captured by the lambdas. The lambdas do no
 * check of their own, so they rely on the tween stopping when its target goes away.
 */
#include "engine/tween/ComponentTweens.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace Torvane::Engine {

// True means the caller must return an empty handle at once, before a lambda captures the null
// pointer.
static bool Missing(const void* component, const char* what) {
    if (component) return false;
    Log::Warning(std::string("tween ") + what + ": no target component; nothing moves");
    return true;
}

Tween TweenColor(SpriteRenderer* s, Color to, float seconds) {
    if (Missing(s, "sprite colour")) return {};
    // Five arguments select the general TweenColor with a getter and a setter, so this does not
    // call itself.
    return TweenColor(
        s, [s] { return s->GetColor(); }, [s](const Color& c) { s->SetColor(c); }, to, seconds);
}

Tween TweenAlpha(SpriteRenderer* s, float alpha, float seconds) {
    if (Missing(s, "sprite alpha")) return {};
    return TweenFloat(
        s, [s] { return s->Alpha(); }, [s](const float& a) { s->SetAlpha(a); }, alpha, seconds);
}

Tween TweenSize(SpriteRenderer* s, Vec2 size, float seconds) {
    if (Missing(s, "sprite size")) return {};
    return TweenVec2(
        s, [s] { return s->Size(); }, [s](const Vec2& v) { s->SetSize(v); }, size, seconds);
}

Tween TweenColor(Graphic* g, Color to, float seconds) {
    if (Missing(g, "graphic colour")) return {};
    return TweenColor(
        g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, seconds);
}

Tween TweenAlpha(Graphic* g, float alpha, float seconds) {
    if (Missing(g, "graphic alpha")) return {};
    // Writes only the alpha channel, so red, green and blue set by other code during the fade are
    // kept.
    return TweenFloat(
        g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, seconds);
}

Tween TweenAlpha(OpacityGroup* group, float alpha, float seconds) {
    if (Missing(group, "opacity group alpha")) return {};
    return TweenFloat(
        group, [group] { return group->Alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha, seconds);
}

Tween TweenOrthographicSize(Camera* camera, float size, float seconds) {
    if (Missing(camera, "camera size")) return {};
    return TweenFloat(
        camera, [camera] { return camera->OrthographicSize(); },
        [camera](const float& v) { camera->SetOrthographicSize(v); }, size, seconds);
}

}  // namespace Torvane::Engine
