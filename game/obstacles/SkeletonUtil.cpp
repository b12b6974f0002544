/*
 * Plays skeleton clips and files, under each owner's key, the action that removes its completion
 * listener. Starting another clip runs the filed actions first, so an owner's old callback cannot
 * fire for the new clip.
 */
#include "game/obstacles/SkeletonUtil.h"

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Util {

std::unordered_map<int64_t, std::vector<std::function<void()>>> SkeletonUtil::mUnRegisterEventActions;

void SkeletonUtil::PlayAnimation(int64_t hashCode, Engine::SkeletonAnimation* skeleton, const std::string& name, bool isLoop,
                                 OnCallback action) {
    bool ok = false;
    if (skeleton) {
        skeleton->ClearTrack();
        ok = skeleton->SetAnimation(name, isLoop);
    }
    // Done ahead of the early returns, so a clip started without a callback also drops the
    // previous one.
    UnRegisterAll(hashCode);
    if (!action) return;
    if (!ok) {
        action();
        return;
    }
    auto id = skeleton->AddCompleteListener([name, action](const Engine::SkeletonCompletion& c) {
        // The listener hears completions of other clips on this skeleton too, hence the name
        // check.
        if (c.clip == name) action();
    });
    Engine::Ref<Engine::SkeletonAnimation> ref(skeleton);
    mUnRegisterEventActions[hashCode].push_back([ref, id] {
        if (Engine::SkeletonAnimation* s = ref.Get()) s->RemoveCompleteListener(id);
    });
}

void SkeletonUtil::UnRegisterAll(int64_t hashCode) {
    auto it = mUnRegisterEventActions.find(hashCode);
    if (it == mUnRegisterEventActions.end()) return;
    // The list is taken out and its entry erased before the actions run, so they never work on a
    // map entry still in use.
    std::vector<std::function<void()>> actions = std::move(it->second);
    mUnRegisterEventActions.erase(it);
    for (auto& a : actions) a();
}

}  // namespace Torvane::Util
