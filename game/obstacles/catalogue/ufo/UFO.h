#pragma once
// A flying saucer that carries a character on a fixed joint. It can fetch its target and fly off
// with it (Out), bring a target it holds from the start in and drop it (In), or fly a path of
// points (Move). A flight starts from a level event (PlayAnimation(false)), from a switch bound
// to it (OnBindStateChange: a flight that hides the player's controls until it ends), or again
// after a pause, from where the UFO stopped and, on a path, from the point it was flying to.
//
// A held character takes no steering and cannot be chosen; it draws on the UFO's layer in front
// of the level, and goes back to the "Player" layer with its own control state when dropped.
// A dropped character stays solid and lands where it was let go.
//
// Clips of the skeleton: "1" the approach, "2" the grab (the beam reaches down), "3" the start
// of a flight with a load or along a path; "idle" (looped) whenever no other clip plays.
//
// Units: world units; `speed` in seconds per world unit of the larger of the x and y distances.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/ufo/UFOTypes.h"
#include "game/play/ILevelActors.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

class UFO : public ObsBindBase, public IUfoAction {
public:
    // --- Template settings ---
    Engine::Ref<Engine::FixedJoint2D> _fixedJoint2D;  // on the UFO's own (kinematic) body
    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    Engine::Ref<Engine::SpriteRenderer> _beam;          // the light under the saucer, shown while it holds
    Engine::Ref<Engine::AudioSource> _audioSource;      // the hum while it flies
    Engine::Ref<Engine::AudioSource> _beamAudioSource;  // the beam's sounds
    std::string bc_fly;                                 // clip key, looped during a flight
    std::string bc_grab;                                // clip key, the beam taking a character up
    std::string bc_drop;                                // clip key, the beam letting go
    UFOEventType _ufoEventType = UFOEventType::Out;
    Engine::Vec2 endPos{};  // where a flight ends, from the starting local position
    Engine::Vec2 _inPos{};  // where an In flight drops its target, from the starting local position
    float speed = 0.3f;
    Engine::Ref<BasePlayer> _target;
    std::vector<UFOMovePos> _moves;

    // --- Runtime ---
    Engine::Vec3 recordEndPos{}, recordInPos{};
    bool _isAnimation = false;
    HomeUI::OnCallback _callback;
    Engine::Ref<Engine::Collider2D> _targetCollider2D;  // the target's last solid collider
    bool _fixControl = false;
    int _moveIndex = 0;
    bool _playControlState = true;  // the target's isControl before the grab
    bool _isHolding = false;

    static constexpr int kHeldSortOrder = 91;
    static constexpr float kAnchorGap = 0.1f;  // between the top of a held target and the joint
    static constexpr float kWait = 0.3f;       // seconds between a grab or a drop and flying off

    // --- Interface ---
    void SetOnCallback(HomeUI::OnCallback callback) { _callback = std::move(callback); }
    void SetCompleteCallback(HomeUI::OnCallback callback) override { SetOnCallback(std::move(callback)); }
    // Starts a flight of the UFO's kind from where it is; `fixControl` hides the player's
    // controls until it ends. A flight already under way starts again.
    void PlayAnimation(bool fixControl) override;
    // Grabs (true) or lets go of (false) the target.
    void ConnectedBody(bool connect);
    // Flies `list` from `index` on, then `callback`.
    void MovePosition(const std::vector<UFOMovePos>& list, int index, HomeUI::OnCallback callback);
    void ChangeControlState(bool can);
    // Records the end points and takes up the starting hold (In, Move) once the target is built.
    void InitState();
    bool IsHolding() const { return _isHolding; }
    bool IsFlying() const { return _isAnimation; }

    // --- Hooks ---
    std::string GetObsTag() const override { return ObsConstant::UFO; }
    void OnObsAwake() override;
    void OnObsStart() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;
    void OnObsDestroy() override;
    void OnBindStateChange(BindState state) override;

    static void Reflect(Engine::Reflector<UFO>& r) {
        r.Base<ObsBindBase>();
        r.Field("_fixedJoint2D", &UFO::_fixedJoint2D);
        r.Field("_skeletonAnimation", &UFO::_skeletonAnimation);
        r.Field("_beam", &UFO::_beam);
        r.Field("_audioSource", &UFO::_audioSource);
        r.Field("_beamAudioSource", &UFO::_beamAudioSource);
        r.Field("bc_fly", &UFO::bc_fly);
        r.Field("bc_grab", &UFO::bc_grab);
        r.Field("bc_drop", &UFO::bc_drop);
        r.Field("_ufoEventType", &UFO::_ufoEventType);
        r.Field("endPos", &UFO::endPos);
        r.Field("_inPos", &UFO::_inPos);
        r.Field("speed", &UFO::speed);
        r.Field("_target", &UFO::_target);
        r.Field("_moves", &UFO::_moves);
    }

private:
    void FlyOut();
    void FlyIn();
    // Flies over the target, following it if it moved meanwhile, then `arrived`.
    void Approach(int triesLeft, HomeUI::OnCallback arrived);
    // The beam reaches down over the target, which stops where it is.
    void Catch();
    bool IsCatching() const { return _isAnimation && _ufoEventType == UFOEventType::Out && !_isHolding; }
    // A linear move of the local position to `local`, then `then`.
    void FlyTo(Engine::Vec3 local, HomeUI::OnCallback then);
    void Wait(float seconds, HomeUI::OnCallback then);
    void Finish();
    void StopFlight();
    // Clip `name` once, then the looped idle; `then` when it ends.
    void PlayUfoClip(const std::string& name, HomeUI::OnCallback then = {});
    // Where the UFO stands, in its parent's frame, when its joint sits just above the target.
    Engine::Vec3 AboveTarget() const;
    float TargetHeight() const;
    BasePlayer* LiveTarget() const;
    void ShowBeam(bool show);

    bool _initDone = false;
    bool _resumeFlight = false;  // a pause stopped a flight that the resume starts again
};

}  // namespace Torvane::Game
