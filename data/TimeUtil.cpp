/*
 * Reads the wall clock in whole milliseconds and wraps a component's wait so that an empty
 * callback is harmless.
 */
#include "data/TimeUtil.h"

#include <chrono>

namespace Torvane::Util {

int64_t TimeUtil::RoundToMillis(int64_t ns) {
    int64_t q = ns / 1000000, r = ns % 1000000;
    // Makes the remainder 0..999999 for negative spans: -1500000 becomes q -2, r 500000, a tie
    // that stays at the even -2.
    if (r < 0) {
        r += 1000000;
        --q;
    }
    if (r > 500000 || (r == 500000 && (q & 1))) ++q;
    return q;
}

int64_t TimeUtil::GetCurTimeM() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return RoundToMillis(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

Engine::Component::RoutineId TimeUtil::WaitCallback(Engine::Component& owner, float sec, HomeUI::OnCallback callback) {
    return owner.WaitCallback(sec, [cb = std::move(callback)] {
        if (cb) cb();
    });
}

}  // namespace Torvane::Util
