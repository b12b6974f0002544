/*
 * Serialises bridge calls as JSON lines into one process-wide file that Open and Close swap, with
 * Write doing nothing while no file is open.
 */
#include "bridge/BridgeCallLog.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace Torvane::NativeBridge {

bool BridgeCallLog::Open(const std::string& path, std::string& error) {
    // Ends any earlier log first, so reopening leaks no handle and a failed open leaves logging
    // off.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the bridge log '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

void BridgeCallLog::Close() {
    // fclose must not receive null, and clearing the pointer makes a second Close do nothing.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void BridgeCallLog::Write(const std::string& name, const std::vector<BridgeArg>& args, const BridgeAnswer& result) {
    if (!file_) return;
    nlohmann::json line;
    line["frame"] = Engine::Time::FrameCount();
    line["name"] = name;
    nlohmann::json a = nlohmann::json::array();
    for (const BridgeArg& arg : args) std::visit([&a](const auto& v) { a.push_back(v); }, arg);
    line["args"] = std::move(a);
    std::visit(
        [&line](const auto& v) {
            // An answer holding std::monostate adds no "result" key, while a plain false is still
            // written.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) line["result"] = v;
        },
        result);
    // Messages from outside may hold any bytes; the log line must stay one valid JSON line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

}  // namespace Torvane::NativeBridge
