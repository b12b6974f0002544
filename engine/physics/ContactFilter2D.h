#pragma once
// Which colliders a query considers: trigger colliders or not, and which layers.
#include <cstdint>

namespace Torvane::Engine {

struct ContactFilter2D {
    bool useTriggers = false;   // false: trigger colliders are skipped
    bool useLayerMask = false;  // false: every layer
    uint32_t layerMask = 0xFFFFFFFFu;

    ContactFilter2D& SetLayerMask(uint32_t mask) {
        useLayerMask = true;
        layerMask = mask;
        return *this;
    }
    static ContactFilter2D NoFilter() { return {true, false, 0xFFFFFFFFu}; }
    bool AcceptsLayer(int layer) const {
        return !useLayerMask || (layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0);
    }
};

}  // namespace Torvane::Engine
