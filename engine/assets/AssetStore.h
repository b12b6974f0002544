#pragma once
// The asset store: loads assets by key from the content folder (see ContentRoot.h) and keeps
// them for the run.
//
// Loads run on one worker thread, which reads and parses the files (and records); templates are
// built and every callback is called on the main thread, in a later frame than the one that
// started the load, from the PlatformEvents stage. A failure calls `failed` (never `done`) with
// a LoadError whose message names the key, the file, the line and what is wrong; a failed load
// builds and caches nothing of the failing asset.
//
//   store.Load<TemplateAsset>("Brain_Lv/1/game.prefab",
//       [](AssetPtr<TemplateAsset> t) { Instantiate(t->Root(), holder); },
//       [](const LoadError& e) { Log::Error(e.what()); });
//   store.Load<LevelConfigAsset>(key, ...);   // any struct with a static Reflect is a record
//
// Assets are cached by type and key: a second load of a cached asset reads nothing, but still
// completes in a later frame. Handles (AssetHandle.h) let a caller give assets back.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentRoot.h"
#include "engine/core/Engine.h"

namespace Torvane::Engine {

template <class T>
using AssetPtr = std::shared_ptr<const T>;

struct AssetStoreOptions {
    std::filesystem::path contentDir;  // empty: ContentRoot::DefaultDir()
    // Headless runs and tests: a load started in one frame completes in the next, the main thread
    // waiting for the worker if it lags, so runs repeat frame for frame.
    bool waitForLoads = false;
};

class AssetStore : public EngineService {
public:
    using Options = AssetStoreOptions;
    using Failed = std::function<void(const LoadError&)>;
    template <class T>
    using Done = std::function<void(AssetPtr<T>)>;
    template <class T>
    using DoneAll = std::function<void(std::vector<AssetPtr<T>>)>;

    explicit AssetStore(Options options);
    ~AssetStore() override;

    // Makes the store the engine's service and hooks it into the frame.
    static AssetStore& Install(Engine& engine, Options options = {});
    // The current engine's store, or null.
    static AssetStore* Current();

    const ContentRoot& Content() const { return content_; }
    void SetWaitForLoads(bool wait) { waitForLoads_ = wait; }

    // One asset.
    template <class T>
    AssetHandle Load(const std::string& key, Done<T> done, Failed failed = {}) {
        return Start(
            {MakeRequest<T>(key)},
            [done = std::move(done)](std::vector<std::shared_ptr<const void>>& assets) {
                if (done) done(std::static_pointer_cast<const T>(assets.front()));
            },
            std::move(failed));
    }

    // Every asset of `keys` (repeated keys once, in first-seen order), as one load: `done` gets
    // them in that order; the first key that fails fails the whole load.
    template <class T>
    AssetHandle LoadAll(const std::vector<std::string>& keys, DoneAll<T> done, Failed failed = {}) {
        std::vector<Request> requests;
        for (auto& k : keys) {
            bool seen = false;
            for (auto& r : requests) seen = seen || r.key == k;
            if (!seen) requests.push_back(MakeRequest<T>(k));
        }
        return Start(
            std::move(requests),
            [done = std::move(done)](std::vector<std::shared_ptr<const void>>& assets) {
                std::vector<AssetPtr<T>> out;
                out.reserve(assets.size());
                for (auto& a : assets) out.push_back(std::static_pointer_cast<const T>(a));
                if (done) done(std::move(out));
            },
            std::move(failed));
    }

    // Loads on the calling (main) thread at once, for tools, tests and the boot. Throws LoadError.
    template <class T>
    AssetPtr<T> LoadNow(const std::string& key) {
        return std::static_pointer_cast<const T>(LoadNowErased(MakeRequest<T>(key)));
    }

    // The cached asset, or null.
    template <class T>
    AssetPtr<T> Cached(const std::string& key) const {
        return std::static_pointer_cast<const T>(cache_->Find({typeid(T), key}));
    }

    // Blocks until the worker has read and parsed every load started so far (delivery still
    // waits for the next frame).
    void WaitForWorker();
    // Loads started and not yet completed.
    size_t LoadingCount() const { return operations_.size(); }
    size_t CachedCount() const { return cache_->Size(); }

    // Completes the loads whose files are ready. Run once a frame by the stage hook.
    void DeliverCompleted();

private:
    struct Request {
        std::string key;
        std::type_index type = typeid(void);
        AssetKind kind = AssetKind::Text;
        std::function<std::shared_ptr<const void>(const Json&)> readRecord;
    };
    // One file read and parsed, with its text kept for locating errors.
    struct ParsedDoc {
        std::filesystem::path file;
        std::string text;
        Json json;
        std::exception_ptr error;
    };
    struct Job {
        std::vector<Request> requests;
        // Filled by the worker: texts and records by request index; templates (and the
        // templates they instance) as parsed documents by key.
        std::vector<std::shared_ptr<const void>> assets;
        std::vector<std::exception_ptr> errors;
        std::map<std::string, ParsedDoc> docs;
        bool done = false;  // guarded by mutex_
    };
    struct Operation {
        std::shared_ptr<AssetOperation> state;
        std::shared_ptr<Job> job;
        uint64_t startedFrame = 0;
        std::function<void(std::vector<std::shared_ptr<const void>>&)> done;
        Failed failed;
    };

    template <class T>
    static Request MakeRequest(const std::string& key) {
        Request r;
        r.key = key;
        r.type = typeid(T);
        r.kind = AssetKindOf<T>::kind;
        if constexpr (AssetKindOf<T>::kind == AssetKind::Record) r.readRecord = &ReadRecordAsset<T>;
        return r;
    }

    AssetHandle Start(std::vector<Request> requests, std::function<void(std::vector<std::shared_ptr<const void>>&)> done,
                      Failed failed);
    std::shared_ptr<const void> LoadNowErased(Request request);
    // Worker side: reads and parses everything `job` needs.
    void Process(Job& job) const;
    void ParseTemplateTree(const std::string& key, std::map<std::string, ParsedDoc>& docs) const;
    ParsedDoc ReadDoc(const std::string& key) const;
    // Main side: the asset of request `index`, from the cache or from the job's results.
    std::shared_ptr<const void> Finish(Job& job, size_t index);
    std::shared_ptr<const TemplateAsset> BuildTemplate(const std::string& key, std::map<std::string, ParsedDoc>& docs,
                                                       std::vector<std::string>& stack);
    void Complete(Operation& op);
    void Fail(Operation& op, const LoadError& error);
    void WorkerLoop();

    ContentRoot content_;
    bool waitForLoads_;
    std::shared_ptr<AssetCache> cache_ = std::make_shared<AssetCache>();
    std::vector<Operation> operations_;  // in the order started
    uint64_t frame_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable workCv_;
    std::condition_variable doneCv_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Torvane::Engine
