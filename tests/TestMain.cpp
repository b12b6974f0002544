#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Expected errors would bury the results; TORVANE_TEST_LOG=1 shows them.
    if (!std::getenv("TORVANE_TEST_LOG")) Torvane::Engine::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
