#pragma once
// Chapter ids. Static integers rather than constants, as the catalogue and saved state treat them
// as data that happens to start at these values.
#include <cstdint>

namespace Torvane::Config {

struct ChapterId {
    static inline int32_t PLOT = 0;
    static inline int32_t BRAIN = 1;
};

}  // namespace Torvane::Config
