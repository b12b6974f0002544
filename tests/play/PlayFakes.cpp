/*
 * Turns actor requests into game-time behaviour and plain records. Clip ends and walks are
 * scheduled on the component, so they advance as a test steps frames. RegisterPlayFakes must run
 * before a scene or prefab asks for one of these types by name.
 */
#include "tests/play/PlayFakes.h"

#include <memory>

#include "engine/core/Time.h"
#include "tests/play/RecordingRescue.h"

namespace Torvane::Test {

void FakeMainUi::OnGameOver(bool success, const std::string& obsName) {
    ++gameOvers;
    lastSuccess = success;
    lastObs = obsName;
    gameOverTime = Engine::Time::TimeSinceStart();
    calls.push_back("OnGameOver");
}

void FakeCat::PlayAnimation(const std::string& name, bool loop, HomeUI::OnCallback cb) {
    clips.push_back(name);
    if (!loop && cb) WaitCallback(clipLength, cb);
}

void FakeCat::MovePosition(float posX, float time, HomeUI::OnCallback cb) {
    const float from = GetNode()->Position().x;
    // Held by shared pointer because the callable may be copied, and each copy must add to the
    // same elapsed time.
    auto elapsed = std::make_shared<float>(0.0f);
    RunEveryFrame([this, from, posX, time, elapsed, cb](float dt) {
        *elapsed += dt;
        float t = time > 0 ? std::min(*elapsed / time, 1.0f) : 1.0f;
        Engine::Vec3 p = GetNode()->Position();
        p.x = from + (posX - from) * t;
        GetNode()->SetPosition(p);
        if (t < 1) return true;
        // Stamped before the callback runs, so a callback that reads it sees the end of this walk.
        walkEndTime = Engine::Time::TimeSinceStart();
        if (cb) cb();
        return false;
    });
}

void FakeUfo::PlayAnimation(bool) { ++plays; }

void RegisterPlayFakes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<FakeCat>("FakeCat");
    r.Register<CountingObs>("CountingObs");
    r.Register<FakeUfo>("FakeUfo");
    r.Register<RecordingRescue>("RecordingRescue");
}

}  // namespace Torvane::Test
