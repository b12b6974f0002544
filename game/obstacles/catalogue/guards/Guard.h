#pragma once
// The guard dog: a character steered by its controller's private input source, drawn by one
// skeleton whose art faces left. It bites a cat that meets it while awake, lies down asleep under
// a calming beam or a loudspeaker, stands still once beaten and dies on spikes, under a rolling
// stone, in a killing beam or when flicked away. A dead dog is a static ghost the cat walks
// through until its controller takes it away.
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/guards/GuardTypes.h"
#include "game/play/ILevelActors.h"
#include "game/player/BasePlayer.h"
#include "game/player/ICatTargets.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Game {

class Guard : public BasePlayer, public ICatGuard, public IGuardRole {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    GuardState _guardState = GuardState::HasAttack;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_guard_attack, bc_guard_die;

    // --- Runtime ---
    OnGuardStateChange _guardStateChange;
    OnGuardDieEnd _onGuardDieEnd;
    bool _isAnimation = false;

    static constexpr float kColliderWidthShare = 0.6f;
    static constexpr float kStoneSpeed = 0.05f;  // a stone slower than this sideways is resting

    void SetOnGuardStateChange(OnGuardStateChange l) { _guardStateChange = std::move(l); }
    void SetOnGuardDieEnd(OnGuardDieEnd l) { _onGuardDieEnd = std::move(l); }
    bool IsAnimationState() const { return _isAnimation; }
    GuardState GetGuardState() const { return _guardState; }
    void FixDirection(Engine::Node* target);
    void GetDown();

    // --- ICatGuard ---
    bool IsBiting() const override { return _guardState == GuardState::HasAttack || _guardState == GuardState::Irritable; }
    void DoAttack(Engine::Node* target, HomeUI::OnCallback callback) override;
    void StopRun() override;
    void GoDie() override;
    // --- IGuardRole ---
    bool GetTriggerRoleState(Bean::RoleState& out) const override;

    // --- Hooks ---
    std::string GetObsTag() const override { return ObsConstant::Guard; }
    void OnObsStart() override;
    void OnObsRecoverState() override;
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;
    void OnSmallSpeakerChange(ISmallSpeaker* smallSpeaker, bool open) override;
    void OnJumpState() override;
    void OnRunState(int direction) override;
    void OnDirectionChange(int direction) override;
    void OnIdleState() override;
    void SetSortLayer(int order) override;
    void SetLayerMask(int layer) override;
    void OnObsControllerColliderEnter(const Engine::Collision2D& collision, CollisionDirection dir) override;
    void OnPlayerDump() override;
    // Its patrol is measured in its controller's space: it never changes parent.
    bool RidesPlatforms() const override { return false; }

    std::string CurrentClip() const;

    static void Reflect(Engine::Reflector<Guard>& r) {
        r.Base<BasePlayer>();
        r.Field("skeletonAnimation", &Guard::skeletonAnimation);
        r.Field("_guardState", &Guard::_guardState);
        r.Field("_audioSource", &Guard::_audioSource);
        r.Field("bc_guard_attack", &Guard::bc_guard_attack);
        r.Field("bc_guard_die", &Guard::bc_guard_die);
    }

private:
    // What is lulling it now: it wakes only once the last calming beam and speaker have stopped.
    std::set<const IShine*> _calmingBeams;
    std::set<const ISmallSpeaker*> _playingSpeakers;
    bool Calmed() const { return !_calmingBeams.empty() || !_playingSpeakers.empty(); }
    void WakeUnlessCalmed();

    bool Asleep() const { return _guardState == GuardState::NoAttack || _guardState == GuardState::Die; }
    void Play(const std::string& clip, bool loop, std::function<void()> onEnd = {});
    void SetState(GuardState state);
};

}  // namespace Torvane::Game
