/*
 * Waits for the sun to stop touching the moon, then puts the guards down and fades the sun out.
 * The drag and the contact callback are both hung on the sun at waking; the callback decides when
 * night falls, and `_isDone` lets that happen once.
 */
#include "game/levels/BrainLv59.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

void BrainLv59::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    SunObs* sun = _sunObs.Get();
    if (!sun) {
        Util::LogUtil::LogError("BrainLv59", "no sun to drag", GetNode()->Path());
        return;
    }
    auto touch = std::make_shared<TouchEvent>();
    touch->_touchType = TouchType::Drag;
    touch->OnAwake(sun->GetNode());
    Engine::Ref<BrainLv59> self(this);
    sun->SetOnCollider2DState([self](ObsBase* obs, bool isEnter) {
        if (BrainLv59* me = self.Get()) me->OnSunContact(obs, isEnter);
    });
}

void BrainLv59::OnSunContact(ObsBase* obs, bool isEnter) {
    // Only the end of a contact with the moon counts: the sun touching it, or leaving another
    // obstacle, changes nothing.
    if (isEnter || _isDone || !obs || obs->GetObsTag() != ObsConstant::MoonObs) return;
    SunObs* sun = _sunObs.Get();
    if (!sun) return;
    _isDone = true;
    for (auto& g : _guards)
        if (Guard* guard = g.Get()) guard->GetDown();
    // Night falls: the sun fades as it sets, then it is gone.
    Engine::Node* sunNode = sun->GetNode();
    Engine::Ref<Engine::Node> ref(sunNode);
    auto gone = [ref] {
        if (Engine::Node* n = ref.Get()) n->SetActive(false);
    };
    bool fading = false;
    for (Engine::SpriteRenderer* art : sunNode->GetComponentsInChildren<Engine::SpriteRenderer>()) {
        Engine::TweenAlpha(art, 0, kSetSeconds);
        fading = true;
    }
    // One delayed call, as long as the fades, switches the sun off for all its sprites; with no
    // sprite to fade it goes at once.
    if (fading)
        Engine::Tween::DelayedCall(kSetSeconds, gone, sunNode);
    else
        gone();
}

}  // namespace Torvane::Game
