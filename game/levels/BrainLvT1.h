#pragma once
// The first tutorial level: the opening trigger introduces the cat and shows the exit, then the
// cat walks to the exit on its own (the lesson is watching the triggers: a guide on the way, the
// controls coming back), and reaching `_exit` wins the level. A player may steer as well.
#include "engine/core/Object.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLvT1 : public BaseRescue {
public:
    Engine::Ref<Engine::Node> _exit;
    float _passDistance = 0.5f;  // world units from the exit's x that count as arrived

    void OnBaseUpdate() override;
    void OnRunTriggerEventEnd(const Bean::TriggerBean& triggerBean) override;

    static void Reflect(Engine::Reflector<BrainLvT1>& r) {
        r.Base<BaseRescue>();
        r.Field("_exit", &BrainLvT1::_exit);
        r.Field("_passDistance", &BrainLvT1::_passDistance);
    }

protected:
    // Sets the current player's steering towards the exit.
    void WalkToExit();
    bool _walking = false;
};

}  // namespace Torvane::Game
