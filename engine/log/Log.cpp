#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Torvane::Engine {

namespace {
struct Entry {
    Log::ReceiverId id;
    Log::Receiver receiver;
};
struct LogState {
    std::vector<Entry> receivers;
    Log::ReceiverId nextId = 1;
    bool stderrEnabled = true;
    int depth = 0;
    std::mutex stderrMutex;
};
LogState& State() {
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
    // A receiver may log (a crash reporter writes its own line); a chain of them that keeps
    // logging would recurse without end, so deep lines reach stderr only.
    if (s.depth >= 4) return;
    ++s.depth;
    // Copy so a receiver that removes itself does not disturb the walk.
    std::vector<Entry> receivers = s.receivers;
    for (const Entry& e : receivers) {
        try {
            e.receiver(message);
        } catch (...) {
            // A broken receiver must not take the log down with it.
        }
    }
    --s.depth;
}

Log::ReceiverId Log::AddReceiver(Receiver receiver) {
    LogState& s = State();
    s.receivers.push_back({s.nextId, std::move(receiver)});
    return s.nextId++;
}

void Log::RemoveReceiver(ReceiverId id) {
    auto& r = State().receivers;
    r.erase(std::remove_if(r.begin(), r.end(), [id](const Entry& e) { return e.id == id; }), r.end());
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
bool Log::StderrEnabled() { return State().stderrEnabled; }

}  // namespace Torvane::Engine
