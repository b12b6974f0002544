#pragma once
// The clips of a run, loaded once per key and shared. Clips are synthesised on first use, which
// takes a few milliseconds for an effect; music is best loaded ahead with Load.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"

namespace Torvane::Engine {

class ClipLibrary {
public:
    ClipLibrary();

    // The clip of `key`, loading it on first use; null when it cannot be loaded, which is logged
    // once per key as an error.
    AudioClipPtr Get(const std::string& key);
    // Like Get, but a failure throws LoadError (key, field and what is wrong).
    AudioClipPtr Load(const std::string& key);
    // Makes a clip built in code available under its key.
    void Add(AudioClipPtr clip);
    bool Contains(const std::string& key) const { return clips_.count(key) != 0; }
    void Clear();

    const std::string& ContentRoot() const { return contentRoot_; }
    void SetContentRoot(std::string root) { contentRoot_ = std::move(root); }

private:
    std::string contentRoot_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::unordered_set<std::string> failed_;
};

}  // namespace Torvane::Engine
