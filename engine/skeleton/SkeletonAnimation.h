#pragma once
// Plays clips of a skeleton on its node: one track (track 0) holding at most one clip, looped or
// not. Time advances in Update by the frame's delta times `timeScale` (0 freezes the clip).
//
// Completion: a listener hears of every end of a clip, so a looped clip reports each loop and a
// clip played once reports once and then holds its last pose. Listeners run inside the
// exception guard in the order they were added; one removed (even by another listener during the
// same report) is not called again. Starting a clip or clearing the track from a listener stops
// the rest of that frame's reports for the old clip.
//
// An empty track shows the setup pose. Asking for a clip the skeleton lacks logs a warning,
// empties the track and returns false.
//
// Settings: "skeleton" (asset key, found through the SkeletonCatalog at Awake), "animation"
// (the clip started at Awake, none when empty), "loop", "skin" ("default"), "timeScale".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonPose.h"

namespace Torvane::Engine {

struct SkeletonCompletion {
    std::string clip;
    bool loop = false;
    int loopsDone = 0;  // ends reached by this playing of the clip, this one included
};

class SkeletonAnimation : public Component {
public:
    using Listener = std::function<void(const SkeletonCompletion&)>;
    using ListenerId = int;

    static void Reflect(Reflector<SkeletonAnimation>& r);

    // --- Data ---
    // Sets the skeleton directly (tools and tests; the "skeleton" key is used otherwise). Applies
    // the "skin" setting and, when awake, starts the "animation" setting.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    const std::string& SkeletonKey() const { return skeletonKey_; }

    // --- Track 0 ---
    bool SetAnimation(const std::string& clip, bool loop);
    void ClearTrack();
    bool HasClip() const { return clip_ != nullptr; }
    // "" when the track is empty.
    const std::string& CurrentClip() const;
    bool CurrentLoop() const { return clip_ && loop_; }
    // Seconds since the clip started (growing past its duration), and whether a clip played
    // once has reached its end.
    float TrackTime() const { return trackTime_; }
    bool IsComplete() const { return clip_ && !loop_ && trackTime_ >= clip_->duration; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Moves the track on by `seconds` of clip time, reporting completions (Update does this).
    void Advance(float seconds);

    // --- Skins ---
    // False (and a warning) for a skin the skeleton lacks; the current skin stays.
    bool SetSkin(const std::string& skin);
    const std::string& Skin() const { return skin_; }

    // --- Listeners ---
    ListenerId AddCompleteListener(Listener listener);
    void RemoveCompleteListener(ListenerId id);

    // --- Pose (world units, from the node's current transform) ---
    PoseBounds Bounds();
    // The attachments to draw, in draw order.
    const std::vector<PosedAttachment>& PosedAttachments();

    void Awake() override;
    void Update() override;

private:
    void Notify(int loopsDone);
    // The file or key that names the skeleton in log lines.
    const std::string& DataLabel() const;
    const SkeletonPose* EnsurePose();

    // Settings
    std::string skeletonKey_;
    std::string animation_;
    bool loopSetting_ = true;
    std::string skin_ = "default";
    float timeScale_ = 1;

    // Run-time state
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    const SkeletonClip* clip_ = nullptr;
    bool loop_ = false;
    float trackTime_ = 0;
    int loopsDone_ = 0;
    uint64_t trackGeneration_ = 0;
    bool poseDirty_ = true;
    uint64_t poseTransformVersion_ = 0;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace Torvane::Engine
