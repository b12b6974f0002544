#include "game/obstacles/catalogue/piranhas/Piranha.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/SkeletonUtil.h"

namespace Torvane::Game {

using Util::SkeletonUtil;

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kBite = "gongji";
constexpr const char* kRun = "run";
}  // namespace

std::string Piranha::CurrentClip() const {
    Engine::SkeletonAnimation* s = skeletonAnimation.Get();
    return s ? s->CurrentClip() : std::string();
}

void Piranha::Play(const std::string& clip, bool loop, std::function<void()> onEnd) {
    SkeletonUtil::PlayAnimation(SkeletonUtil::HashOf(this), skeletonAnimation.Get(), clip, loop, std::move(onEnd));
}

void Piranha::OnObsStart() {
    BasePlayer::OnObsStart();
    Play(_piranhaState == PiranhaState::Out ? kRun : kIdle, true);
}

void Piranha::OnDirectionChange(int direction) {
    if (!Turnable() || direction == 0) return;
    Engine::Vec3 s = GetNode()->LocalScale();
    s.x = direction < 0 ? std::fabs(s.x) : -std::fabs(s.x);
    GetNode()->SetLocalScale(s);
}

void Piranha::OnRunState(int direction) { OnDirectionChange(direction); }

void Piranha::FixDirection(Engine::Node* target) {
    if (!target) return;
    const float dx = target->Position().x - GetNode()->Position().x;
    if (dx < 0)
        OnDirectionChange(-1);
    else if (dx > 0)
        OnDirectionChange(1);
}

void Piranha::DoAttack(Engine::Node* target, HomeUI::OnCallback callback) {
    if (!IsBiting()) return;
    FixDirection(target);
    _isAnimation = true;
    Engine::Ref<Piranha> self(this);
    Play(kBite, false, [self, callback] {
        if (Piranha* me = self.Get()) {
            me->_isAnimation = false;
            // A fed fish goes on leaving; the others swim on.
            me->Play(me->_piranhaState == PiranhaState::Out ? kRun : kIdle, true);
        }
        if (callback) callback();
    });
}

void Piranha::OnObsTriggerEnter2D(Engine::Collider2D& other) {
    if (_piranhaState == PiranhaState::Out || _piranhaState == PiranhaState::Die) return;
    auto* tin = dynamic_cast<ICatTin*>(ObsOn(&other));
    // onConsume refuses a can already eaten (one that has faded but still touches the fish).
    if (!tin || !tin->CanConsume(this) || !tin->onConsume()) return;
    OnOut();
}

void Piranha::OnOut() {
    if (_piranhaState == PiranhaState::Out) return;
    _piranhaState = PiranhaState::Out;
    SetPlayerMode(PlayerMode::Other);
    if (!_isAnimation) Play(kRun, true);
    if (Engine::Rigidbody2D* body = GetBody()) body->SetConstraints(0);
    // It leaves the level through whatever banks hold its water: nothing stops it any more, and
    // a cat it meets on the way is still reported (and bitten).
    for (Engine::Collider2D* c : GetNode()->GetComponents<Engine::Collider2D>()) c->SetTrigger(true);
    if (_piranhaStateChange) _piranhaStateChange(_piranhaState);
}

}  // namespace Torvane::Game
