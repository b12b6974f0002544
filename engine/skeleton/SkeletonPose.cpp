/*
 * Turns shared skeleton data into a list of shapes to draw, in three steps. SetToSetup fills the
 * local bone and slot values, Apply overwrites those a clip has keys for, and UpdateWorld
 * multiplies the locals down the bone tree and rebuilds posed_. Bone and slot indices are the same
 * in the data and in the pose, so both sides are walked together.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace Torvane::Engine {

// The first point replaces the zero corners instead of joining them; otherwise a box around (5, 5)
// alone would stretch back to the origin.
void PoseBounds::Add(Vec2 p) {
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->Bones().size());
    slots_.resize(data_->Slots().size());
    // A slot yields at most one posed attachment, so UpdateWorld never has to grow this vector.
    posed_.reserve(slots_.size());
    SetToSetup();
}

void SkeletonPose::SetToSetup() {
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneState& b = bones_[i];
        b.x = bones[i].x;
        b.y = bones[i].y;
        b.rotation = bones[i].rotation;
        b.scaleX = bones[i].scaleX;
        b.scaleY = bones[i].scaleY;
    }
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        slots_[i].color = slots[i].color;
        slots_[i].attachment = slots[i].attachment;
    }
}

// Bone keys are relative to the setup pose, not to the current values, so repeated calls do not
// accumulate: setup rotation 30 with a key of 15 gives 45 each time. Channels without keys keep
// what an earlier call left. The clip's duration must not be negative, as std::clamp needs ordered
// limits.
void SkeletonPose::Apply(const SkeletonClip& clip, float time) {
    time = std::clamp(time, 0.0f, clip.duration);
    const auto& setup = data_->Bones();
    for (const SkeletonBoneTimeline& t : clip.bones) {
        const auto i = static_cast<size_t>(t.bone);
        BoneState& b = bones_[i];
        const SkeletonData::Bone& s = setup[i];
        if (!t.rotate.empty()) b.rotation = s.rotation + SampleKeys(t.rotate, time, 0.0f);
        if (!t.translate.empty()) {
            Vec2 d = SampleKeys(t.translate, time, Vec2{});
            b.x = s.x + d.x;
            b.y = s.y + d.y;
        }
        // Scale keys multiply where the others add: setup 2 with a key of 1.5 gives 3.
        if (!t.scale.empty()) {
            Vec2 f = SampleKeys(t.scale, time, Vec2{1, 1});
            b.scaleX = s.scaleX * f.x;
            b.scaleY = s.scaleY * f.y;
        }
    }
    for (const SkeletonSlotTimeline& t : clip.slots) {
        SlotState& s = slots_[static_cast<size_t>(t.slot)];
        if (!t.color.empty()) s.color = SampleKeys(t.color, time, s.color);
        // Before the first key the slot keeps its current attachment. With that key at 0.5, going
        // from time 0.6 back to 0.2 leaves the attachment set at 0.6 until SetToSetup runs.
        if (!t.attachment.empty() && time >= t.attachment.front().time)
            s.attachment = SampleKeys(t.attachment, time, s.attachment);
    }
}

void SkeletonPose::UpdateWorld(const Affine2& root) {
    const auto& setup = data_->Bones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        BoneState& b = bones_[i];
        Affine2 local = Affine2::TRS({b.x, b.y}, b.rotation * kDeg2Rad, {b.scaleX, b.scaleY});
        const int p = setup[i].parent;  // parents come first, so theirs is already done
        b.world = (p >= 0 ? bones_[static_cast<size_t>(p)].world : root) * local;
    }
    posed_.clear();
    const auto& slots = data_->Slots();
    const auto& attachments = data_->Attachments();
    for (size_t i = 0; i < slots_.size(); ++i) {
        int a = slots_[i].attachment;
        // The skin's choice stays local, so the slot keeps the attachment asked for and a later
        // skin change resolves from it again.
        if (skin_) a = skin_->Resolve(static_cast<int>(i), a);
        if (a < 0) continue;
        const SkeletonData::Attachment& at = attachments[static_cast<size_t>(a)];
        const Affine2& bone = bones_[static_cast<size_t>(slots[i].bone)].world;
        // Shapes are pointed to, not copied, so an entry must not outlive the skeleton data.
        posed_.push_back({&at.shapes, bone * at.local, slots_[i].color, static_cast<int>(i), a});
    }
}

namespace {

// Adds one shape under `m`, `pad` (attachment units) wider on every side.
void AddShape(PoseBounds& box, const ShapeDef& s, const Affine2& m) {
    // The longer transformed axis sets the pad for both directions: axis scales 2 and 3 with an
    // outline of 4 give a pad of 2 * 3 = 6.
    const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    float pad = s.outlineWidth * 0.5f;
    if (s.kind == ShapeKind::Path) pad = std::max(pad, s.strokeWidth * 0.5f);
    pad *= scale;
    auto addPadded = [&](Vec2 p) {
        box.Add({p.x - pad, p.y - pad});
        box.Add({p.x + pad, p.y + pad});
    };
    switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect: {
            const Affine2 r = m * Affine2::TRS(s.center, s.rotation * kDeg2Rad, {1, 1});
            const Vec2 h = s.size * 0.5f;
            // All four corners are needed because rotation can make any of them the extreme one.
            // Rounded corners are boxed as if square.
            for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) addPadded(r.Apply(c));
            break;
        }
        case ShapeKind::Ellipse: {
            // The image of an ellipse under an affine map: its box half-extents are the lengths
            // of the rows of the combined linear part.
            const Affine2 r = m * Affine2::TRS(s.center, s.rotation * kDeg2Rad, s.size * 0.5f);
            const Vec2 c = r.Translation();
            // Half-sizes 4 and 2 turned by 45 degrees give hypot(2.83, 1.41), about 3.16, on both
            // axes before the pad.
            const float ex = std::hypot(r.a, r.c) + pad, ey = std::hypot(r.b, r.d) + pad;
            box.Add({c.x - ex, c.y - ey});
            box.Add({c.x + ex, c.y + ey});
            break;
        }
        case ShapeKind::Polygon:
        case ShapeKind::Path:
            for (Vec2 p : s.points) addPadded(m.Apply(p));
            break;
    }
}

}  // namespace

// Reads posed_, so it reflects the last UpdateWorld; values changed by Apply since then do not
// show.
PoseBounds SkeletonPose::Bounds() const {
    PoseBounds box;
    for (const PosedAttachment& p : posed_)
        for (const ShapeDef& s : p.shapes->shapes) AddShape(box, s, p.world);
    return box;
}

}  // namespace Torvane::Engine
