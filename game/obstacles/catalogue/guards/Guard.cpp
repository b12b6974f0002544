/*
 * Drives the guard's animation clips and its state: walking, idling, biting, lying down and dying.
 * Contacts, beams and speakers lead to GoDie, GetDown or WakeUnlessCalmed, which play the clip and
 * then report the new state through SetState. `_isAnimation` is up during a bite and keeps the run
 * and idle callbacks from replacing its clip. Death is final here: the handlers that could change
 * the state return early once it is Die.
 */
#include "game/obstacles/catalogue/guards/Guard.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/IShine.h"
#include "game/obstacles/SkeletonUtil.h"

namespace Torvane::Game {

using Util::SkeletonUtil;

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kWalk = "walk";
constexpr const char* kBite = "gongji";
constexpr const char* kLie = "pazhe";
constexpr const char* kDie = "die";
}  // namespace

std::string Guard::CurrentClip() const {
    Engine::SkeletonAnimation* s = skeletonAnimation.Get();
    return s ? s->CurrentClip() : std::string();
}

void Guard::Play(const std::string& clip, bool loop, std::function<void()> onEnd) {
    SkeletonUtil::PlayAnimation(SkeletonUtil::HashOf(this), skeletonAnimation.Get(), clip, loop, std::move(onEnd));
}

// The state is stored before the listener is called, so a listener that reads it back sees the new
// one.
void Guard::SetState(GuardState state) {
    _guardState = state;
    if (_guardStateChange) _guardStateChange(state);
}

void Guard::OnObsStart() {
    BasePlayer::OnObsStart();
    Engine::SkeletonAnimation* ske = skeletonAnimation.Get();
    if (!ske) return;
    const Engine::Vec2 drawn = ske->Bounds().Size();
    const Engine::Vec2 scale = GetNode()->LossyScale();
    // The drawn size is divided by the node's scale because the scale applies to the collider
    // again: 4 high at scale 2 gives 2. A zero scale counts as 1 to avoid dividing by zero.
    const float sx = std::fabs(scale.x) > 0 ? std::fabs(scale.x) : 1, sy = std::fabs(scale.y) > 0 ? std::fabs(scale.y) : 1;
    const float w = drawn.x / sx, h = drawn.y / sy;
    // Lifting the centre by half the height puts the collider's bottom edge at the node's origin.
    SetCollider2DSize({w * kColliderWidthShare, h}, {0, h / 2});
    // The state set beforehand picks the first clip; those other than NoAttack and Die, Static
    // included, begin with idle.
    if (_guardState == GuardState::NoAttack)
        Play(kLie, false);
    else if (_guardState == GuardState::Die)
        Play(kDie, false);
    else
        Play(kIdle, true);
}

void Guard::OnObsRecoverState() {
    // A dead dog stays where it died: the base would make its body fall again.
    if (_guardState == GuardState::Die) return;
    BasePlayer::OnObsRecoverState();
}

void Guard::OnDirectionChange(int direction) {
    if (Asleep() || direction == 0) return;
    Engine::Vec3 s = GetNode()->LocalScale();
    // A positive x scale faces left. Taking the absolute value first makes repeated calls for the
    // same side harmless.
    s.x = direction < 0 ? std::fabs(s.x) : -std::fabs(s.x);
    GetNode()->SetLocalScale(s);
}

// A target at exactly the same x leaves the facing as it is.
void Guard::FixDirection(Engine::Node* target) {
    if (!target) return;
    const float dx = target->Position().x - GetNode()->Position().x;
    if (dx < 0)
        OnDirectionChange(-1);
    else if (dx > 0)
        OnDirectionChange(1);
}

void Guard::OnRunState(int direction) {
    if (Asleep() || _isAnimation) return;
    // The dog faces the way it walks, as the cat does: a patrol walks back head first.
    OnDirectionChange(direction);
    // Checking the current clip keeps repeated run calls from restarting the walk at its first
    // frame.
    if (_isGrounded && CurrentClip() != kWalk) Play(kWalk, true);
}

void Guard::OnIdleState() {
    if (Asleep() || _isAnimation) return;
    if (CurrentClip() != kIdle) Play(kIdle, true);
}

void Guard::OnJumpState() { OnIdleState(); }

void Guard::DoAttack(Engine::Node* target, HomeUI::OnCallback callback) {
    if (Asleep()) return;
    FixDirection(target);
    // Raised before the clip starts and lowered by its end callback, so walking and idling wait
    // for the bite to finish.
    _isAnimation = true;
    PlayClip(_audioSource.Get(), bc_guard_attack, false);
    Engine::Ref<Guard> self(this);
    Play(kBite, false, [self, callback] {
        if (Guard* me = self.Get()) me->_isAnimation = false;
        // The caller's callback runs even if the guard is gone by then, since it does not depend
        // on `me`.
        if (callback) callback();
    });
}

void Guard::GetDown() {
    if (Asleep()) return;
    // The lying clip takes the place of a bite, so the flag is cleared here rather than left to
    // the bite's end.
    _isAnimation = false;
    Play(kLie, false);
    SetState(GuardState::NoAttack);
}

void Guard::StopRun() {
    // A second call while Static changes nothing and does not notify the listener again.
    if (_guardState == GuardState::Die || _guardState == GuardState::Static) return;
    if (CurrentClip() != kIdle) Play(kIdle, false);
    SetState(GuardState::Static);
}

void Guard::GoDie() {
    if (_guardState == GuardState::Die) return;
    _isAnimation = false;
    if (CurrentClip() != kDie) {
        PlayClip(_audioSource.Get(), bc_guard_die, false);
        Engine::Ref<Guard> self(this);
        Play(kDie, false, [self] {
            Guard* me = self.Get();
            if (me && me->_onGuardDieEnd) me->_onGuardDieEnd();
        });
    }
    // The body is stopped and made static, so neither gravity nor a push moves it, and its
    // colliders become triggers that others pass through. This comes before SetState, so the
    // listener finds the body already at rest.
    if (Engine::Rigidbody2D* body = GetBody()) {
        body->SetVelocity({0, 0});
        body->SetBodyType(Engine::RigidbodyType2D::Static);
    }
    for (Engine::Collider2D* c : GetNode()->GetComponents<Engine::Collider2D>()) c->SetTrigger(true);
    SetState(GuardState::Die);
}

bool Guard::GetTriggerRoleState(Bean::RoleState& out) const {
    switch (_guardState) {
        case GuardState::NoAttack: out = Bean::RoleState::NoAttack; return true;
        case GuardState::Irritable: out = Bean::RoleState::Irritable; return true;
        case GuardState::Die: out = Bean::RoleState::Kill; return true;
        // For the remaining states `out` is not written; callers must check the result before
        // reading it.
        default: return false;
    }
}

void Guard::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* /*hit*/, bool focus) {
    if (_guardState == GuardState::Die || !shine) return;
    const ShineType type = shine->GetShineType();
    // A Kill beam acts when it gains focus and does nothing on losing it. A Static beam acts both
    // ways, so it is remembered until its focus ends.
    if (type == ShineType::Kill && focus) {
        GoDie();
    } else if (type == ShineType::Static) {
        if (focus) {
            _calmingBeams.insert(shine);
            GetDown();
        } else {
            _calmingBeams.erase(shine);
            WakeUnlessCalmed();
        }
    }
}

void Guard::OnSmallSpeakerChange(ISmallSpeaker* smallSpeaker, bool open) {
    if (_guardState == GuardState::Die) return;
    if (open) {
        _playingSpeakers.insert(smallSpeaker);
        GetDown();
        return;
    }
    // The speaker is forgotten before the wake test, as a beam is when it loses focus.
    _playingSpeakers.erase(smallSpeaker);
    WakeUnlessCalmed();
}

void Guard::WakeUnlessCalmed() {
    // Only a guard lying in NoAttack wakes, so a speaker falling silent does not change a Static
    // or Irritable one. Waking leads to HasAttack, whatever the state was before it lay down.
    if (_guardState != GuardState::NoAttack || Calmed()) return;
    Play(kIdle, true);
    SetState(GuardState::HasAttack);
}

void Guard::SetSortLayer(int order) {
    BasePlayer::SetSortLayer(order);
    // The skeleton may be drawn on another node than the guard's own, so it gets the order as
    // well.
    if (Engine::SkeletonAnimation* ske = skeletonAnimation.Get())
        if (auto* r = ske->GetNode()->GetComponent<Engine::SkeletonRenderer>()) r->SetSortingOrder(order);
}

void Guard::SetLayerMask(int layer) {
    BasePlayer::SetLayerMask(layer);
    if (Engine::SkeletonAnimation* ske = skeletonAnimation.Get()) ske->GetNode()->SetLayer(layer);
}

void Guard::OnObsControllerColliderEnter(const Engine::Collision2D& collision, CollisionDirection /*dir*/) {
    if (_guardState == GuardState::Die) return;
    ObsBase* obs = ObsOn(collision.collider);
    if (!obs) return;
    const std::string tag = obs->GetObsTag();
    if (tag == ObsConstant::Spikes) {
        GoDie();
        return;
    }
    if (tag == ObsConstant::StoneCell) {
        // Sideways speed at the moment of the hit, the solver having already slowed it.
        const float now = collision.rigidbody ? collision.rigidbody->Velocity().x : 0;
        const float hit = collision.otherVelocity.x;
        // Only sideways speed counts, in either direction: a stone dropping straight down has an x
        // speed of 0 and does not kill.
        if (std::fabs(now) > kStoneSpeed || std::fabs(hit) > kStoneSpeed) GoDie();
    }
}

void Guard::OnPlayerDump() { GoDie(); }

}  // namespace Torvane::Game
