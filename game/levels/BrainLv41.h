#pragma once
// The shy exit: a sensing area carries the door, and whenever the cat comes near it while no
// finger holds it, it jumps to the other side of the cat (to local x -2.2 from the right, back
// to 1.5 from the left). A finger held on it keeps it where it is.
#include <memory>

#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv41 : public BaseRescue {
public:
    static constexpr float kLeftX = -2.2f;
    static constexpr float kRightX = 1.5f;
    static constexpr float kPopFrom = 0.6f;  // the carried door's scale as it lands
    static constexpr float kPopSeconds = 0.2f;

    // A tap handler whose finger down and up tell whether the area is held.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(BrainLv41* brain) : _brain(brain) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<BrainLv41> _brain;
    };

    // --- Template settings ---
    Engine::Ref<WarnArea> _warnArea;

    // --- Runtime ---
    bool _isDown = false;
    bool _isRight = true;

    void OnBaseAwake() override;
    void OnWarnAreaBump(Engine::Node* other, bool isEnter);

    static void Reflect(Engine::Reflector<BrainLv41>& r) {
        r.Base<BaseRescue>();
        r.Field("_warnArea", &BrainLv41::_warnArea);
    }

private:
    void PopIn(Engine::Node* area);

    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
