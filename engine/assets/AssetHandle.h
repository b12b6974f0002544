#pragma once
// The handle of one load (of one asset or of a set). It tells how the load went and gives the
// assets back with Release. Handles are cheap to copy; all copies share one state. A handle may
// outlive its store: it then reads as released.
#include <exception>
#include <memory>
#include <vector>

#include "engine/assets/AssetCache.h"

namespace Torvane::Engine {

struct AssetOperation {
    enum class Status { Loading, Succeeded, Failed, Released };
    Status status = Status::Loading;
    std::exception_ptr error;         // a LoadError, once failed
    std::vector<AssetCacheKey> held;  // cache entries this load holds once it succeeded
};

class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::shared_ptr<AssetOperation> op, std::weak_ptr<AssetCache> cache)
        : op_(std::move(op)), cache_(std::move(cache)) {}

    // Issued by a live store and not released.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;
    // The failure (a LoadError) once the load failed, else null.
    std::exception_ptr Error() const;

    // Lets go of the load's assets: the store drops those that no other load holds (live copies
    // made with Instantiate are independent and stay). A load still running completes without
    // calling its callbacks. Releasing twice, or an empty handle, does nothing.
    void Release();

    bool operator==(const AssetHandle& o) const { return op_ == o.op_; }

private:
    std::shared_ptr<AssetOperation> op_;
    std::weak_ptr<AssetCache> cache_;
};

}  // namespace Torvane::Engine
