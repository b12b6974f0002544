/*
 * Hands out finger ids, scanning upward from 0 when the preferred one is taken.
 */
#include "engine/input/FingerIdPool.h"

namespace Torvane::Engine {

int FingerIdPool::Acquire(int preferred) {
    int id = preferred;
    if (used_.count(id)) {
        id = 0;
        while (used_.count(id)) ++id;
    }
    used_.insert(id);
    return id;
}

}  // namespace Torvane::Engine
