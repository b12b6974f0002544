#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Boot.h"
#include "engine/log/Log.h"

namespace {
// Any test may run after any other in one process: each starts from the state a fresh process has.
class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Torvane::App::Boot::ResetProcessState(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    // Expected errors would bury the results; TORVANE_TEST_LOG=1 shows them.
    if (!std::getenv("TORVANE_TEST_LOG")) Torvane::Engine::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
