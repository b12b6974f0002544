#pragma once
// An enumeration stored as an integer may name the values it accepts by specialising
// EnumRange: a stored value outside [kMin, kMax] then fails the load with its path, instead of
// becoming a value no switch over the enumeration expects. Enumerations without a
// specialisation take any integer their underlying type holds.
#include <cstdint>

namespace Torvane::Engine {

template <class T>
struct EnumRange {
    static constexpr bool kChecked = false;
    static constexpr int64_t kMin = 0;
    static constexpr int64_t kMax = 0;
};

// Declares the accepted values of `Type` as `First` to `Last`, its first and last enumerators.
#define TORVANE_ENUM_RANGE(Type, First, Last)                        \
    template <>                                                      \
    struct Torvane::Engine::EnumRange<Type> {                        \
        static constexpr bool kChecked = true;                       \
        static constexpr int64_t kMin = static_cast<int64_t>(First); \
        static constexpr int64_t kMax = static_cast<int64_t>(Last);  \
    }

}  // namespace Torvane::Engine
