#pragma once
// Starts skeleton clips with at most one completion callback per owner: starting a new clip for
// an owner drops the callback of its previous one. Owners pass their own identity (HashOf(this))
// and call UnRegisterAll when they are destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Torvane::Engine {
class SkeletonAnimation;
}

namespace Torvane::Util {

class SkeletonUtil {
public:
    using OnCallback = std::function<void()>;

    static int64_t HashOf(const void* owner) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(owner)); }

    // Clears track 0 and sets `name` with the loop flag; `action` runs at every completion of
    // that clip (each loop of a looped one). A clip the skeleton lacks calls `action` at once.
    static void PlayAnimation(int64_t hashCode, Engine::SkeletonAnimation* skeleton, const std::string& name, bool isLoop,
                              OnCallback action = {});
    static void UnRegisterAll(int64_t hashCode);
    // Forgets every owner (the process-wide reset between runs; their skeletons are gone).
    static void Reset() { mUnRegisterEventActions.clear(); }
    // Owners with callbacks still registered (tests).
    static size_t PendingOwners() { return mUnRegisterEventActions.size(); }

private:
    static std::unordered_map<int64_t, std::vector<std::function<void()>>> mUnRegisterEventActions;
};

}  // namespace Torvane::Util
