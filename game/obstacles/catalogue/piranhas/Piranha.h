#pragma once
// The piranha: a fish steered by its controller's private input source, drawn by one skeleton
// whose art faces left. It bites any cat that touches it, whatever the cat's form, and cannot be
// killed; a can it may eat that reaches it is eaten, and the fed fish swims off for good.
#include <string>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/piranhas/PiranhaTypes.h"
#include "game/player/BasePlayer.h"
#include "game/player/ICatTargets.h"

namespace Torvane::Game {

class Piranha : public BasePlayer, public ICatPiranha {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    PiranhaState _piranhaState = PiranhaState::Move;

    // --- Runtime ---
    bool _isAnimation = false;  // a bite runs
    OnPiranhaStateChange _piranhaStateChange;

    void SetOnStateChange(OnPiranhaStateChange l) { _piranhaStateChange = std::move(l); }
    bool IsAnimationState() const { return _isAnimation; }
    PiranhaState GetState() const { return _piranhaState; }
    void FixDirection(Engine::Node* target);
    // Fed: swims off in "run", free of its body's constraints, and tells the controller.
    void OnOut();
    void UpColliderSize() {}

    // --- ICatPiranha ---
    bool IsBiting() const override { return _piranhaState != PiranhaState::Die; }
    void DoAttack(Engine::Node* target, HomeUI::OnCallback callback) override;

    // --- Hooks ---
    std::string GetObsTag() const override { return ObsConstant::Piranha; }
    void OnObsStart() override;
    void OnJumpState() override {}
    void OnRunState(int direction) override;
    void OnDirectionChange(int direction) override;
    void OnIdleState() override {}
    void OnObsTriggerEnter2D(Engine::Collider2D& other) override;
    // It swims in its controller's space: it never rides what it touches.
    bool RidesPlatforms() const override { return false; }

    std::string CurrentClip() const;

    static void Reflect(Engine::Reflector<Piranha>& r) {
        r.Base<BasePlayer>();
        r.Field("skeletonAnimation", &Piranha::skeletonAnimation);
        r.Field("_piranhaState", &Piranha::_piranhaState);
    }

private:
    void Play(const std::string& clip, bool loop, std::function<void()> onEnd = {});
    bool Turnable() const { return _piranhaState != PiranhaState::Die && _piranhaState != PiranhaState::Static; }
};

}  // namespace Torvane::Game
