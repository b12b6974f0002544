#pragma once
// A skeleton as loaded from a ".skel" file (format in SkeletonFile.h): bones ordered so that
// every parent comes before its children, slots in draw order, attachments (shape sets placed
// on a bone), skins and clips, all by index. Immutable once built and shared by every player of
// the same asset. Loading is strict: a missing bone or slot, an unknown name in a clip or skin,
// a cycle of parents, or a bad key fails with a LoadError naming the file and the JSON path.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeDef.h"
#include "engine/skeleton/SkeletonClip.h"

namespace Torvane::Engine {

class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // setup pose, parent space
        float length = 0;
    };
    struct Slot {
        std::string name;
        int bone = -1;
        int attachment = -1;  // setup attachment, -1: none
        Color color{1, 1, 1, 1};
    };
    struct Attachment {
        std::string name;
        Affine2 local;  // attachment space -> bone space
        ShapeSet shapes;
    };
    struct Skin {
        std::string name;
        // Per slot: (attachment asked for, attachment drawn instead).
        std::vector<std::vector<std::pair<int, int>>> replacements;
        int Resolve(int slot, int attachment) const;
    };

    // Both throw LoadError("<file>: <json path>: <what>"). `file` only labels the messages.
    static std::shared_ptr<const SkeletonData> FromJson(const Json& json, const std::string& file);
    // As FromJson, for the asset store: the LoadError carries the JSON path and the complaint
    // apart (the store adds the key, the file and the line).
    static std::shared_ptr<const SkeletonData> Read(const Json& json);
    static std::shared_ptr<const SkeletonData> FromText(std::string_view text, const std::string& file);

    const std::string& File() const { return file_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    const std::vector<Attachment>& Attachments() const { return attachments_; }
    const std::vector<Skin>& Skins() const { return skins_; }  // [0] is "default"
    const std::vector<SkeletonClip>& Clips() const { return clips_; }

    // -1 / null when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAttachment(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

private:
    class Builder;
    static std::shared_ptr<SkeletonData> Build(const Json& json);
    std::string file_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Attachment> attachments_;
    std::vector<Skin> skins_;
    std::vector<SkeletonClip> clips_;
};

}  // namespace Torvane::Engine
