/*
 * Builds the text of the debug log's lines and hands them to the engine's log as error or info;
 * the debug switch is tested before Write, in the header's templates.
 */
#include "bridge/LogUtil.h"

#include "engine/log/Log.h"

namespace Torvane::Util {

std::string LogUtil::GetValue(const std::vector<std::string>& args) {
    std::string out;
    for (auto& a : args) out += a + " , ";
    return out;
}

std::string LogUtil::FormatLine(const std::string& flag, const std::vector<std::string>& args) {
    // Tag "T" with values 1 and 2 gives "-------T :  1 , 2 ," and three trailing spaces.
    return "-------" + flag + " :  " + GetValue(args) + "  ";
}

std::string LogUtil::ToText(const std::exception_ptr& e) {
    if (!e) return "null";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogUtil::Write(bool error, const std::string& flag, const std::vector<std::string>& args) {
    std::string line = FormatLine(flag, args);
    if (error)
        Engine::Log::Error(line);
    else
        Engine::Log::Info(line);
}

}  // namespace Torvane::Util
