#pragma once
// Forwards every uncaught error (log kind "exception") to the native side as a crash report,
// while enabled. Other kinds, the game's own error lines included, are ignored, so the desktop
// fallback of the report (an error line) never loops back.
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace Torvane::Manager {

class HandleLogManager : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // "logString: " + message + "  , stackTrace:" + stack trace.
    static std::string FormatReport(const Engine::LogMessage& message);

private:
    Engine::Log::ReceiverId receiver_ = 0;
};

}  // namespace Torvane::Manager
