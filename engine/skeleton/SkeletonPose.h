#pragma once
// One pose of a skeleton: each bone's local values and world matrix, each slot's colour and
// attachment, and from them the attachments to draw. A player owns one; tools and benchmarks
// may use one directly:
//
//     pose.SetToSetup();  pose.Apply(*clip, t);  pose.UpdateWorld(node->WorldMatrix());
//
// World matrices include the root transform given to UpdateWorld (the owning node's), so
// everything here is in world units.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ShapeDef.h"
#include "engine/skeleton/SkeletonData.h"

namespace Torvane::Engine {

// An attachment as posed: draw its shapes with `world` (attachment space -> world) tinted by
// `color` (the slot's colour; multiply each shape's colours by it).
struct PosedAttachment {
    const ShapeSet* shapes = nullptr;
    Affine2 world;
    Color color;
    int slot = -1;
    int attachment = -1;
};

// An axis-aligned box in world units; empty when nothing is drawn.
struct PoseBounds {
    Vec2 min{0, 0}, max{0, 0};
    bool empty = true;
    Vec2 Size() const { return empty ? Vec2{} : max - min; }
    Vec2 Center() const { return empty ? Vec2{} : (min + max) * 0.5f; }
    void Add(Vec2 p);
};

class SkeletonPose {
public:
    struct BoneState {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine2 world;
    };
    struct SlotState {
        Color color;
        int attachment = -1;  // before the skin: the attachment asked for
    };

    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    // Null: the default skin.
    void SetSkin(const SkeletonData::Skin* skin) { skin_ = skin; }
    const SkeletonData::Skin* Skin() const { return skin_; }

    void SetToSetup();
    // Applies `clip` at `time` seconds (clamped to the clip) over the current values.
    void Apply(const SkeletonClip& clip, float time);
    // Computes bone world matrices under `root` and the posed attachments in draw order.
    void UpdateWorld(const Affine2& root);

    const std::vector<BoneState>& Bones() const { return bones_; }
    const std::vector<SlotState>& Slots() const { return slots_; }
    const std::vector<PosedAttachment>& Attachments() const { return posed_; }
    // The box around every drawn shape, outlines and strokes included.
    PoseBounds Bounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::vector<BoneState> bones_;
    std::vector<SlotState> slots_;
    std::vector<PosedAttachment> posed_;
};

}  // namespace Torvane::Engine
