/*
 * Drives a playable character: an update reads input, probes for ground, picks a physics material,
 * sets the body's velocity and, for the controlled character, reports movement to the level root.
 * Awake caches the body and colliders these steps use and, for characters that can be copied,
 * flicked or zoomed, adds a touch child with its own handler. A jump sets `_takingOff`, which
 * suppresses the ground probe until the next FixedUpdate clears it. CopyPlayer enters a new
 * character with the level root, and OnObsDestroy takes a leaving one off its lists.
 */
#include "game/player/BasePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/SkeletonUtil.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/play/BaseRescue.h"
#include "game/play/PlayerFlagBean.h"
#include "game/player/IPlayerCopyTarget.h"
#include "game/player/PlayerTouchEvent.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using Util::ObsUtil;

namespace {

// A critically damped spring toward `target` over about `smoothTime` seconds, without a speed
// cap; `rate` carries the spring's state between calls. Never overshoots the target.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& rate, float smoothTime, float dt) {
    // Keeps the division below finite when no smoothing is asked for.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (rate + change * omega) * dt;
    rate = (rate - temp * omega) * decay;
    Vec3 out = target + (change + temp) * decay;
    const Vec3 toTarget = target - current, toOut = out - target;
    // A positive dot product means the result lies beyond the target: from 0 toward 5, a result of
    // 6 gives 5 * 1 > 0. It is then pinned to the target and the rate becomes zero.
    if (toTarget.x * toOut.x + toTarget.y * toOut.y + toTarget.z * toOut.z > 0) {
        out = target;
        rate = dt > 0 ? (out - target) * (1.0f / dt) : Vec3{};
    }
    return out;
}

}  // namespace

BasePlayer::BasePlayer() = default;
BasePlayer::~BasePlayer() = default;

void BasePlayer::OnObsAwake() {
    ObsRigidbodyBase::OnObsAwake();
    CollectColliders();
    rb2d.Reset(GetBody());
    // Grounded() takes its ray spacing from this first collider; without one, both rays start at
    // the node's own x.
    bCol2d.Reset(_collider2Ds.empty() ? nullptr : _collider2Ds.front().Get());
    filter2D = {};
    filter2D.useTriggers = false;
    const int playerLayer = Engine::Physics2D::NameToLayer("Player");
    // Nothing on the Player layer counts as ground; for layer 3 the mask is every bit except 8. A
    // negative index must not reach the shift, where it would be undefined behaviour.
    filter2D.SetLayerMask(playerLayer >= 0 ? ~(1u << playerLayer) : Engine::Physics2D::kAllLayers);
    if (_isCopy || isDump || isZoom) BuildTouchChild();
}

void BasePlayer::CollectColliders() {
    // Cleared first so that collecting again does not list a collider twice.
    _collider2Ds.clear();
    for (Engine::Collider2D* c : GetNode()->GetComponents<Engine::Collider2D>()) _collider2Ds.emplace_back(c);
}

void BasePlayer::BuildTouchChild() {
    Node* touch = GetNode()->CreateChild("Touch");
    touch->SetSiblingIndex(0);
    touch->SetLocalPosition({0, 0, 0});
    const int playerLayer = Engine::Physics2D::NameToLayer("Player");
    if (playerLayer >= 0) touch->SetLayer(playerLayer);
    // A body of its own keeps the large touch box out of the character's contacts: its trigger
    // events reach the touch child, not this character.
    touch->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    auto* box = touch->AddComponent<Engine::BoxCollider2D>();
    box->SetTrigger(true);
    _zoomCollider2d.Reset(box);
    _touchNode.Reset(touch);

    _touchEvent = std::make_shared<PlayerTouchEvent>(this);
    // A flick wins over a pinch, and both over the long press: a flickable character cannot be
    // duplicated.
    _touchEvent->_touchType = isDump ? TouchType::Dump : isZoom ? TouchType::Zoom : TouchType::Long;
    _touchEvent->_direction = _dumpDirection;
    _touchEvent->_isZoomLimit = _isZoomLimit;
    _touchEvent->_initScale = _initScale;
    _touchEvent->_minScale = _minScale;
    _touchEvent->_maxScale = _maxScale;
    _touchEvent->OnAwake(touch);
}

void BasePlayer::RemoveTouch() {
    // Once both touch references are empty, SetCollider2DSize resizes the character's own
    // colliders and stops there.
    if (Node* touch = _touchNode.Get()) touch->Destroy();
    _touchNode.Reset();
    _zoomCollider2d.Reset();
    // The receiver keeps the handler (which may be the caller) until the child is freed.
    _touchEvent.reset();
}

void BasePlayer::OnObsDestroy() {
    Util::SkeletonUtil::UnRegisterAll(Util::SkeletonUtil::HashOf(this));
    // The level root keeps its characters by plain pointer: one that goes before the level does
    // (flicked off the screen) leaves its lists.
    Node* parent = GetNode()->Parent();
    if (BaseRescue* root = parent ? parent->GetComponentInParent<BaseRescue>() : nullptr) {
        // No successor is chosen here, so code using `curPlayer` has to expect null after the
        // current character goes.
        if (root->curPlayer == this) root->curPlayer = nullptr;
        std::erase(root->_players, this);
    }
}

void BasePlayer::SetPlayerFlag(Node* flag) {
    _playerFlag.Reset(flag);
    // Null only drops the reference; a flag attached earlier is neither detached nor destroyed
    // here.
    if (!flag) return;
    flag->SetParent(GetNode(), false);
    flag->SetLocalPosition({0, 1.6f, 0});
}

void BasePlayer::ZoomScaleChange(float scale) {
    // Stored before the hook runs, so an override that calls SetCollider2DSize sizes the touch box
    // with the new zoom.
    _zoomScale = scale;
    OnZoomScaleChange(scale);
}

void BasePlayer::OnObsUpdate() {
    ObsRigidbodyBase::OnObsUpdate();
    // While this returns early, velocity, `_isGrounded` and a pending `jumpInput` all keep their
    // last values.
    if (!isGameStart || !GetRescueGame() || _isHeld) return;
    KeyboardInput* input = keyboardInput.Get();
    // A held jump button (or key) counts once unless jumps continue, when it jumps again at
    // every landing.
    if (input && (_isContinuousJump ? input->IsJumpHeld() : input->IsSpaceKey())) {
        jumpInput = true;
        if (!_isContinuousJump) input->IsJump = false;
    }
    Node* node = GetNode();
    if (node->Rotation() != 0) node->SetRotation(0);

    const Vec2 axes = input ? input->GenerateInput() : Vec2{};
    const float x = axes.x;
    const bool noVertical = !input || axes.y == 0;
    // `_isGrounded` still holds the previous update's result here, so a character that has just
    // landed goes idle one update later. Vertical input alone also holds back the idle state.
    if (x == 0 && noVertical && _isGrounded && !jumpInput) OnIdleState();

    // Several updates can run before physics lifts the body. The rays would still hit the floor
    // then and let a second jump start, so they are skipped during take-off.
    Node* ground = _takingOff ? nullptr : Grounded();
    _isGrounded = ground != nullptr;

    int move = 0;
    if (x < 0) {
        OnRunState(-1);
        move = -1;
    }
    if (x > 0) {
        OnRunState(1);
        move = 1;
    }
    FixPhysicMaterial(move, ground);

    bool jump = jumpInput;
    if (jumpInput && _isGrounded) {
        OnJumpState();  // may cancel the jump by clearing jumpInput
        jump = jumpInput;
    }
    Move(move, jump, _isGrounded);
    jumpInput = false;  // a jump asked for in the air is dropped, not kept for the landing

    // Other characters go through the same movement steps but do not report to the level root.
    if (!isControl) return;
    Engine::Rigidbody2D* body = rb2d.Get();
    const Vec2 v = body ? body->Velocity() : Vec2{};
    // The comparison with zero is exact, so a slow drift or a fall counts as Move even without
    // input.
    _playerControlState = (v.x != 0 || v.y != 0) ? PlayerControlState::Move : PlayerControlState::Static;
    if (BaseRescue* root = GetRescueGame())
        root->OnPlayerControlStateChange(this, _playerControlState, node->Position().xy());
}

// Casts one ray down from each side of the collider, so a character with one edge over a gap still
// counts as grounded. A collider 1 wide at x = 3 casts from 2.5 and 3.5. Returns null when neither
// ray hits.
Node* BasePlayer::Grounded() {
    Engine::Collider2D* col = bCol2d.Get();
    const Vec3 p = GetNode()->Position();
    const float half = col ? col->Bounds().size.x * 0.5f : 0.0f;
    Node* ground = nullptr;
    // The right ray is cast second, so its hit names the ground when both rays hit.
    for (float dx : {-half, half}) {
        hits[0] = {};
        const int n = Engine::Physics2D::Raycast({p.x + dx, p.y}, {0, -1}, filter2D, hits, kGroundRayLength);
        if (n > 0 && hits[0].collider) ground = hits[0].collider->GetNode();
    }
    return ground;
}

// Material 1 is used in the air, material 0 when standing still on ground. While moving, a road
// gives 0 and any other ground gives 1, including a node without an ObsBase.
void BasePlayer::FixPhysicMaterial(int move, Node* groundedTf) {
    if (!groundedTf) {
        FixMaterial(1);
        return;
    }
    if (move == 0) {
        FixMaterial(0);
        return;
    }
    ObsBase* obs = groundedTf->GetComponent<ObsBase>();
    FixMaterial(obs && ObsConstant::IsRoad(obs->GetObsTag()) ? 0 : 1);
}

void BasePlayer::FixMaterial(int index) {
    // An index without an entry leaves the current material in place; with a single material in
    // the list, requests for 1 do nothing.
    if (index < 0 || index >= static_cast<int>(_physicsMaterial2Ds.size())) return;
    const Engine::PhysicsMaterial2D& m = _physicsMaterial2Ds[static_cast<size_t>(index)];
    // Chosen every frame: only a change touches the physics world.
    if (index == _materialIndex) return;
    _materialIndex = index;
    if (Engine::Rigidbody2D* body = rb2d.Get()) body->SetSharedMaterial(m);
    for (auto& c : _collider2Ds)
        if (Engine::Collider2D* col = c.Get(); col && col->SharedMaterial() != m) col->SetSharedMaterial(m);
}

void BasePlayer::Move(int move, bool jump, bool grounded) {
    Engine::Rigidbody2D* body = rb2d.Get();
    if (!body || body->BodyType() == Engine::RigidbodyType2D::Static) return;
    Vec2 v = body->Velocity();
    if (move != 0) {
        const float target = static_cast<float>(move) * (grounded ? runSpeed : airSpeed);
        // The target's y equals the current y, so only x is smoothed and falling or rising speed
        // passes through. With move -1 in the air and airSpeed 4, x heads for -4. `velocity` is
        // the spring's state, not the body's speed.
        const Vec3 s = SmoothDamp({v.x, v.y, 0}, {target, v.y, 0}, velocity, m_MovementSmoothing, Engine::Time::DeltaTime());
        v = {s.x, s.y};
    } else {
        v.x = 0;  // releasing stops at once
    }
    body->SetVelocity(v);
    if (jump && grounded) {
        // The airborne material is set now because FixPhysicMaterial has already run for this
        // update with the ground still found.
        FixMaterial(1);
        // Replaces the vertical speed instead of adding to it, so falling or rising beforehand
        // does not change the jump's starting speed.
        body->SetVelocity({v.x, jumpForce});
        _takingOff = true;
    }
}

void BasePlayer::FixedUpdate() {
    _takingOff = false;
    // A sleeping body is not simulated, so a dynamic one is woken at each fixed step.
    if (Engine::Rigidbody2D* body = rb2d.Get(); body && body->IsDynamic() && !body->IsAwake()) body->WakeUp();
}

void BasePlayer::OnObsStopState() {
    if (KeyboardInput* input = keyboardInput.Get()) input->X = 0;
    if (Engine::Rigidbody2D* body = rb2d.Get()) body->SetVelocity({0, 0});
    OnIdleState();
}

void BasePlayer::OnObsRecoverState() {
    // Applied whatever the type was before; Move() ignores a Static body, so steering has no
    // effect until the type changes.
    if (Engine::Rigidbody2D* body = rb2d.Get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

// The order of the tests decides corner contacts: one that satisfies both Top and Left is reported
// as Top. UnKnow means that no test matched.
CollisionDirection BasePlayer::ClassifySide(const Node* other) const {
    const Node* self = GetNode();
    if (ObsUtil::IsColliderTop(self, other)) return CollisionDirection::Top;
    if (ObsUtil::IsColliderLeft(self, other, false)) return CollisionDirection::Left;
    if (ObsUtil::IsColliderRight(self, other, false)) return CollisionDirection::Right;
    if (ObsUtil::IsColliderBottom(self, other)) return CollisionDirection::Bottom;
    return CollisionDirection::UnKnow;
}

void BasePlayer::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!collision.collider) return;
    // Landing on a moving platform or a box makes the character ride it; landing on a road
    // takes it back under the level root.
    Engine::Ref<BasePlayer> self(this);
    if (RidesPlatforms()) ObsUtil::ObsBaseColliderEnter(GetNode(), collision.ownCollider, ObsOn(collision.collider));
    // The reference is empty if the call above destroyed this character, and then no member may be
    // used.
    if (!self) return;
    OnObsControllerColliderEnter(collision, ClassifySide(collision.collider->GetNode()));
}

void BasePlayer::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (collision.collider) OnObsControllerColliderExit(collision);
}

void BasePlayer::OnTriggerEnter2D(Engine::Collider2D& other) { OnObsTriggerEnter2D(other); }
void BasePlayer::OnTriggerExit2D(Engine::Collider2D& other) { OnObsTriggerExit2D(other); }

void BasePlayer::SetCollider2DSize(Vec2 size, Vec2 offset) {
    // Lets a resize work before OnObsAwake has collected the colliders.
    if (_collider2Ds.empty()) CollectColliders();
    for (auto& c : _collider2Ds) {
        if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(c.Get())) {
            box->SetSize(size);
            box->SetOffset(offset);
        } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider2D*>(c.Get())) {
            capsule->SetSize(size);
            capsule->SetOffset(offset);
        }
    }
    Node* touch = _touchNode.Get();
    Engine::BoxCollider2D* box = _zoomCollider2d.Get();
    if (!touch || !box) return;
    const float zoom = _zoomScale != 0 ? _zoomScale : 1.0f;
    // The touch child is scaled by the zoom below, so the side is divided by it first. A 1 x 2
    // collider at zoom 2 gives side 1, which the scale turns back into 2; a result under
    // kMinTouchSize is raised to it.
    const float s = std::max(std::max(size.x, size.y) / zoom, kMinTouchSize);
    box->SetSize({s, s});
    box->SetOffset({0, s / 2.5f});
    touch->SetLocalScale({_zoomScale, _zoomScale, 1});
}

// Clones the node under the same parent, enters the clone with the level root and links it to the
// obstacles this character is connected to. Returns null without a parent, or when the clone or
// its BasePlayer cannot be obtained.
BasePlayer* BasePlayer::CopyPlayer() {
    Node* node = GetNode();
    Node* parent = node->Parent();
    if (!parent) return nullptr;
    Node* copyNode = Engine::Instantiate(*node, parent);
    if (!copyNode) return nullptr;
    for (PlayerFlagBean* flag : copyNode->GetComponentsInChildren<PlayerFlagBean>(true))
        if (flag->GetNode() != copyNode) flag->GetNode()->Destroy();
    const Vec3 p = node->Position();
    copyNode->SetPosition(Vec3{p.x + kCopyOffsetX, p.y, p.z});
    auto* copy = copyNode->GetComponent<BasePlayer>();
    if (!copy) return nullptr;
    if (BaseRescue* root = GetRescueGame()) root->AddPlayer(copy);
    for (auto& ref : _connectObs) {
        // An empty reference yields null, which both casts turn into null, so it is skipped.
        // KeyDoor is tested first, so an obstacle matching both types gets the copy once.
        ObsBase* obs = ref.Get();
        if (auto* door = dynamic_cast<KeyDoor*>(obs))
            door->AddTarget(copy);
        else if (auto* target = dynamic_cast<IPlayerCopyTarget*>(obs))
            target->AddTarget(copy);
    }
    return copy;
}

void BasePlayer::DumpOut(DumpDirection direction) {
    Node* node = GetNode();
    Engine::Tween move;
    switch (direction) {
        case DumpDirection::Right: move = Engine::Tween::MoveX(node, kDumpDistance, kDumpSeconds); break;
        case DumpDirection::Left: move = Engine::Tween::MoveX(node, -kDumpDistance, kDumpSeconds); break;
        case DumpDirection::Top: move = Engine::Tween::MoveY(node, kDumpDistance, kDumpSeconds); break;
        case DumpDirection::Bottom: move = Engine::Tween::MoveY(node, -kDumpDistance, kDumpSeconds); break;
    }
    // The tween may outlast the character, so its callback holds a reference that can turn empty
    // instead of `this`.
    Engine::Ref<BasePlayer> self(this);
    move.OnComplete([self] {
        if (BasePlayer* me = self.Get()) me->OnPlayerDump();
    });
}

// Destroying the node is enough here: OnObsDestroy clears the level root's pointers to this
// character.
void BasePlayer::OnPlayerDump() { GetNode()->Destroy(); }

}  // namespace Torvane::Game
