#pragma once
// Wall-clock milliseconds (for reports that need a real date, never for gameplay timing) and the
// game-time wait that components run.
#include <cstdint>

#include "engine/core/Component.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Util {

class TimeUtil {
public:
    // Milliseconds since 1970-01-01 00:00:00 UTC, rounded to the nearest millisecond (halves to
    // the even neighbour).
    static int64_t GetCurTimeM();
    // Rounds a span in nanoseconds to milliseconds as GetCurTimeM does.
    static int64_t RoundToMillis(int64_t nanoseconds);
    // Waits `sec` seconds of game time on `owner`, then calls `callback` (when given). Ends
    // silently when the owner stops its routines, is disabled or destroyed.
    static Engine::Component::RoutineId WaitCallback(Engine::Component& owner, float sec, HomeUI::OnCallback callback);
};

}  // namespace Torvane::Util
