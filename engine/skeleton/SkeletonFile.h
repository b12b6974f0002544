#pragma once
// The records of a skeleton file (".skel", JSON), read strictly through the reflection: an
// unknown key or a value of the wrong type fails the load with its path. SkeletonData checks
// the names and builds the runtime form. Lengths in world units, angles in degrees (counter-
// clockwise), times in seconds, colours "#RRGGBB[AA]", easings as their integer value.
//
//   {
//     "bones": [ {"name": "root"},
//                {"name": "tail", "parent": "root", "x": -0.3, "y": 0.2, "rotation": 20, "length": 0.4} ],
//     "slots": [ {"name": "tail", "bone": "tail", "attachment": "tail", "color": "#FFFFFF"} ],
//     "attachments": { "tail": {"x": 0.2, "shapes": [ {"kind": 1, "size": [0.4, 0.1], ...} ]},
//                      "tail_blue": {...} },
//     "skins": { "blue": { "tail": { "tail": "tail_blue" } } },
//     "clips": { "idle": { "duration": 1,
//                  "bones": { "tail": { "rotate": [ {"time": 0, "value": 0},
//                                                   {"time": 0.5, "value": 15, "ease": 4} ],
//                                       "translate": [ {"time": 0, "x": 0, "y": 0} ],
//                                       "scale": [ {"time": 0, "x": 1, "y": 1, "stepped": true} ] } },
//                  "slots": { "tail": { "color": [ {"time": 0, "color": "#FFFFFF"} ],
//                                       "attachment": [ {"time": 0.9, "name": ""} ] } } } }
//   }
//
// Slots are drawn in the order they are listed. An attachment sits on its slot's bone at its own
// offset, rotation and scale. A skin maps, per slot, an attachment name to the one drawn in its
// place; "default" is the skin of no replacements. Clip keys are relative to the setup pose:
// rotate adds degrees, translate adds an offset, scale multiplies; slot colours and attachments
// replace. A key eases towards the next one (linear unless "ease" says otherwise) or holds its
// value until then ("stepped"); attachment keys always hold. An empty attachment name hides the
// slot. A clip without "duration" lasts until its last key.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ShapeDef.h"
#include "engine/tween/Ease.h"

namespace Torvane::Engine::SkeletonFile {

struct BoneRecord {
    std::string name;
    std::string parent;  // empty: a root bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
    static void Reflect(Reflector<BoneRecord>& r) {
        r.Field("name", &BoneRecord::name).Field("parent", &BoneRecord::parent);
        r.Field("x", &BoneRecord::x).Field("y", &BoneRecord::y).Field("rotation", &BoneRecord::rotation);
        r.Field("scaleX", &BoneRecord::scaleX).Field("scaleY", &BoneRecord::scaleY);
        r.Field("length", &BoneRecord::length);
    }
};

struct SlotRecord {
    std::string name;
    std::string bone;
    std::string attachment;  // empty: nothing drawn in the setup pose
    Color color{1, 1, 1, 1};
    static void Reflect(Reflector<SlotRecord>& r) {
        r.Field("name", &SlotRecord::name).Field("bone", &SlotRecord::bone);
        r.Field("attachment", &SlotRecord::attachment).Field("color", &SlotRecord::color);
    }
};

struct AttachmentRecord {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    std::vector<ShapeDef> shapes;
    static void Reflect(Reflector<AttachmentRecord>& r) {
        r.Field("x", &AttachmentRecord::x).Field("y", &AttachmentRecord::y);
        r.Field("rotation", &AttachmentRecord::rotation);
        r.Field("scaleX", &AttachmentRecord::scaleX).Field("scaleY", &AttachmentRecord::scaleY);
        r.Field("shapes", &AttachmentRecord::shapes);
    }
};

struct FloatKeyRecord {
    float time = 0;
    float value = 0;
    bool stepped = false;
    Ease ease = Ease::Linear;
    static void Reflect(Reflector<FloatKeyRecord>& r) {
        r.Field("time", &FloatKeyRecord::time).Field("value", &FloatKeyRecord::value);
        r.Field("stepped", &FloatKeyRecord::stepped).Field("ease", &FloatKeyRecord::ease);
    }
};

struct Vec2KeyRecord {
    float time = 0;
    float x = 0, y = 0;
    bool stepped = false;
    Ease ease = Ease::Linear;
    static void Reflect(Reflector<Vec2KeyRecord>& r) {
        r.Field("time", &Vec2KeyRecord::time).Field("x", &Vec2KeyRecord::x).Field("y", &Vec2KeyRecord::y);
        r.Field("stepped", &Vec2KeyRecord::stepped).Field("ease", &Vec2KeyRecord::ease);
    }
};

struct ColorKeyRecord {
    float time = 0;
    Color color{1, 1, 1, 1};
    bool stepped = false;
    Ease ease = Ease::Linear;
    static void Reflect(Reflector<ColorKeyRecord>& r) {
        r.Field("time", &ColorKeyRecord::time).Field("color", &ColorKeyRecord::color);
        r.Field("stepped", &ColorKeyRecord::stepped).Field("ease", &ColorKeyRecord::ease);
    }
};

struct AttachmentKeyRecord {
    float time = 0;
    std::string name;  // empty: hide
    static void Reflect(Reflector<AttachmentKeyRecord>& r) {
        r.Field("time", &AttachmentKeyRecord::time).Field("name", &AttachmentKeyRecord::name);
    }
};

struct BoneTimelineRecord {
    std::vector<FloatKeyRecord> rotate;
    std::vector<Vec2KeyRecord> translate, scale;
    static void Reflect(Reflector<BoneTimelineRecord>& r) {
        r.Field("rotate", &BoneTimelineRecord::rotate).Field("translate", &BoneTimelineRecord::translate);
        r.Field("scale", &BoneTimelineRecord::scale);
    }
};

struct SlotTimelineRecord {
    std::vector<ColorKeyRecord> color;
    std::vector<AttachmentKeyRecord> attachment;
    static void Reflect(Reflector<SlotTimelineRecord>& r) {
        r.Field("color", &SlotTimelineRecord::color).Field("attachment", &SlotTimelineRecord::attachment);
    }
};

struct ClipRecord {
    float duration = -1;  // negative: until the last key
    std::map<std::string, BoneTimelineRecord> bones;
    std::map<std::string, SlotTimelineRecord> slots;
    static void Reflect(Reflector<ClipRecord>& r) {
        r.Field("duration", &ClipRecord::duration).Field("bones", &ClipRecord::bones);
        r.Field("slots", &ClipRecord::slots);
    }
};

struct FileRecord {
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::map<std::string, AttachmentRecord> attachments;
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> skins;
    std::map<std::string, ClipRecord> clips;
    static void Reflect(Reflector<FileRecord>& r) {
        r.Field("bones", &FileRecord::bones).Field("slots", &FileRecord::slots);
        r.Field("attachments", &FileRecord::attachments).Field("skins", &FileRecord::skins);
        r.Field("clips", &FileRecord::clips);
    }
};

}  // namespace Torvane::Engine::SkeletonFile
