/*
 * Plays one clip at a time on a skeleton, reports when it ends, and builds the pose when someone
 * asks for it. Update moves the track time on and tells the listeners about each end passed.
 * Changes of clip, time, skin or data only mark the pose dirty; EnsurePose rebuilds it for Bounds
 * and PosedAttachments. A generation number, raised whenever the track is replaced or cleared,
 * lets a running report notice that a listener switched clips.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonCatalog.h"

namespace Torvane::Engine {

namespace {
// A frame may pass at most this many ends of a very short looped clip; the rest are not reported.
constexpr int kMaxReportsPerStep = 16;
// CurrentClip returns a reference, so the "no clip" answer needs an object that outlives the call.
const std::string kNoClip;
}  // namespace

void SkeletonAnimation::Reflect(Reflector<SkeletonAnimation>& r) {
    r.Field("skeleton", &SkeletonAnimation::skeletonKey_);
    r.Field("animation", &SkeletonAnimation::animation_);
    r.Field("loop", &SkeletonAnimation::loopSetting_);
    r.Field("skin", &SkeletonAnimation::skin_);
    r.Field("timeScale", &SkeletonAnimation::timeScale_);
}

void SkeletonAnimation::Awake() {
    if (data_ || skeletonKey_.empty()) {
        // Data set before Awake did not start its clip, so it is started here unless one is
        // already playing.
        if (data_ && !animation_.empty() && !clip_) SetAnimation(animation_, loopSetting_);
        return;
    }
    SkeletonCatalog* catalog = SkeletonCatalog::Current();
    auto data = catalog ? catalog->Find(skeletonKey_) : nullptr;
    if (!data) {
        Log::Error("SkeletonAnimation on '" + (GetNode() ? GetNode()->Path() : std::string("?")) + "': no skeleton '" +
                   skeletonKey_ + "'; nothing is drawn");
        return;
    }
    SetData(std::move(data));
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    clip_ = nullptr;
    trackTime_ = 0;
    loopsDone_ = 0;
    ++trackGeneration_;
    poseDirty_ = true;
    // pose_ exists exactly when data_ does; SetSkin relies on this and checks only data_.
    pose_ = data_ ? std::make_unique<SkeletonPose>(data_) : nullptr;
    if (!data_) return;
    // A skin the new skeleton lacks falls back to "default", so the old name is not tried again.
    if (!skin_.empty() && skin_ != "default" && !SetSkin(skin_)) skin_ = "default";
    // Before Awake the clip is left for Awake to start.
    if (HasAwoken() && !animation_.empty()) SetAnimation(animation_, loopSetting_);
}

// The old track is dropped before the lookup, so an unknown name also stops what was playing and
// returns false.
bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    ++trackGeneration_;
    poseDirty_ = true;
    trackTime_ = 0;
    loopsDone_ = 0;
    clip_ = data_ ? data_->FindClip(name) : nullptr;
    loop_ = loop;
    if (!clip_) {
        Log::Warning(
            "SkeletonAnimation on '" + (GetNode() ? GetNode()->Path() : std::string("?")) + "': " +
            (data_ ? "skeleton '" + DataLabel() + "' has no clip '" + name + "'" : "no skeleton for clip '" + name + "'") +
            "; nothing plays");
        return false;
    }
    return true;
}

void SkeletonAnimation::ClearTrack() {
    ++trackGeneration_;
    clip_ = nullptr;
    trackTime_ = 0;
    loopsDone_ = 0;
    poseDirty_ = true;
}

const std::string& SkeletonAnimation::DataLabel() const {
    return data_ && !data_->File().empty() ? data_->File() : skeletonKey_;
}

const std::string& SkeletonAnimation::CurrentClip() const { return clip_ ? clip_->name : kNoClip; }

void SkeletonAnimation::Update() { Advance(Time::DeltaTime() * timeScale_); }

void SkeletonAnimation::Advance(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    // A time scale of 0 therefore pauses the clip.
    if (!clip_ || !(seconds > 0)) return;
    const float before = trackTime_;
    trackTime_ += seconds;
    poseDirty_ = true;
    const float d = clip_->duration;
    if (!loop_) {
        // True only on the step that crosses the end, so a clip without looping reports once
        // although its time keeps growing.
        if (before < d && trackTime_ >= d)
            Notify(1);
        else if (d <= 0 && loopsDone_ == 0)
            Notify(1);
        return;
    }
    if (d <= 0) {
        Notify(loopsDone_ + 1);  // a clip of no length ends on every step
        return;
    }
    // With a duration of 0.5, going from 0.4 to 1.3 passes 2 - 0 = 2 ends.
    const int ends = static_cast<int>(std::floor(trackTime_ / d)) - static_cast<int>(std::floor(before / d));
    const uint64_t generation = trackGeneration_;
    const int first = loopsDone_ + 1;
    const int reports = std::min(ends, kMaxReportsPerStep);
    for (int i = 0; i < reports && generation == trackGeneration_; ++i) Notify(first + i);
    // Ends above the report limit still count: 20 ends give 16 reports but raise loopsDone_ by 20.
    // If a listener changed the track, the counter belongs to the new one and is left alone.
    if (generation == trackGeneration_) loopsDone_ = first - 1 + ends;
}

void SkeletonAnimation::Notify(int loopsDone) {
    loopsDone_ = loopsDone;
    if (listeners_.empty()) return;
    // Copies the clip name first, since a listener may replace or clear the clip while the others
    // are still to be told.
    SkeletonCompletion event{clip_->name, loop_, loopsDone};
    // Ids first: listeners may add or remove listeners while being told.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (auto& l : listeners_) ids.push_back(l.first);
    for (ListenerId id : ids) {
        // Looked up again for each id: a listener removed meanwhile is skipped, and one added
        // meanwhile waits for the next completion.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;
        // Called through a copy, so a listener that removes itself does not destroy the function
        // being run.
        Listener fn = it->second;
        Guard::Run("skeleton completion", [&] { fn(event); });
    }
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    if (!data_) {
        skin_ = name;  // applied when the data arrives
        return true;
    }
    // An empty name means "default". If the skin is not found, the current one stays.
    const SkeletonData::Skin* skin = data_->FindSkin(name.empty() ? "default" : name);
    if (!skin) {
        Log::Warning("SkeletonAnimation on '" + (GetNode() ? GetNode()->Path() : std::string("?")) + "': skeleton '" +
                     DataLabel() + "' has no skin '" + name + "'");
        return false;
    }
    skin_ = skin->name;
    pose_->SetSkin(skin);
    poseDirty_ = true;
    return true;
}

SkeletonAnimation::ListenerId SkeletonAnimation::AddCompleteListener(Listener listener) {
    // Ids count upwards and are not reused after a removal, so an old id can't remove a newer
    // listener.
    const ListenerId id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SkeletonAnimation::RemoveCompleteListener(ListenerId id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

// Rebuilds only if something marked the pose dirty or the node's transform version changed;
// otherwise the last pose is returned. Gives null without data.
const SkeletonPose* SkeletonAnimation::EnsurePose() {
    if (!pose_) return nullptr;
    const Node* node = GetNode();
    const uint64_t version = node ? node->TransformVersion() : 0;
    if (!poseDirty_ && version == poseTransformVersion_) return pose_.get();
    // Starts from the setup pose each time, so values a clip does not set are not left over from
    // the previous one.
    pose_->SetToSetup();
    if (clip_) {
        float t = trackTime_;
        // Looping time wraps: 1.3 in a clip of 0.5 is posed at about 0.3. Without looping, the
        // minimum below holds the clip at its end.
        if (loop_ && clip_->duration > 0) t = std::fmod(t, clip_->duration);
        pose_->Apply(*clip_, std::min(t, clip_->duration));
    }
    pose_->UpdateWorld(node ? node->WorldMatrix() : Affine2{});
    poseDirty_ = false;
    poseTransformVersion_ = version;
    return pose_.get();
}

PoseBounds SkeletonAnimation::Bounds() {
    const SkeletonPose* p = EnsurePose();
    return p ? p->Bounds() : PoseBounds{};
}

// The list belongs to the pose, so the reference must not be kept across SetData, which replaces
// that pose.
const std::vector<PosedAttachment>& SkeletonAnimation::PosedAttachments() {
    static const std::vector<PosedAttachment> kNone;
    const SkeletonPose* p = EnsurePose();
    return p ? p->Attachments() : kNone;
}

}  // namespace Torvane::Engine
