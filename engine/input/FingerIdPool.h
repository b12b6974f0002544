#pragma once
// Small finger ids for the fingers of every source (mouse, emulated second finger, touch screen),
// so no two fingers down at once share an id and ids stay as small as on a phone.
#include <set>

namespace Torvane::Engine {

class FingerIdPool {
public:
    // `preferred` when it is free, otherwise the lowest free id.
    int Acquire(int preferred = 0);
    void Release(int id) { used_.erase(id); }
    bool InUse(int id) const { return used_.count(id) != 0; }
    void Clear() { used_.clear(); }

private:
    std::set<int> used_;
};

}  // namespace Torvane::Engine
