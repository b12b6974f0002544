/*
 * Prints each message to stderr, if enabled, then passes it to the registered receivers on the
 * main thread. Write queues a message from another thread in pending; DeliverPending, run by the
 * main thread's next Write or called directly, empties that queue through Tell. One LogState holds
 * what the threads share: its mutex guards the receivers and the queue and is not held while a
 * receiver runs, since a receiver may log and so lock it again.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Torvane::Engine {

namespace {
struct Entry {
    Log::ReceiverId id;
    Log::Receiver receiver;
};
struct LogState {
    std::mutex mutex;  // receivers, nextId, pending, mainThread
    std::vector<Entry> receivers;
    Log::ReceiverId nextId = 1;
    std::vector<LogMessage> pending;
    std::thread::id mainThread;
    std::atomic<bool> stderrEnabled{true};
    std::mutex stderrMutex;
};
thread_local int tDepth = 0;

bool OnMainThread(LogState& s) {
    std::lock_guard lock(s.mutex);
    // With no main thread set, the first thread to ask takes the role, so a loader that logs
    // before SetMainThread would hold it until that call.
    if (s.mainThread == std::thread::id()) s.mainThread = std::this_thread::get_id();
    return s.mainThread == std::this_thread::get_id();
}

void Tell(LogState& s, const LogMessage& message) {
    // A receiver may log (a crash reporter writes its own line); a chain of them that keeps
    // logging would recurse without end, so deep lines reach stderr only.
    if (tDepth >= 4) return;
    // Counted per thread. For a receiver that logs on every message, the calls at depths 0 to 3
    // reach it and the fifth returns above.
    ++tDepth;
    // Copy so a receiver that adds or removes receivers does not disturb the walk.
    std::vector<Entry> receivers;
    {
        std::lock_guard lock(s.mutex);
        receivers = s.receivers;
    }
    // A receiver removed during this walk is still in the copy, so it may be called once more for
    // this message.
    for (const Entry& e : receivers) {
        try {
            e.receiver(message);
        } catch (...) {
            // A broken receiver must not take the log down with it.
        }
    }
    --tDepth;
}
LogState& State() {
    // Built on first use, so static initialisers in other files can log.
    static LogState state;
    return state;
}
}  // namespace

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "info";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Exception: return "exception";
    }
    return "?";
}

void Log::Info(const std::string& text) { Write({LogKind::Info, text, {}}); }
void Log::Warning(const std::string& text) { Write({LogKind::Warning, text, {}}); }
void Log::Error(const std::string& text) { Write({LogKind::Error, text, {}}); }
void Log::Exception(const std::string& text, const std::string& stackTrace) {
    Write({LogKind::Exception, text, stackTrace});
}

void Log::Write(const LogMessage& message) {
    LogState& s = State();
    if (s.stderrEnabled) {
        std::lock_guard lock(s.stderrMutex);
        std::fprintf(stderr, "[%s] %s\n", LogKindName(message.kind), message.text.c_str());
        if (!message.stackTrace.empty()) std::fprintf(stderr, "%s\n", message.stackTrace.c_str());
    }
    if (!OnMainThread(s)) {
        std::lock_guard lock(s.mutex);
        s.pending.push_back(message);
        return;
    }
    // Earlier messages from other threads go first, so receivers get them before this one.
    DeliverPending();
    Tell(s, message);
}

void Log::SetMainThread() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

void Log::DeliverPending() {
    LogState& s = State();
    std::vector<LogMessage> pending;
    {
        std::lock_guard lock(s.mutex);
        if (s.pending.empty() || s.mainThread != std::this_thread::get_id()) return;
        pending.swap(s.pending);
    }
    for (const LogMessage& m : pending) Tell(s, m);
}

Log::ReceiverId Log::AddReceiver(Receiver receiver) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.receivers.push_back({s.nextId, std::move(receiver)});
    return s.nextId++;
}

void Log::RemoveReceiver(ReceiverId id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto& r = s.receivers;
    r.erase(std::remove_if(r.begin(), r.end(), [id](const Entry& e) { return e.id == id; }), r.end());
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
bool Log::StderrEnabled() { return State().stderrEnabled; }

}  // namespace Torvane::Engine
