#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipLoader.h"
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

ClipLibrary::ClipLibrary() : contentRoot_(ClipLoader::DefaultContentRoot()) {}

AudioClipPtr ClipLibrary::Load(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    AudioClipPtr clip = ClipLoader::Load(key, contentRoot_);
    clips_[key] = clip;
    failed_.erase(key);
    return clip;
}

AudioClipPtr ClipLibrary::Get(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (failed_.count(key)) return nullptr;
    try {
        return Load(key);
    } catch (const LoadError& e) {
        failed_.insert(key);
        Log::Error(std::string("audio clip load failed: ") + e.what());
        return nullptr;
    }
}

void ClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    failed_.erase(clip->Key());
    clips_[clip->Key()] = std::move(clip);
}

void ClipLibrary::Clear() {
    clips_.clear();
    failed_.clear();
}

}  // namespace Torvane::Engine
