#pragma once
// Steps every running top-level tween and sequence once a frame, at the Tweens stage (after
// Update and routines, before LateUpdate), with the frame's delta (scaled, or unscaled for
// tweens that ignore the time scale). Finished and killed tweens are dropped; a tween whose
// target is destroyed (or marked for destruction) is killed without moving it again or calling
// its completion.
//
// A tween made before the Tweens stage takes its first step in the same frame; one made during
// the stage (from a completion callback) takes it in the next frame.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenBase.h"

namespace Torvane::Engine {

class TweenService : public EngineService {
public:
    explicit TweenService(Engine& engine);
    ~TweenService() override;

    // Installs the service on `engine` (once; later calls return the same one).
    static TweenService& Install(Engine& engine);
    // The service of the running engine, installed on first use; null when no engine runs.
    static TweenService* Current();

    void Add(std::shared_ptr<TweenBase> tween);
    void Update(float deltaSeconds, float unscaledDeltaSeconds);

    // Kills the tweens on `target` (top-level ones, and those held by sequences). With
    // `complete`, top-level ones first jump to their end with their callbacks. Returns how many.
    int Kill(const Object* target, bool complete = false);
    void KillAll();
    bool IsTweening(const Object* target) const;
    // Top-level tweens and sequences not yet killed.
    size_t ActiveCount() const;

private:
    Engine& engine_;
    Engine::HookId hook_ = 0;
    bool updating_ = false;
    std::vector<std::shared_ptr<TweenBase>> active_;
    std::vector<std::shared_ptr<TweenBase>> pending_;  // added while updating
};

}  // namespace Torvane::Engine
