/*
 * Draws floats and integers from one shared generator, so every draw shifts the later ones.
 */
#include "engine/core/Random.h"

namespace Torvane::Engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::uniform_real_distribution<float> d(min, max);
    return d(Engine());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Both ends are inclusive here, so Range(0, 3) gives 0 to 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

}  // namespace Torvane::Engine
