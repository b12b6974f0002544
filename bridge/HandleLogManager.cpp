/*
 * Forwards exception entries of the engine's log to the native bridge between OnEnable and
 * OnDisable, as one formatted text each.
 */
#include "bridge/HandleLogManager.h"

#include "bridge/NativeBridgeManager.h"

namespace Torvane::Manager {

std::string HandleLogManager::FormatReport(const Engine::LogMessage& m) {
    return "logString: " + m.text + "  , stackTrace:" + m.stackTrace;
}

void HandleLogManager::OnEnable() {
    // A second receiver would report each exception twice.
    if (receiver_) return;
    receiver_ = Engine::Log::AddReceiver([](const Engine::LogMessage& m) {
        if (m.kind == Engine::LogKind::Exception) NativeBridge::NativeBridgeManager::SendLogException(FormatReport(m));
    });
}

void HandleLogManager::OnDisable() {
    if (!receiver_) return;
    Engine::Log::RemoveReceiver(receiver_);
    receiver_ = 0;
}

}  // namespace Torvane::Manager
