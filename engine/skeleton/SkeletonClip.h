#pragma once
// One clip of a skeleton in its runtime form: keyframe lists per bone and per slot, by index.
// Sampling a list before its first key gives the first key's value, after its last the last's;
// an attachment list changes nothing before its first key.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Torvane::Engine {

template <class T>
struct SkeletonKey {
    float time = 0;  // seconds from the clip's start
    T value{};
    bool stepped = false;      // hold until the next key
    Ease ease = Ease::Linear;  // curve towards the next key
};

struct SkeletonBoneTimeline {
    int bone = -1;
    std::vector<SkeletonKey<float>> rotate;    // degrees added to the setup rotation
    std::vector<SkeletonKey<Vec2>> translate;  // offset added to the setup position
    std::vector<SkeletonKey<Vec2>> scale;      // factors on the setup scale
};

struct SkeletonSlotTimeline {
    int slot = -1;
    std::vector<SkeletonKey<Color>> color;
    std::vector<SkeletonKey<int>> attachment;  // attachment index, -1: hidden; always stepped
};

struct SkeletonClip {
    std::string name;
    float duration = 0;  // seconds
    std::vector<SkeletonBoneTimeline> bones;
    std::vector<SkeletonSlotTimeline> slots;
};

// The value of a key list at `time`; `fallback` when the list is empty.
template <class T>
T SampleKeys(const std::vector<SkeletonKey<T>>& keys, float time, const T& fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    // Key lists are short (a handful per clip): a forward scan beats a binary search here.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    const SkeletonKey<T>& k = keys[i];
    if (i + 1 == keys.size() || k.stepped) return k.value;
    const SkeletonKey<T>& next = keys[i + 1];
    const float span = next.time - k.time;
    float u = span > 0 ? (time - k.time) / span : 1.0f;
    if (k.ease != Ease::Linear) u = EaseValue(k.ease, u);
    if constexpr (std::is_same_v<T, float>)
        return k.value + (next.value - k.value) * u;
    else if constexpr (std::is_same_v<T, int>)
        return k.value;
    else
        return T::Lerp(k.value, next.value, u);
}

}  // namespace Torvane::Engine
