#pragma once
// The engine's log: every message has a kind; it goes to stderr, then receivers are told of it
// in the order they were added. Receivers run on the main thread only: a message written on
// another thread (a loader, a writer) reaches stderr at once and the receivers at the main
// thread's next message or frame.
#include <functional>
#include <string>
#include <vector>

namespace Torvane::Engine {

enum class LogKind { Info, Warning, Error, Exception };
const char* LogKindName(LogKind kind);

struct LogMessage {
    LogKind kind;
    std::string text;
    std::string stackTrace;  // empty unless kind is Exception
};

class Log {
public:
    using Receiver = std::function<void(const LogMessage&)>;
    using ReceiverId = int;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::string& text, const std::string& stackTrace);
    static void Write(const LogMessage& message);

    static ReceiverId AddReceiver(Receiver receiver);
    static void RemoveReceiver(ReceiverId id);

    // The thread receivers run on: the one that makes the engine (else the first to log).
    static void SetMainThread();
    // Tells the receivers of messages written on other threads. The engine calls it each frame.
    static void DeliverPending();

    // Tests silence stderr to keep their output readable; receivers are still told.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

}  // namespace Torvane::Engine
