#pragma once
// Level 040: two guard dogs that move only when the player does. Any steering or jump sends both
// walking toward the cat (to the left); while the player holds still they stand; once the player
// has held still long enough (five seconds from the start, two after the last input) they walk
// back to the right, each out of sight at its own end, and take no notice of the player again.
//
// The dogs are steered through their controllers' private inputs (standing controllers, so the
// patrol never writes there). Nothing is steered while the level is stopped, and the stillness
// is counted on running play only, so the pause menu neither sends the dogs away nor moves them.
//
// Units: seconds; world units in the dogs' parents' space.
#include "engine/core/Object.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/play/BaseRescue.h"
#include "game/player/Cat.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

class BrainLv40 : public BaseRescue {
public:
    static constexpr float kDstTime = 5;       // seconds of stillness before the dogs leave
    static constexpr float kTimeOnInput = 3;   // where any input puts the count back to
    static constexpr float kGuardEndX = 4.5f;  // dog 1 is gone past this local x
    static constexpr float kGuard2EndX = 3.1f;

    // --- Template settings ---
    Engine::Ref<Cat> _cat;
    Engine::Ref<Guard> _guard, _guard2;
    Engine::Ref<KeyboardInput> _guardKeyboardInput, _guardKeyboardInput2;

    // --- Runtime ---
    Engine::Ref<KeyboardInput> _keyboardInput;  // the control panel's
    float _time = 0;
    float _dstTime = kDstTime;
    float _catX = 0;
    bool _isDone = false, _isDone2 = false;  // dog 1, dog 2 gone

    void OnBaseAwake() override;
    void OnBaseUpdate() override;
    void FixedUpdate() override;
    // Whether the player steers or jumps now (the cat's own movement without a panel).
    bool PlayerGivesInput();
    bool IsLeaving() const { return _time > _dstTime; }

    static void Reflect(Engine::Reflector<BrainLv40>& r) {
        r.Base<BaseRescue>();
        r.Field("_cat", &BrainLv40::_cat);
        r.Field("_guard", &BrainLv40::_guard);
        r.Field("_guard2", &BrainLv40::_guard2);
        r.Field("_guardKeyboardInput", &BrainLv40::_guardKeyboardInput);
        r.Field("_guardKeyboardInput2", &BrainLv40::_guardKeyboardInput2);
    }

private:
    // Walks a dog right until it is past `endX`, then stops it and takes it away, once.
    static void Leave(Guard* guard, KeyboardInput* input, float endX, bool& done);
    static void Steer(KeyboardInput* input, float x) {
        if (input) input->X = x;
    }

    int _seenJumpPresses = 0;
};

}  // namespace Torvane::Game
