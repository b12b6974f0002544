/*
 * Keeps running tweens in one list and moves their clocks through a hook on the Tweens stage.
 * Update steps the top-level ones, then sweeps out killed and parented entries; tweens added
 * meanwhile wait in a second list that joins after the sweep. The kill calls only mark tweens,
 * leaving removal to the next sweep.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Torvane::Engine {

TweenService::TweenService(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(Stage::Tweens, [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

TweenService::~TweenService() { engine_.RemoveStageHook(hook_); }

TweenService& TweenService::Install(Engine& engine) {
    if (auto* s = engine.Service<TweenService>()) return *s;
    return *engine.SetService(std::make_unique<TweenService>(engine));
}

TweenService* TweenService::Current() {
    Engine* e = Engine::Current();
    return e ? &Install(*e) : nullptr;
}

void TweenService::Add(std::shared_ptr<TweenBase> tween) {
    if (!tween) return;
    (updating_ ? pending_ : active_).push_back(std::move(tween));
}

void TweenService::Update(float dt, float unscaledDt) {
    updating_ = true;
    // Index loop: callbacks may add tweens (they go to pending_) but never reallocate active_.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenBase* t = active_[i].get();
        // A parented tween gets its time from its parent, so stepping it here too would move it
        // twice.
        if (t->IsKilled() || t->Parent()) continue;
        if (!t->TargetAlive()) {
            t->Kill();
            continue;
        }
        if (!t->playing) continue;
        // Goto clamps to the full length: at 0.48 of 0.5 s, a 0.05 s delta lands on 0.5 and fires
        // completion, and the kill below lets this same pass drop the tween.
        t->Goto(t->Position() + (t->ignoreTimeScale ? unscaledDt : dt));
        if (t->IsComplete()) t->Kill();
    }
    updating_ = false;
    std::erase_if(active_, [](const std::shared_ptr<TweenBase>& t) { return t->IsKilled() || t->Parent(); });
    if (!pending_.empty()) {
        for (auto& t : pending_) active_.push_back(std::move(t));
        pending_.clear();
    }
}

int TweenService::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (auto* list : {&active_, &pending_}) {
        // Completing runs callbacks, which may add tweens: walk by index over a stable size.
        for (size_t i = 0, size = list->size(); i < size; ++i) {
            // Outside Update, a callback's Add can reallocate this very list, so hold a shared
            // copy rather than a reference into it.
            std::shared_ptr<TweenBase> t = (*list)[i];
            if (t->IsKilled() || t->Parent()) continue;
            // Entries with another target still go to KillTarget, since a sequence may hold tweens
            // on this one.
            if (complete && t->Target() == target) {
                t->Complete();
                t->Kill();
                ++n;
                continue;
            }
            n += t->KillTarget(target);
        }
    }
    return n;
}

void TweenService::KillAll() {
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list) t->Kill();
}

bool TweenService::IsTweening(const Object* target) const {
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list)
            if (!t->Parent() && t->TweensTarget(target)) return true;
    return false;
}

size_t TweenService::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&active_, &pending_})
        for (auto& t : *list)
            if (!t->IsKilled() && !t->Parent()) ++n;
    return n;
}

}  // namespace Torvane::Engine
