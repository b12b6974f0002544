#pragma once
// Turns a clip's asset key into a clip: reads the file of the key under the content folder and
// synthesises it. The kind of clip is in the key's ending: "*.sfx.json" (effects) or
// "*.music.json" (music). Keys are checked by ContentRoot (no absolute paths, no "..").
#include <string>

#include "engine/assets/ContentRoot.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class ClipLoader {
public:
    // Reads and synthesises the clip of `key`; throws LoadError naming the key and the field at
    // fault.
    static AudioClipPtr Load(const std::string& key, const ContentRoot& content);
    // From text or JSON already read; `key` picks the kind and names the clip.
    static AudioClipPtr FromText(const std::string& text, const std::string& key);
    static AudioClipPtr FromJson(const Json& json, const std::string& key);
    // Whether `key` names a clip file at all.
    static bool IsClipKey(const std::string& key);
};

}  // namespace Torvane::Engine
