#include "game/obstacles/catalogue/ufo/UFO.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/SkeletonUtil.h"
#include "game/play/BaseRescue.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using Util::SkeletonUtil;

namespace {
constexpr const char* kClipApproach = "1";
constexpr const char* kClipGrab = "2";
constexpr const char* kClipFly = "3";
constexpr const char* kClipIdle = "idle";
constexpr float kBeamGrow = 0.35f;  // seconds for the beam to reach down
constexpr float kBeamBelowFeet = 0.05f;
constexpr int kApproachTries = 3;
constexpr float kReachedTarget = 0.05f;  // world units
}  // namespace

// --- Creation ---------------------------------------------------------------------------------

void UFO::OnObsAwake() {
    const Vec3 local = GetNode()->LocalPosition();
    recordEndPos = local + Vec3{endPos, 0};
    recordInPos = local + Vec3{_inPos, 0};
    // The joint waits disconnected: a joint without a body would weld the UFO to the world.
    if (Engine::FixedJoint2D* joint = _fixedJoint2D.Get()) joint->SetEnabled(false);
    ShowBeam(false);
    // A target built after the UFO is not sized yet: the hold waits for Start.
    if (BasePlayer* target = LiveTarget(); !target || target->HasAwoken()) InitState();
}

void UFO::OnObsStart() { InitState(); }

void UFO::InitState() {
    if (_initDone) return;
    _initDone = true;
    _targetCollider2D.Reset();
    if (BasePlayer* target = LiveTarget()) {
        for (Engine::Collider2D* c : target->GetNode()->GetComponents<Engine::Collider2D>())
            if (!c->IsTrigger()) _targetCollider2D.Reset(c);
    }
    if (_ufoEventType == UFOEventType::In || _ufoEventType == UFOEventType::Move) {
        // Held from the start: the target hangs under the saucer wherever the level put it.
        if (BasePlayer* target = LiveTarget()) {
            const Engine::FixedJoint2D* joint = _fixedJoint2D.Get();
            const Vec2 anchor = joint ? joint->Anchor() : Vec2{};
            const Vec2 world = GetNode()->TransformPoint(anchor);
            const float h = target->bCol2d ? target->bCol2d->Bounds().size.y : TargetHeight();
            target->GetNode()->SetPosition({world.x, world.y - h - kAnchorGap, target->GetNode()->Position().z});
        }
        ConnectedBody(true);
    } else {
        ConnectedBody(false);
    }
}

BasePlayer* UFO::LiveTarget() const {
    BasePlayer* t = _target.Get();
    return t && !t->IsDestroying() ? t : nullptr;
}

float UFO::TargetHeight() const {
    if (const Engine::Collider2D* c = _targetCollider2D.Get()) return c->Bounds().size.y;
    const BasePlayer* t = LiveTarget();
    return t && t->bCol2d ? t->bCol2d->Bounds().size.y : 0;
}

// --- Grab and drop ----------------------------------------------------------------------------

void UFO::ConnectedBody(bool connect) {
    Engine::FixedJoint2D* joint = _fixedJoint2D.Get();
    BasePlayer* target = LiveTarget();
    if (connect) {
        if (!target) return;
        const float h = target->bCol2d ? target->bCol2d->Bounds().size.y : TargetHeight();
        if (joint) {
            joint->SetEnabled(false);
            joint->SetConnectedBody(target->GetNode()->GetComponent<Engine::Rigidbody2D>());
            joint->SetConnectedAnchor({0, h + kAnchorGap});
            joint->SetEnabled(true);
        }
        if (Engine::Collider2D* c = _targetCollider2D.Get()) c->SetTrigger(false);
        target->SetLayerMask(GetNode()->Layer());
        target->SetSortLayer(kHeldSortOrder);
        if (!_isHolding) _playControlState = target->isControl;
        target->SetCanControl(false);
        target->SetHeld(true);
        if (Engine::Rigidbody2D* body = target->GetNode()->GetComponent<Engine::Rigidbody2D>()) body->SetVelocity({0, 0});
        target->OnIdleState();
        _isHolding = true;
        ShowBeam(true);
        return;
    }
    if (joint) {
        joint->SetEnabled(false);
        joint->SetConnectedBody(nullptr);
    }
    // Only a character this UFO took gets its control back: letting go of nothing (an Out UFO
    // at the level's start) leaves its target as the level made it.
    if (!_isHolding) return;
    _isHolding = false;
    ShowBeam(false);
    if (!target) return;
    const int playerLayer = Engine::Physics2D::NameToLayer("Player");
    if (playerLayer >= 0) target->SetLayerMask(playerLayer);
    target->SetSortLayer(target->GetObsTag() == ObsConstant::Cat ? 10 : 9);
    target->SetHeld(false);
    target->SetCanControl(_playControlState);
    // The dropped character stays solid, so it lands where it was let go.
    if (Engine::Collider2D* c = _targetCollider2D.Get()) c->SetTrigger(false);
    if (!_playControlState) return;
    if (BaseRescue* root = GetRescueGame()) {
        // It may have been held since before the level listed its players; and a level whose
        // only cat arrives by UFO has had nobody to steer until now.
        root->AddPlayer(target);
        if (!root->curPlayer && root->HasStarted()) root->SwitchPlayer(target);
    }
}

void UFO::ShowBeam(bool show) {
    Engine::SpriteRenderer* beam = _beam.Get();
    if (!beam) return;
    Node* n = beam->GetNode();
    Engine::Tween::Kill(n);
    if (!show) {
        n->SetActive(false);
        return;
    }
    n->SetActive(true);
    const Vec3 s = n->LocalScale();
    n->SetLocalScale({s.x, TargetHeight() + kAnchorGap + kBeamBelowFeet, s.z});
}

// --- Flights ----------------------------------------------------------------------------------

void UFO::PlayAnimation(bool fixControl) {
    InitState();
    StopFlight();
    _fixControl = fixControl;
    if (fixControl) ChangeControlState(false);
    _isAnimation = true;
    if (!isGameStart) {
        // Asked for while the level is stopped: it sets off with the resume.
        _resumeFlight = true;
        return;
    }
    if (Engine::AudioSource* hum = _audioSource.Get(); hum && !hum->IsPlaying()) ObsBase::PlayClip(hum, bc_fly, true);
    switch (_ufoEventType) {
        case UFOEventType::Move: {
            PlayUfoClip(kClipFly);
            Engine::Ref<UFO> self(this);
            MovePosition(_moves, _moveIndex, [self] {
                if (UFO* me = self.Get()) me->Finish();
            });
            break;
        }
        case UFOEventType::In:
            PlayUfoClip(kClipFly);
            FlyIn();
            break;
        case UFOEventType::Out: FlyOut(); break;
    }
}

void UFO::FlyOut() {
    Engine::Ref<UFO> self(this);
    auto flyOff = [self] {
        if (UFO* me = self.Get())
            me->FlyTo(me->recordEndPos, [self] {
                if (UFO* m = self.Get()) m->Finish();
            });
    };
    if (_isHolding) {
        Wait(kWait, flyOff);
        return;
    }
    if (!LiveTarget()) {
        flyOff();
        return;
    }
    PlayUfoClip(kClipApproach);
    Approach(kApproachTries, [self, flyOff] {
        UFO* me = self.Get();
        if (!me) return;
        me->Catch();
        me->PlayUfoClip(kClipGrab, [self, flyOff] {
            UFO* m = self.Get();
            if (!m || !m->_isAnimation) return;
            m->ConnectedBody(true);
            m->Wait(kWait, flyOff);
        });
    });
}

void UFO::Approach(int triesLeft, HomeUI::OnCallback arrived) {
    Engine::Ref<UFO> self(this);
    FlyTo(AboveTarget(), [self, triesLeft, arrived] {
        UFO* me = self.Get();
        if (!me) return;
        // A target that moved while the UFO came is followed, a few times at most.
        const Vec3 d = me->AboveTarget() - me->GetNode()->LocalPosition();
        if (triesLeft > 0 && std::max(std::fabs(d.x), std::fabs(d.y)) > kReachedTarget)
            me->Approach(triesLeft - 1, arrived);
        else if (arrived)
            arrived();
    });
}

void UFO::Catch() {
    // From the moment the beam reaches it, the target is caught: it neither walks nor jumps out
    // from under the UFO before the joint takes it.
    if (BasePlayer* target = LiveTarget()) {
        target->SetHeld(true);
        if (Engine::Rigidbody2D* body = target->GetNode()->GetComponent<Engine::Rigidbody2D>()) body->SetVelocity({0, 0});
        target->OnIdleState();
    }
    if (Engine::SpriteRenderer* beam = _beam.Get()) {
        // The beam reaches down while the grab clip plays.
        ShowBeam(true);
        Node* n = beam->GetNode();
        const Vec3 full = n->LocalScale();
        n->SetLocalScale({full.x, 0, full.z});
        Engine::Tween::Scale(n, full, kBeamGrow).SetEase(Engine::Ease::OutQuad);
    }
    ObsBase::PlayClip(_beamAudioSource.Get(), bc_grab);
}

void UFO::FlyIn() {
    Engine::Ref<UFO> self(this);
    auto flyOff = [self] {
        if (UFO* me = self.Get())
            me->FlyTo(me->recordEndPos, [self] {
                if (UFO* m = self.Get()) m->Finish();
            });
    };
    if (!_isHolding) {
        Wait(kWait, flyOff);
        return;
    }
    FlyTo(recordInPos, [self, flyOff] {
        UFO* me = self.Get();
        if (!me) return;
        ObsBase::PlayClip(me->_beamAudioSource.Get(), me->bc_drop);
        me->ConnectedBody(false);
        me->Wait(kWait, flyOff);
    });
}

void UFO::MovePosition(const std::vector<UFOMovePos>& list, int index, HomeUI::OnCallback callback) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        if (callback) callback();
        return;
    }
    _moveIndex = index;
    const UFOMovePos& p = list[static_cast<size_t>(index)];
    Node* node = GetNode();
    Node* parent = node->Parent();
    const Vec2 end = parent ? parent->WorldMatrix().Inverse().ApplyVector(p.pos) : p.pos;
    const Vec3 to{end, node->LocalPosition().z};
    // The path is copied: the template's list may change while the flight runs.
    auto path = std::make_shared<std::vector<UFOMovePos>>(list);
    Engine::Ref<UFO> self(this);
    Wait(p.delay, [self, path, index, to, callback] {
        UFO* me = self.Get();
        if (!me) return;
        me->FlyTo(to, [self, path, index, callback] {
            UFO* m = self.Get();
            if (!m) return;
            if (index + 1 < static_cast<int>(path->size()))
                m->MovePosition(*path, index + 1, callback);
            else if (callback)
                callback();
        });
    });
}

void UFO::FlyTo(Vec3 local, HomeUI::OnCallback then) {
    Node* node = GetNode();
    const Vec3 cur = node->LocalPosition();
    const float span = std::max(std::fabs(local.x - cur.x), std::fabs(local.y - cur.y));
    float seconds = std::fabs(speed) * span;
    if (!std::isfinite(seconds)) seconds = 0;
    Engine::Ref<UFO> self(this);
    Engine::Tween::LocalMove(node, local, seconds).SetEase(Engine::Ease::Linear).OnComplete([self, then] {
        if (self.Get() && then) then();
    });
}

void UFO::Wait(float seconds, HomeUI::OnCallback then) {
    if (!(seconds > 0)) {
        if (then) then();
        return;
    }
    WaitCallback(seconds, std::move(then));
}

Vec3 UFO::AboveTarget() const {
    const BasePlayer* target = LiveTarget();
    const Node* node = GetNode();
    if (!target) return node->LocalPosition();
    const Node* parent = node->Parent();
    const Vec2 world = target->GetNode()->Position().xy();
    const Vec2 local = parent ? parent->InverseTransformPoint(world) : world;
    const Engine::FixedJoint2D* joint = _fixedJoint2D.Get();
    const float anchorY = joint ? joint->Anchor().y : 0;
    return {local.x, local.y + TargetHeight() - anchorY + kAnchorGap, node->LocalPosition().z};
}

void UFO::Finish() {
    _isAnimation = false;
    // A finished path is flown from its start the next time.
    if (_ufoEventType == UFOEventType::Move) _moveIndex = 0;
    if (Engine::AudioSource* hum = _audioSource.Get()) hum->Stop();
    if (_fixControl) ChangeControlState(true);
    // The callback belongs to the flight that set it: a later flight (a switch's) must not run
    // an old level event on again.
    HomeUI::OnCallback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void UFO::ChangeControlState(bool can) {
    if (BaseRescue* root = GetRescueGame()) root->FixControlState(can);
}

void UFO::StopFlight() {
    Engine::Tween::Kill(GetNode());
    StopAllRoutines();
    SkeletonUtil::UnRegisterAll(SkeletonUtil::HashOf(this));
    // A beam cut off half-grown or half-gone settles to what the hold says.
    if (Engine::SpriteRenderer* beam = _beam.Get(); beam && Engine::Tween::IsTweening(beam->GetNode())) ShowBeam(_isHolding);
}

void UFO::PlayUfoClip(const std::string& name, HomeUI::OnCallback then) {
    Engine::SkeletonAnimation* ske = _skeletonAnimation.Get();
    if (!ske) {
        if (then) then();
        return;
    }
    const int64_t key = SkeletonUtil::HashOf(this);
    if (name == kClipIdle) {
        SkeletonUtil::PlayAnimation(key, ske, name, true);
        return;
    }
    Engine::Ref<UFO> self(this);
    SkeletonUtil::PlayAnimation(key, ske, name, false, [self, then] {
        UFO* me = self.Get();
        if (!me) return;
        me->PlayUfoClip(kClipIdle);
        if (then) then();
    });
}

// --- Switches, pause, teardown ----------------------------------------------------------------

void UFO::OnBindStateChange(BindState state) {
    if (state == _state) return;
    _state = state;
    PlayAnimation(true);
}

void UFO::OnObsStopState() {
    if (Engine::SkeletonAnimation* ske = _skeletonAnimation.Get()) ske->SetTimeScale(0);
    if (!_isAnimation) return;
    StopFlight();
    _resumeFlight = true;
    if (Engine::AudioSource* hum = _audioSource.Get()) hum->Pause();
}

void UFO::OnObsRecoverState() {
    if (Engine::SkeletonAnimation* ske = _skeletonAnimation.Get()) ske->SetTimeScale(1);
    if (!_resumeFlight) return;
    _resumeFlight = false;
    if (Engine::AudioSource* hum = _audioSource.Get()) hum->UnPause();
    PlayAnimation(_fixControl);
}

void UFO::OnObsDestroy() {
    StopFlight();
    if (Engine::AudioSource* hum = _audioSource.Get()) hum->Stop();
    // A character left hanging by a UFO that goes first walks again.
    if (BasePlayer* target = LiveTarget(); target && target->IsHeld() && (_isHolding || IsCatching()))
        target->SetHeld(false);
}

}  // namespace Torvane::Game
