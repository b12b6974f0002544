/*
 * Caches clips by key and remembers which keys failed. Get wraps Load and turns its exception into
 * a logged null, while LoadAsync reads through the asset store when it can and otherwise falls
 * back to Load at once. Every route that stores a clip also clears the key's failure mark.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

const ContentRoot& ClipLibrary::Content() {
    if (content_) return *content_;
    if (AssetStore* store = AssetStore::Current()) return store->Content();
    // Kept as a member because the caller receives a reference to it.
    if (!fallback_) fallback_.emplace();
    return *fallback_;
}

AudioClipPtr ClipLibrary::Load(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    // Throws before anything is stored, so a failed load leaves the cache as it was. The failure
    // mark is not consulted here, so calling Load directly tries again.
    AudioClipPtr clip = ClipLoader::Load(key, Content());
    clips_[key] = clip;
    failed_.erase(key);
    return clip;
}

AudioClipPtr ClipLibrary::Get(const std::string& key) {
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    // Stops a missing clip from being read and logged at each call; a successful load, Add or
    // Clear lifts the mark.
    if (failed_.count(key)) return nullptr;
    try {
        return Load(key);
    } catch (const LoadError& e) {
        failed_.insert(key);
        Log::Error(std::string("audio clip load failed: ") + e.what());
        return nullptr;
    }
}

void ClipLibrary::LoadAsync(const std::string& key, Done done, Failed failed) {
    auto fail = [failed](const LoadError& e) {
        if (failed) Guard::Run("clip load failure", [&] { failed(e); });
    };
    auto finish = [done](const AudioClipPtr& clip) {
        if (done) Guard::Run("clip load completion", [&] { done(clip); });
    };
    if (auto it = clips_.find(key); it != clips_.end()) return finish(it->second);
    // The store reads from its own folder, so an explicit content root has to take the direct
    // path. A key that is no clip name goes there too, and Load's error reaches `failed` before
    // this returns.
    AssetStore* store = content_ ? nullptr : AssetStore::Current();
    if (!store || !ClipLoader::IsClipKey(key)) {
        try {
            finish(Load(key));
        } catch (const LoadError& e) {
            fail(e);
        }
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    store->Load<TextAsset>(
        key,
        [this, alive, key, finish, fail](AssetPtr<TextAsset> text) {
            // The callback holds a raw `this`; once the library is destroyed, alive_ has expired
            // and no member may be touched.
            if (alive.expired()) return;
            AudioClipPtr clip;
            try {
                clip = ClipLoader::FromJson(text->Data(), key);
            } catch (const LoadError& e) {
                return fail(e);
            }
            // Two loads of one key may overlap; the first clip made stays the one shared.
            auto [it, added] = clips_.emplace(key, clip);
            failed_.erase(key);
            finish(it->second);
        },
        fail);
}

void ClipLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    failed_.erase(clip->Key());
    clips_[clip->Key()] = std::move(clip);
}

// Clips still held elsewhere live on, and an asynchronous load under way will still add its clip
// when it completes.
void ClipLibrary::Clear() {
    clips_.clear();
    failed_.clear();
}

}  // namespace Torvane::Engine
