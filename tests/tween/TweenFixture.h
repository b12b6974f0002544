#pragma once
// An engine with the tween service, stepped in frames of 1/128 s so that times add up exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

namespace TweenTesting {

using namespace Torvane::Engine;

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 128.0;

    TweenFixture() {
        TweenService::Install(engine);
        node = engine.GetScene().CreateNode("mover");
        logId = Log::AddReceiver([this](const LogMessage& m) { log.push_back(m); });
    }
    ~TweenFixture() override { Log::RemoveReceiver(logId); }

    // Runs frames until `seconds` of game time have passed since the fixture began.
    void StepTo(double seconds) {
        while (now + kFrame / 2 < seconds) {
            engine.Frame(kFrame);
            now += kFrame;
        }
    }
    void StepFor(double seconds) { StepTo(now + seconds); }
    float X() const { return node->LocalPosition().x; }
    float Y() const { return node->LocalPosition().y; }
    bool Logged(LogKind kind) const {
        for (auto& m : log)
            if (m.kind == kind) return true;
        return false;
    }

    Engine engine;
    Node* node = nullptr;
    double now = 0;
    std::vector<LogMessage> log;
    Log::ReceiverId logId = 0;
};

}  // namespace TweenTesting
