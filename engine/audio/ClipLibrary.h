#pragma once
// The clips of a run, loaded once per key and shared. Files come from the asset store's content
// folder (or one given here); an effect takes a few milliseconds to synthesise, so music and
// level sounds are best loaded ahead with LoadAsync.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/ContentRoot.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class ClipLibrary {
public:
    ClipLibrary() = default;

    // The clip of `key`, loading it now on first use; null when it cannot be loaded, which is
    // logged once per key as an error.
    AudioClipPtr Get(const std::string& key);
    // Like Get, but a failure throws LoadError (key, field and what is wrong).
    AudioClipPtr Load(const std::string& key);
    // Reads the file on the asset store's worker and synthesises the clip on the main thread;
    // `done` or `failed` is called in a later frame. Without an asset store, or for a clip
    // already loaded, it completes at once.
    using Done = std::function<void(AudioClipPtr)>;
    using Failed = std::function<void(const LoadError&)>;
    void LoadAsync(const std::string& key, Done done, Failed failed = {});

    // Makes a clip built in code available under its key.
    void Add(AudioClipPtr clip);
    bool Contains(const std::string& key) const { return clips_.count(key) != 0; }
    void Clear();

    // Files are looked up here instead of in the asset store's folder.
    void SetContentRoot(const std::filesystem::path& dir) { content_.emplace(dir); }
    // The explicit folder, else the asset store's, else the default one.
    const ContentRoot& Content();

private:
    std::optional<ContentRoot> content_;
    std::optional<ContentRoot> fallback_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::unordered_set<std::string> failed_;
    // Lets a late completion know the library is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Engine
