/*
 * Waits for a cat to end its contact with the brick wall, then breaks the wall, lets bodies pass
 * through it and hides it after a short delay.
 */
#include "game/levels/BrainLv058.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"

namespace Torvane::Game {

void BrainLv058::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    BrickWall* wall = _brickWall.Get();
    if (!wall) {
        Util::LogUtil::LogError("BrainLv058", "no brick wall", GetNode()->Path());
        return;
    }
    Engine::Ref<BrainLv058> self(this);
    wall->SetOnCollider2DState([self](ObsBase* obs, bool isEnter) {
        if (BrainLv058* me = self.Get()) me->OnWallContact(obs, isEnter);
    });
}

void BrainLv058::OnWallContact(ObsBase* obs, bool isEnter) {
    // Only the end of a contact counts, and only for a cat; the done flag keeps later contacts
    // from restarting the sequence.
    if (isEnter || _isDone || !obs || obs->GetObsTag() != ObsConstant::Cat) return;
    BrickWall* wall = _brickWall.Get();
    if (!wall) return;
    _isDone = true;
    // It crumbles rather than blinking out; the crumbling wall no longer stops anyone.
    wall->ShowBroken();
    for (auto* c : wall->GetNode()->GetComponentsInChildren<Engine::Collider2D>()) c->SetTrigger(true);
    Engine::Ref<BrickWall> ref(wall);
    // The wall is looked up again after the delay, since it may be gone by then.
    WaitCallback(kCrumbleSeconds, [ref] {
        if (BrickWall* w = ref.Get()) w->OnHide();
    });
}

}  // namespace Torvane::Game
