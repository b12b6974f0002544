/*
 * Reads a load's outcome from its shared AssetOperation, and on Release returns its holds to the
 * cache if that still exists.
 */
#include "engine/assets/AssetHandle.h"

namespace Torvane::Engine {

bool AssetHandle::IsValid() const { return op_ && op_->status != AssetOperation::Status::Released && !cache_.expired(); }

bool AssetHandle::IsDone() const {
    return op_ && (op_->status == AssetOperation::Status::Succeeded || op_->status == AssetOperation::Status::Failed);
}

bool AssetHandle::Succeeded() const { return op_ && op_->status == AssetOperation::Status::Succeeded; }

std::exception_ptr AssetHandle::Error() const { return op_ ? op_->error : nullptr; }

void AssetHandle::Release() {
    if (!op_ || op_->status == AssetOperation::Status::Released) return;
    // Taken before the status is overwritten: only a succeeded load was counted in the cache, so
    // only that one may count down.
    bool held = op_->status == AssetOperation::Status::Succeeded;
    op_->status = AssetOperation::Status::Released;
    if (auto cache = cache_.lock(); cache && held) cache->Drop(op_->held);
    op_->held.clear();
}

}  // namespace Torvane::Engine
