/*
 * Turns skeleton JSON into the index-based runtime form, checking names, parents and keys on the
 * way. FromText parses and passes on to FromJson, which like Read goes through Build; there the
 * reflection fills a FileRecord and Builder converts it section by section. Names are looked up in
 * the lists built so far, so bones and attachments must come before slots, and slots before skins
 * and clips. Builder and its helpers share one ReadContext, whose path is extended by nested
 * PathScope objects so that a complaint carries its place.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/assets/JsonReader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonFile.h"

namespace Torvane::Engine {

using namespace SkeletonFile;

namespace {

// Linear search in which the first match wins. The Find functions and the checks in Builder rely
// on -1 meaning absent.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

void CheckEase(ReadContext& ctx, size_t index, Ease ease) {
    const int v = static_cast<int>(ease);
    // The file gives an easing as a plain integer, so a number outside the enum can arrive here.
    // The test relies on Unset and InOutBounce being the two ends of the enum; an easing added
    // after InOutBounce would be refused until this bound moves.
    if (v < static_cast<int>(Ease::Unset) || v > static_cast<int>(Ease::InOutBounce)) {
        PathScope key(ctx, index);
        PathScope field(ctx, "ease");
        ctx.Fail("unknown easing " + std::to_string(v));
    }
}

// Key times must not go back and must lie within the clip.
template <class K>
void CheckTimes(ReadContext& ctx, const std::vector<K>& keys, float duration) {
    // Equal neighbouring times pass, which allows a jump: with keys at 0, 0.5 and 0.5, SampleKeys
    // runs towards the second key and takes the third from 0.5 on.
    for (size_t i = 0; i < keys.size(); ++i) {
        PathScope key(ctx, i);
        PathScope field(ctx, "time");
        if (keys[i].time < 0) ctx.Fail("a key time cannot be negative");
        if (i > 0 && keys[i].time < keys[i - 1].time) ctx.Fail("key times must not go back");
        // A negative duration means the clip ends at its last key, so there is no end to check
        // against.
        if (duration >= 0 && keys[i].time > duration + 1e-6f)
            ctx.Fail("a key at " + std::to_string(keys[i].time) + " s lies beyond the clip's duration of " +
                     std::to_string(duration) + " s");
    }
}

// Takes the last key as the latest, which holds only for a list that has been through CheckTimes.
// An empty list counts as 0 and so never lengthens a clip.
template <class R>
float LastTime(const std::vector<R>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// `value` picks the payload out of a record, so one conversion serves float, Vec2 and colour keys.
// T has to be named by the caller, as it cannot be deduced from the arguments.
template <class T, class R, class F>
std::vector<SkeletonKey<T>> Keys(ReadContext& ctx, const std::vector<R>& records, F value) {
    std::vector<SkeletonKey<T>> out;
    out.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        CheckEase(ctx, i, records[i].ease);
        // Unset passes CheckEase but must not reach the clip: SampleKeys skips the curve only for
        // Linear and would hand Unset to EaseValue.
        Ease e = records[i].ease == Ease::Unset ? Ease::Linear : records[i].ease;
        out.push_back({records[i].time, value(records[i]), records[i].stepped, e});
    }
    return out;
}

// One keyed timeline of a clip: its times checked against the clip, then its keys converted.
template <class T, class R, class F>
std::vector<SkeletonKey<T>> Timeline(ReadContext& ctx, const char* name, const std::vector<R>& records, float duration,
                                     F value) {
    PathScope k(ctx, name);
    CheckTimes(ctx, records, duration);
    return Keys<T>(ctx, records, value);
}

}  // namespace

// Fills a fresh SkeletonData in place, for one Build call only: BuildBones compares the size of
// bones_ with the record count, so the lists must start empty. When a check fails, the half-filled
// object is dropped by SkeletonData::Build as the exception passes through.
class SkeletonData::Builder {
public:
    Builder(SkeletonData& out, ReadContext& ctx) : d_(out), ctx_(ctx) {}

    void Build(const FileRecord& f) {
        BuildBones(f.bones);
        BuildAttachments(f.attachments);
        BuildSlots(f.slots);
        BuildSkins(f.skins);
        BuildClips(f.clips);
    }

private:
    void BuildBones(const std::vector<BoneRecord>& records) {
        PathScope scope(ctx_, "bones");
        if (records.empty()) ctx_.Fail("a skeleton needs at least one bone");
        for (size_t i = 0; i < records.size(); ++i) {
            PathScope at(ctx_, i);
            // Names must be present and unique because parents, slots and clips refer to bones by
            // them, and an empty parent already means a root. Of two equal names the later entry
            // is reported.
            if (records[i].name.empty()) ctx_.Fail("a bone needs a name");
            for (size_t j = 0; j < i; ++j)
                if (records[j].name == records[i].name) ctx_.Fail("bone '" + records[i].name + "' is listed twice");
        }
        // Gives a position in the file, not in bones_. The two can differ, because a parent may be
        // listed after its child.
        auto fileIndex = [&](const std::string& name) {
            for (size_t j = 0; j < records.size(); ++j)
                if (records[j].name == name) return static_cast<int>(j);
            return -1;
        };
        std::vector<int> parentOf(records.size(), -1);
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].parent.empty()) continue;
            PathScope at(ctx_, i);
            PathScope field(ctx_, "parent");
            parentOf[i] = fileIndex(records[i].parent);
            if (parentOf[i] < 0) ctx_.Fail("unknown bone '" + records[i].parent + "'");
        }
        // Walking up more steps than there are bones means the walk has come round: the bone
        // reached then lies on the cycle, which is reported from there.
        const size_t n = records.size();
        for (size_t i = 0; i < n; ++i) {
            // Take root, a under b, and b under a, so n is 3: from a the walk makes four steps, b,
            // a, b, a, and the chain reads "a -> b -> a". From root the first step gives -1 and
            // the bone is fine.
            int p = static_cast<int>(i);
            for (size_t steps = 0; p >= 0 && steps <= n; ++steps) p = parentOf[static_cast<size_t>(p)];
            if (p < 0) continue;
            std::string chain = records[static_cast<size_t>(p)].name;
            // This loop ends because p itself lies on the cycle. Started from a bone that merely
            // hangs below the cycle, it would never come back to its start.
            for (int q = parentOf[static_cast<size_t>(p)];; q = parentOf[static_cast<size_t>(q)]) {
                chain += " -> " + records[static_cast<size_t>(q)].name;
                if (q == p) break;
            }
            PathScope at(ctx_, static_cast<size_t>(p));
            PathScope field(ctx_, "parent");
            ctx_.Fail("bones form a cycle of parents: " + chain);
        }
        // Parents first, otherwise in file order.
        std::vector<int> newIndex(records.size(), -1);
        // With cycles ruled out above, each pass places at least one bone; a cycle would keep this
        // loop running forever. For a file listing tail (under root) before root, the first pass
        // skips tail and gives root index 0, and the second gives tail index 1.
        while (d_.bones_.size() < records.size()) {
            for (size_t i = 0; i < records.size(); ++i) {
                if (newIndex[i] >= 0) continue;
                const int p = parentOf[i];
                if (p >= 0 && newIndex[static_cast<size_t>(p)] < 0) continue;
                const BoneRecord& r = records[i];
                newIndex[i] = static_cast<int>(d_.bones_.size());
                d_.bones_.push_back({r.name, p >= 0 ? newIndex[static_cast<size_t>(p)] : -1, r.x, r.y, r.rotation, r.scaleX,
                                     r.scaleY, r.length});
            }
        }
    }

    // The map hands over its records sorted by name, so attachment indices follow the names and
    // not the file order. It cannot hold a name twice, so no duplicate check is needed.
    void BuildAttachments(const std::map<std::string, AttachmentRecord>& records) {
        for (const auto& [name, r] : records) {
            Attachment a;
            a.name = name;
            a.local = Affine2::TRS({r.x, r.y}, r.rotation * kDeg2Rad, {r.scaleX, r.scaleY});
            a.shapes.shapes = r.shapes;
            d_.attachments_.push_back(std::move(a));
        }
    }

    // An empty name is a valid request for nothing and gives -1, while an unknown name fails the
    // load. `field` only extends the path of that complaint.
    int AttachmentIndex(const std::string& name, const char* field) {
        if (name.empty()) return -1;
        int a = d_.FindAttachment(name);
        if (a < 0) {
            PathScope at(ctx_, field);
            ctx_.Fail("unknown attachment '" + name + "'");
        }
        return a;
    }

    void BuildSlots(const std::vector<SlotRecord>& records) {
        PathScope scope(ctx_, "slots");
        for (size_t i = 0; i < records.size(); ++i) {
            PathScope at(ctx_, i);
            const SlotRecord& r = records[i];
            if (r.name.empty()) ctx_.Fail("a slot needs a name");
            // slots_ holds just the earlier slots at this point, so a hit means a repeated name.
            if (d_.FindSlot(r.name) >= 0) ctx_.Fail("slot '" + r.name + "' is listed twice");
            Slot s;
            s.name = r.name;
            // An empty bone name also ends up as -1, since BuildBones refuses unnamed bones; the
            // message below tells the two cases apart.
            s.bone = d_.FindBone(r.bone);
            if (s.bone < 0) {
                PathScope field(ctx_, "bone");
                ctx_.Fail(r.bone.empty() ? "a slot needs a bone" : "unknown bone '" + r.bone + "'");
            }
            s.attachment = AttachmentIndex(r.attachment, "attachment");
            s.color = r.color;
            d_.slots_.push_back(std::move(s));
        }
    }

    void BuildSkins(const std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>& skins) {
        PathScope scope(ctx_, "skins");
        // The default skin exists even when the file has no skins, always at index 0. `base` keeps
        // one empty list per slot, and every other skin starts from it, so replacements listed
        // under "default" are not inherited.
        Skin base;
        base.name = "default";
        base.replacements.resize(d_.slots_.size());
        d_.skins_.push_back(base);
        for (const auto& [skinName, slots] : skins) {
            PathScope at(ctx_, skinName);
            Skin* skin = &d_.skins_.front();
            if (skinName != "default") {
                d_.skins_.push_back(base);
                // push_back may move the skins in memory, so the pointer is taken again after it.
                skin = &d_.skins_.back();
                skin->name = skinName;
            }
            for (const auto& [slotName, map] : slots) {
                PathScope slotScope(ctx_, slotName);
                int slot = d_.FindSlot(slotName);
                if (slot < 0) ctx_.Fail("unknown slot '" + slotName + "'");
                for (const auto& [asked, drawn] : map) {
                    PathScope key(ctx_, asked);
                    int from = d_.FindAttachment(asked);
                    if (from < 0) ctx_.Fail("unknown attachment '" + asked + "' (replaced)");
                    int to = d_.FindAttachment(drawn);
                    if (to < 0) ctx_.Fail("unknown attachment '" + drawn + "'");
                    skin->replacements[static_cast<size_t>(slot)].push_back({from, to});
                }
            }
        }
    }

    void BuildClips(const std::map<std::string, ClipRecord>& clips) {
        PathScope scope(ctx_, "clips");
        for (const auto& [clipName, r] : clips) {
            PathScope at(ctx_, clipName);
            SkeletonClip clip;
            clip.name = clipName;
            float last = 0;
            for (const auto& [boneName, tl] : r.bones) {
                PathScope b(ctx_, "bones");
                PathScope bb(ctx_, boneName);
                SkeletonBoneTimeline t;
                t.bone = d_.FindBone(boneName);
                if (t.bone < 0) ctx_.Fail("unknown bone '" + boneName + "'");
                auto toVec2 = [](const Vec2KeyRecord& k) { return Vec2{k.x, k.y}; };
                t.rotate = Timeline<float>(ctx_, "rotate", tl.rotate, r.duration,
                                           [](const FloatKeyRecord& k) { return k.value; });
                t.translate = Timeline<Vec2>(ctx_, "translate", tl.translate, r.duration, toVec2);
                t.scale = Timeline<Vec2>(ctx_, "scale", tl.scale, r.duration, toVec2);
                last = std::max({last, LastTime(tl.rotate), LastTime(tl.translate), LastTime(tl.scale)});
                clip.bones.push_back(std::move(t));
            }
            for (const auto& [slotName, tl] : r.slots) {
                PathScope s(ctx_, "slots");
                PathScope ss(ctx_, slotName);
                SkeletonSlotTimeline t;
                t.slot = d_.FindSlot(slotName);
                if (t.slot < 0) ctx_.Fail("unknown slot '" + slotName + "'");
                t.color = Timeline<Color>(ctx_, "color", tl.color, r.duration,
                                          [](const ColorKeyRecord& k) { return k.color; });
                {
                    PathScope k(ctx_, "attachment");
                    CheckTimes(ctx_, tl.attachment, r.duration);
                    // These records have no easing or hold flag, so the keys are built here and
                    // not through Timeline, and marked as stepped.
                    for (size_t i = 0; i < tl.attachment.size(); ++i) {
                        PathScope key(ctx_, i);
                        int a = AttachmentIndex(tl.attachment[i].name, "name");
                        t.attachment.push_back({tl.attachment[i].time, a, true, Ease::Linear});
                    }
                }
                last = std::max({last, LastTime(tl.color), LastTime(tl.attachment)});
                clip.slots.push_back(std::move(t));
            }
            // Without a duration, timelines ending at 0.5 and 0.9 give 0.9, and a clip with no
            // keys gives 0. An explicit 0 is kept.
            clip.duration = r.duration >= 0 ? r.duration : last;
            d_.clips_.push_back(std::move(clip));
        }
    }

    SkeletonData& d_;
    ReadContext& ctx_;
};

// Replaces once and does not follow chains: if a maps to b and b to c, asking for a gives b. A
// hidden attachment (-1), or a slot outside the table, comes back unchanged.
int SkeletonData::Skin::Resolve(int slot, int attachment) const {
    if (attachment < 0 || slot < 0 || static_cast<size_t>(slot) >= replacements.size()) return attachment;
    for (const auto& [from, to] : replacements[static_cast<size_t>(slot)])
        if (from == attachment) return to;
    return attachment;
}

std::shared_ptr<const SkeletonData> SkeletonData::Read(const Json& json) { return Build(json); }

// Returns the data still writable so that FromJson can set file_ before sharing it as const. Data
// made through Read keeps file_ empty.
std::shared_ptr<SkeletonData> SkeletonData::Build(const Json& json) {
    auto data = std::make_shared<SkeletonData>();
    ReadContext ctx;
    try {
        ctx.Expect(json.is_object(), "an object (a skeleton)", json);
        FileRecord record;
        RecordType<FileRecord>().ReadFields(&record, json, ctx);
        Builder(*data, ctx).Build(record);
    } catch (const Json::exception& e) {
        // A number out of range for its field, and the like.
        throw LoadError(ctx.path.empty() ? "/" : ctx.path, e.what());
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& file) {
    try {
        auto data = Build(json);
        data->file_ = file;
        return data;
    } catch (const LoadError& e) {
        throw LoadError(file + ": " + e.what());
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::FromText(std::string_view text, const std::string& file) {
    Json json;
    try {
        json = JsonReader::Parse(text);
    } catch (const LoadError& e) {
        throw LoadError(file + ": " + e.what());
    }
    // Called outside the try because FromJson adds the file name to its own errors; inside, the
    // name would appear twice.
    return FromJson(json, file);
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots_, name); }
int SkeletonData::FindAttachment(std::string_view name) const { return IndexOf(attachments_, name); }

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    int i = IndexOf(skins_, name);
    return i < 0 ? nullptr : &skins_[static_cast<size_t>(i)];
}

// The pointer leads into clips_, so whoever keeps it must also keep the SkeletonData alive. The
// same goes for FindSkin.
const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    int i = IndexOf(clips_, name);
    return i < 0 ? nullptr : &clips_[static_cast<size_t>(i)];
}

}  // namespace Torvane::Engine
