#pragma once
// Turns a clip's asset key into a clip: reads "content/<key>" and synthesises it. The kind of
// clip is in the key's ending: "*.sfx.json" (effects) or "*.music.json" (music).
// Keys that are absolute or step outside the content folder ("..") are refused.
#include <string>

#include "engine/audio/AudioClip.h"

namespace Torvane::Engine {

class ClipLoader {
public:
    // Reads and synthesises the clip of `key` under `contentRoot`; throws LoadError naming the
    // key and the field at fault.
    static AudioClipPtr Load(const std::string& key, const std::string& contentRoot);
    // Synthesises from text already read; `key` picks the kind and names the clip.
    static AudioClipPtr FromText(const std::string& text, const std::string& key);
    // The text of "<contentRoot>/<key>"; throws LoadError when the key is refused or unreadable.
    static std::string ReadContentFile(const std::string& key, const std::string& contentRoot);
    // "content" beside the binary when there is one, else the source tree's content folder.
    static std::string DefaultContentRoot();
    static bool IsSafeKey(const std::string& key);
};

}  // namespace Torvane::Engine
