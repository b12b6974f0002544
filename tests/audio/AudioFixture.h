#pragma once
// An engine with the audio service on the silent dummy device, stepped by exact 1/120 s frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

namespace Torvane::Testing {

class AudioFixture {
public:
    static constexpr double kFrame = 1.0 / 120.0;

    AudioFixture() { audio = Engine::AudioService::Install(engine, true); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // A clip of `seconds` of a steady tone.
    static Engine::AudioClipPtr Tone(double seconds, const char* key = "tone") {
        std::vector<int16_t> s(static_cast<size_t>(seconds * Engine::AudioClip::kSampleRate));
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 8000 : -8000;
        return std::make_shared<Engine::AudioClip>(key, std::move(s));
    }

    Engine::Engine engine;
    Engine::AudioService* audio = nullptr;
};

}  // namespace Torvane::Testing
