#pragma once
// The handle of the phone's bridge class: a class of static methods on the Android side, reached
// through JNI (docs/android-bridge.md). Off the phone there is none and every call answers the
// desktop's fixed value instead. Tests stand a fake in to follow the phone's path.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Torvane::NativeBridge {

// An argument as the Android method receives it: a Java String or a Java int.
using BridgeArg = std::variant<std::string, int32_t>;
// A result: none (void), boolean, int or String.
using BridgeAnswer = std::variant<std::monostate, bool, int32_t, std::string>;

class INativeBridgeClass {
public:
    virtual ~INativeBridgeClass() = default;
    // Calls the static method `method` with `args` in order and returns its result.
    virtual BridgeAnswer CallStatic(const std::string& method, const std::vector<BridgeArg>& args) = 0;
};

}  // namespace Torvane::NativeBridge
