#pragma once
// Level 001, "Wrong Way": the exit sign points right, where nothing can be reached, and the scene
// does not slide. A flick to the left on the sign turns it over (its pass box swings to the far
// left, beyond the screen) and lets the scene slide: the cat walks into the left wall, the scene
// slides and shows the way home.
#include <memory>

#include "engine/core/Object.h"
#include "game/levels/guide/Next.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv1 : public BaseRescue {
public:
    static constexpr float kTurnSeconds = 0.3f;

    // The flick on the exit.
    class NextTouchEvent : public TouchObsEvent {
    public:
        explicit NextTouchEvent(BrainLv1* brain) : _brain(brain) {}
        void OnDumpCallback() override;

    private:
        Engine::Ref<BrainLv1> _brain;
    };

    // --- Template settings ---
    Engine::Ref<Next> _next;

    // --- Runtime ---
    bool _isDone = false;

    void OnBaseAwake() override;
    // The flick: once, the scene may slide and the exit turns over.
    void OnNextFlicked();

    static void Reflect(Engine::Reflector<BrainLv1>& r) {
        r.Base<BaseRescue>();
        r.Field("_next", &BrainLv1::_next);
    }
};

}  // namespace Torvane::Game
