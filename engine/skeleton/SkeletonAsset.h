#pragma once
// Makes skeleton files an asset type of the store: `store.Load<SkeletonData>("Cat/red.skel", ...)`
// reads and checks the file on the worker thread, and a failure names the key, the file, the
// line and the JSON path. Include this header wherever SkeletonData is loaded through the store.
#include <memory>

#include "engine/assets/AssetKind.h"
#include "engine/skeleton/SkeletonData.h"

namespace Torvane::Engine {

template <>
struct AssetKindOf<SkeletonData> {
    static constexpr AssetKind kind = AssetKind::Record;
};

template <>
inline std::shared_ptr<const void> ReadRecordAsset<SkeletonData>(const Json& j) {
    return SkeletonData::Read(j);
}

}  // namespace Torvane::Engine
