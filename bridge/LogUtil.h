#pragma once
// The game's debug log: tagged lines to the engine's log, only while the debug switch is on
// (always on off the phone; the native bridge sets it from the phone's debug flag).
// Line: "-------" + tag + " :  " + values + "  ", each value followed by " , ".
#include <exception>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace Torvane::Util {

class LogUtil {
public:
    static inline bool _isDebug = true;

    template <class... A>
    static void LogError(const std::string& flag, const A&... args) {
        if (_isDebug) Write(true, flag, {ToText(args)...});
    }
    template <class... A>
    static void LogInfo(const std::string& flag, const A&... args) {
        if (_isDebug) Write(false, flag, {ToText(args)...});
    }
    static std::string GetValue(const std::vector<std::string>& args);
    static std::string FormatLine(const std::string& flag, const std::vector<std::string>& args);

    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_base_of_v<std::exception, T>)
            return v.what();
        else if constexpr (std::is_same_v<T, bool>)
            return v ? "True" : "False";
        else if constexpr (std::is_convertible_v<const T&, std::string>)
            return std::string(v);
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(v));
        else {
            std::ostringstream s;
            s << v;
            return s.str();
        }
    }
    static std::string ToText(const std::exception_ptr& e);

private:
    static void Write(bool error, const std::string& flag, const std::vector<std::string>& args);
};

}  // namespace Torvane::Util
