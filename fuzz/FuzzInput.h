#pragma once
// Shared by the fuzz targets: the input as text, and the one rule every target checks — bad input
// is refused with a LoadError (or dropped with a log line), never a crash, a hang or another
// exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"

namespace Torvane::Fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Log lines would cost most of each run; the fuzzer's own output says what it found.
inline void QuietLog() {
    static const bool quiet = [] {
        Engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace Torvane::Fuzz
