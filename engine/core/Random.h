#pragma once
// The engine's uniform random source. Seedable, so tests and replays are repeatable.
#include <cstdint>
#include <random>

namespace Torvane::Engine {

class Random {
public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    // A float in [min, max].
    static float Range(float min, float max);
    // An integer in [min, max) as the game's engine convention has it; min when the range is empty.
    static int Range(int min, int max);
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937& Engine();
};

}  // namespace Torvane::Engine
