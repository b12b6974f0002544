#pragma once
// The base of every character that walks under physics in a level (the cat, the guard dog, the
// piranha). Each frame it reads its input source, probes the ground with two short rays, picks
// the grip or the slide material, runs or jumps by setting the body's velocity, stands itself
// upright, and reports its motion to the level root, which feeds the position triggers.
// Collisions reach subclasses with the side of the character they touched.
//
// Optional touch abilities on the character itself (a "Touch" child with a trigger box):
// a long press duplicates it once, a flick throws it off the screen, a pinch scales it.
//
// Units: speeds in world units per second, the smoothing time in seconds. Characters are built
// with their origin at the bottom of their collider: the ground rays start there.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/obstacles/ObsRigidbodyBase.h"
#include "game/obstacles/TouchType.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Engine {
class BoxCollider2D;
class Collider2D;
class Node;
class Rigidbody2D;
struct Collision2D;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class PlayerTouchEvent;

// Values are stored in level templates and keep their numbers.
enum class PlayerControlState : int32_t { Static = 0, Move = 1 };
// `Other` while the character is in a changed form (a transformed cat).
enum class PlayerMode : int32_t { Default = 0, Other = 1 };
// The side of the player on which another body was met.
enum class CollisionDirection : int32_t { UnKnow = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

class BasePlayer : public ObsRigidbodyBase {
public:
    BasePlayer();
    ~BasePlayer() override;

    // --- Template settings ---
    // [0] grip, [1] slide. A slot the template leaves out is empty: choosing it changes nothing.
    std::vector<Engine::PhysicsMaterial2D> _physicsMaterial2Ds;
    float runSpeed = 5;   // on the ground
    float jumpForce = 6;  // upward speed at take-off
    float airSpeed = 3;   // horizontal, in the air
    bool isControl = true;
    bool _isContinuousJump = false;                 // a held jump jumps again at every landing
    bool _isCopy = false;                           // a long press duplicates the character once
    std::vector<Engine::Ref<ObsBase>> _connectObs;  // switches and key doors told of a copy
    bool isDump = false;                            // a flick throws the character off the screen
    DumpDirection _dumpDirection = DumpDirection::Left;
    bool isZoom = false;  // a pinch scales the character
    bool _isZoomLimit = false;
    float _initScale = 1, _maxScale = 1, _minScale = 1;
    float m_MovementSmoothing = 0.02f;  // seconds to reach a new horizontal speed

    // --- Runtime ---
    PlayerControlState _playerControlState = PlayerControlState::Move;
    Engine::Ref<Engine::Rigidbody2D> rb2d;
    Engine::Ref<Engine::Collider2D> bCol2d;  // its width spaces the ground rays
    bool jumpInput = false;                  // a jump was asked for this frame
    Engine::ContactFilter2D filter2D;        // solid colliders on every layer but "Player"
    std::array<Engine::RaycastHit2D, 1> hits{};
    Engine::Vec3 velocity{};  // state of the speed smoothing
    bool _isGrounded = false;
    std::vector<Engine::Ref<Engine::Collider2D>> _collider2Ds;  // the colliders on the own node
    PlayerMode _playerMode = PlayerMode::Default;
    float _zoomScale = 1;
    Engine::Ref<Engine::BoxCollider2D> _zoomCollider2d;  // trigger box of the touch child
    int sortLayer = 10;                                  // last drawing order given
    // Carried on another object's joint (a UFO's): the character takes no input and drives no
    // motion of its own, so the joint alone moves it.
    bool _isHeld = false;

    static constexpr float kGroundRayLength = 0.025f;  // world units below the origin
    static constexpr float kCopyOffsetX = 0.1f;
    static constexpr float kDumpSeconds = 0.6f;
    static constexpr float kDumpDistance = 10;  // absolute world coordinate a flick goes to
    static constexpr float kMinTouchSize = 4;   // touch box side, in the touch child's units

    // --- Input and control ---
    void SetKeyboardInput(KeyboardInput* input) { keyboardInput.Reset(input); }
    KeyboardInput* GetKeyboardInput() const { return keyboardInput.Get(); }
    bool IsControl() const { return isControl; }
    void SetCanControl(bool can) { isControl = can; }
    PlayerMode GetPlayerMode() const { return _playerMode; }
    void SetPlayerMode(PlayerMode mode) { _playerMode = mode; }
    bool isGrounded() const { return _isGrounded; }
    bool IsHeld() const { return _isHeld; }
    void SetHeld(bool held) { _isHeld = held; }
    void ZoomScaleChange(float scale);
    float GetZoomScale() const { return _zoomScale; }

    // Resizes every box and capsule collider on the own node (local units), and the touch box.
    void SetCollider2DSize(Engine::Vec2 size, Engine::Vec2 offset);
    // Instantiates a duplicate 0.1 units to the right, without the current-player marker, and
    // registers it with the level root and with `_connectObs`. Returns the copy.
    BasePlayer* CopyPlayer();
    // The touch child's handler while a touch ability is on (the child's receiver owns it).
    std::shared_ptr<PlayerTouchEvent> GetTouchEvent() const { return _touchEvent; }
    Engine::Node* GetTouchNode() const { return _touchNode.Get(); }
    // Ends the touch abilities: the handler and the touch child go.
    void RemoveTouch();
    // Moves the character off the screen over 0.6 s, then OnPlayerDump (the flick's reaction).
    void DumpOut(DumpDirection direction);

    // --- Hooks for subclasses (all empty unless stated) ---
    virtual void OnJumpState() {}
    // Running input this frame: -1 left, 1 right.
    virtual void OnRunState(int /*direction*/) {}
    // Turn to face -1 (left) or 1 (right).
    virtual void OnDirectionChange(int /*direction*/) {}
    // No input, on the ground, no jump.
    virtual void OnIdleState() {}
    // The current-player marker is handed over; the base parents it and keeps it above the origin.
    virtual void SetPlayerFlag(Engine::Node* flag);
    // Drawing order: 11 for the current player, 10 for the one it leaves.
    virtual void SetSortLayer(int order) { sortLayer = order; }
    // Drawing layer, given as a physics layer number.
    virtual void SetLayerMask(int /*layer*/) {}
    // Show or hide the marker saying the character may leave through the exit door.
    virtual void FixPassFlag(bool /*show*/) {}
    virtual void OnZoomScaleChange(float /*scale*/) {}
    // Back to the default form; false when refused (the base always refuses).
    virtual bool ResetState() { return false; }
    virtual bool IsDefaultState() { return true; }
    // A collider left, or entered, one of the character's trigger areas (or the character left
    // or entered one).
    virtual void OnObsTriggerExit2D(Engine::Collider2D& /*other*/) {}
    virtual void OnObsTriggerEnter2D(Engine::Collider2D& /*other*/) {}
    // A solid contact began, with the side of the character it touched; `collision.collider` is
    // the other collider.
    virtual void OnObsControllerColliderEnter(const Engine::Collision2D& /*collision*/, CollisionDirection /*dir*/) {}
    virtual void OnObsControllerColliderExit(const Engine::Collision2D& /*collision*/) {}
    // The flick's move has ended; the base destroys the character.
    virtual void OnPlayerDump();
    // Whether landing on a moving platform or a box makes it ride along (it becomes the
    // platform's child); characters that keep their place in a parent of their own say no.
    virtual bool RidesPlatforms() const { return true; }

    // --- Level object hooks ---
    void OnObsAwake() override;
    void OnObsDestroy() override;
    void OnObsUpdate() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    // Keeps the body awake (a resting body that sleeps would not notice an area switched on
    // around it), and ends the take-off: frames come faster than physics steps, and until a step
    // has lifted a character that jumped, the ground rays would still find the ground it left.
    void FixedUpdate() override;

    // --- Engine callbacks: the character's own contact handling ---
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    // The side of this character on which `other` lies.
    CollisionDirection ClassifySide(const Engine::Node* other) const;
    // The ground's node under the character, or null.
    Engine::Node* Grounded();

    static void Reflect(Engine::Reflector<BasePlayer>& r) {
        r.Base<ObsRigidbodyBase>();
        r.Field("_physicsMaterial2Ds", &BasePlayer::_physicsMaterial2Ds);
        r.Field("runSpeed", &BasePlayer::runSpeed);
        r.Field("jumpForce", &BasePlayer::jumpForce);
        r.Field("airSpeed", &BasePlayer::airSpeed);
        r.Field("isControl", &BasePlayer::isControl);
        r.Field("_isContinuousJump", &BasePlayer::_isContinuousJump);
        r.Field("_isCopy", &BasePlayer::_isCopy);
        r.Field("_connectObs", &BasePlayer::_connectObs);
        r.Field("isDump", &BasePlayer::isDump);
        r.Field("_dumpDirection", &BasePlayer::_dumpDirection);
        r.Field("isZoom", &BasePlayer::isZoom);
        r.Field("_isZoomLimit", &BasePlayer::_isZoomLimit);
        r.Field("_initScale", &BasePlayer::_initScale);
        r.Field("_maxScale", &BasePlayer::_maxScale);
        r.Field("_minScale", &BasePlayer::_minScale);
        r.Field("m_MovementSmoothing", &BasePlayer::m_MovementSmoothing);
    }

protected:
    // Grip when standing, or walking on a road; slide in the air and walking on anything else.
    void FixPhysicMaterial(int move, Engine::Node* groundedTf);
    void FixMaterial(int index);
    void Move(int move, bool jump, bool grounded);
    void CollectColliders();

    Engine::Ref<KeyboardInput> keyboardInput;
    Engine::Ref<Engine::Node> _playerFlag;

private:
    void BuildTouchChild();

    Engine::Ref<Engine::Node> _touchNode;
    std::shared_ptr<PlayerTouchEvent> _touchEvent;
    int _materialIndex = -1;  // the material last put on, -1 before the first
    bool _takingOff = false;  // jumped, and no physics step has run since
};

}  // namespace Torvane::Game
