/*
 * Checks that log receivers hear each message in the order they were added and on the main thread,
 * so a message from a worker waits for the engine's next frame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

using namespace Torvane::Engine;

namespace {

TEST(LogTest, ReceiversAreToldInOrderAndOnTheMainThreadOnly) {
    Engine engine;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    bool offMain = false;
    Log::ReceiverId a = Log::AddReceiver([&](const LogMessage& m) {
        seen.push_back(std::string("a:") + LogKindName(m.kind) + ":" + m.text);
        offMain = offMain || std::this_thread::get_id() != mainThread;
    });
    Log::ReceiverId b = Log::AddReceiver([&](const LogMessage& m) { seen.push_back("b:" + m.text); });
    Log::Warning("one");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:warning:one", "b:one"}));

    std::thread worker([] { Log::Error("from a worker"); });
    worker.join();
    EXPECT_EQ(seen.size(), 2u) << "not told on the worker";
    // This frame delivers the worker's message to both receivers on the main thread. It has to
    // come before b is removed, or "b:from a worker" would be absent below.
    engine.Frame(1.0 / 120);
    Log::RemoveReceiver(b);
    Log::Info("two");
    Log::RemoveReceiver(a);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:warning:one", "b:one", "a:error:from a worker", "b:from a worker",
                                              "a:info:two"}));
    EXPECT_FALSE(offMain);
}

}  // namespace
