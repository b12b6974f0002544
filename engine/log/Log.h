#pragma once
// The engine's log: every message has a kind; receivers are told of each message in the order
// they were added, then the message goes to stderr. Messages are sent on the main thread.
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

    // Tests silence stderr to keep their output readable; receivers are still told.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
};

}  // namespace Torvane::Engine
