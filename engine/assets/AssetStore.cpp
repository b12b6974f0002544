/*
 * Carries each load through two halves. Start records an Operation and queues its Job; the worker
 * thread takes jobs in order and fills them with parsed documents, texts and records;
 * DeliverCompleted then picks out finished operations on the main thread, where Complete builds
 * templates, fills the cache, takes the holds and calls back. The mutex guards the queue, the two
 * worker flags and the done flag of queued jobs, while the cache, the operation list and the frame
 * counter belong to the main thread and have no lock. A job's results are written before its done
 * flag is set and read only after it is seen.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Guard.h"

namespace Torvane::Engine {

namespace {
// After platform events, before the frame's input and Start: a completion that instantiates a
// template gets its components started and updated in the same frame.
constexpr int kDeliveryOrder = 1000;

std::string KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Text: return "text";
        case AssetKind::Record: return "record";
    }
    return "asset";
}
}  // namespace

AssetStore::AssetStore(Options options) : content_(std::move(options.contentDir)), waitForLoads_(options.waitForLoads) {
    // Started in the body, when every member is constructed, because the loop uses the mutex, the
    // queue and the flags straight away.
    worker_ = std::thread([this] { WorkerLoop(); });
}

AssetStore::~AssetStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs still queued are discarded and their callbacks never run; a job already in hand is
        // finished before the join below returns.
        queue_.clear();
    }
    workCv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

AssetStore& AssetStore::Install(Engine& engine, Options options) {
    AssetStore* store = engine.SetService(std::make_unique<AssetStore>(std::move(options)));
    // The hook keeps a bare pointer, so the store must live for as long as the hook can run.
    engine.AddStageHook(
        Stage::PlatformEvents, [store] { store->DeliverCompleted(); }, kDeliveryOrder);
    return *store;
}

AssetStore* AssetStore::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<AssetStore>() : nullptr;
}

// ---------------------------------------------------------------- starting

AssetHandle AssetStore::Start(std::vector<Request> requests,
                              std::function<void(std::vector<std::shared_ptr<const void>>&)> done, Failed failed) {
    Operation op;
    op.state = std::make_shared<AssetOperation>();
    op.startedFrame = frame_;
    op.done = std::move(done);
    op.failed = std::move(failed);
    // An empty request list counts as all cached, so it skips the worker and completes in a later
    // frame with no assets.
    bool allCached = std::all_of(requests.begin(), requests.end(), [this](const Request& r) {
        return cache_->Find({r.type, r.key}) != nullptr;
    });
    op.job = std::make_shared<Job>();
    op.job->requests = std::move(requests);
    if (allCached) {
        // No lock is needed, since this job is never queued and the worker cannot see it. The
        // notify below is then harmless: the worker finds its wait condition false and sleeps on.
        op.job->done = true;
    } else {
        std::lock_guard lock(mutex_);
        queue_.push_back(op.job);
    }
    workCv_.notify_one();
    AssetHandle handle(op.state, cache_);
    operations_.push_back(std::move(op));
    return handle;
}

// Runs both halves at once on a job of its own, so it does not wait behind queued loads. It takes
// no hold on the result.
std::shared_ptr<const void> AssetStore::LoadNowErased(Request request) {
    if (auto cached = cache_->Find({request.type, request.key})) return cached;
    Job job;
    job.requests.push_back(std::move(request));
    Process(job);
    return Finish(job, 0);
}

// ---------------------------------------------------------------- worker side

void AssetStore::WorkerLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            workCv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = queue_.front();
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitForWorker can't see an empty queue and an
            // idle worker while a job is in hand.
            busy_ = true;
        }
        // Runs without the lock so that the main thread can queue more loads during file reads.
        Process(*job);
        {
            std::lock_guard lock(mutex_);
            job->done = true;
            busy_ = false;
        }
        doneCv_.notify_all();
    }
}

AssetStore::ParsedDoc AssetStore::ReadDoc(const std::string& key) const {
    ParsedDoc doc;
    try {
        // Kept apart from the reading below because a refused key already gives a complete message
        // and has no file to name.
        doc.file = content_.Resolve(key);
    } catch (const LoadError&) {
        doc.error = std::current_exception();
        return doc;
    }
    try {
        doc.text = JsonReader::ReadFile(doc.file);
        doc.json = JsonReader::Parse(doc.text);
    } catch (const LoadError& e) {
        doc.error = std::make_exception_ptr(AssetError::About(key, doc.file, e.what()));
    } catch (const std::exception& e) {
        doc.error = std::make_exception_ptr(AssetError::About(key, doc.file, e.what()));
    }
    return doc;
}

void AssetStore::ParseTemplateTree(const std::string& key, std::map<std::string, ParsedDoc>& docs) const {
    if (docs.count(key)) return;
    // The entry exists before the recursion, so templates that instance each other end at the
    // check above instead of recursing forever; BuildTemplate reports the cycle.
    ParsedDoc& doc = docs[key] = ReadDoc(key);
    if (doc.error) return;
    std::vector<std::string> nested;
    TemplateBuilder::CollectInstanceKeys(doc.json, nested);
    // A nested key that breaks the rules is passed over here. If the build asks for it,
    // BuildTemplate finds no document, reads it then and gets the error from Resolve.
    for (auto& k : nested)
        if (ContentRoot::CheckKey(k).empty()) ParseTemplateTree(k, docs);
}

void AssetStore::Process(Job& job) const {
    job.assets.assign(job.requests.size(), nullptr);
    job.errors.assign(job.requests.size(), nullptr);
    for (size_t i = 0; i < job.requests.size(); ++i) {
        const Request& r = job.requests[i];
        if (r.kind == AssetKind::Template) {
            ParseTemplateTree(r.key, job.docs);
            // Templates leave their asset and error slots null; their documents, with any read
            // errors, wait in docs for the main thread.
            continue;
        }
        ParsedDoc doc = ReadDoc(r.key);
        if (doc.error) {
            job.errors[i] = doc.error;
            continue;
        }
        try {
            if (r.kind == AssetKind::Text)
                job.assets[i] = std::make_shared<const TextAsset>(r.key, std::move(doc.json), std::move(doc.text));
            else
                job.assets[i] = r.readRecord(doc.json);
        } catch (const LoadError& e) {
            // A LoadError can carry a JSON path, so the text goes along to locate the fault; other
            // exceptions name only the file.
            job.errors[i] = std::make_exception_ptr(AssetError::About(r.key, doc.file, doc.text, e));
        } catch (const std::exception& e) {
            job.errors[i] = std::make_exception_ptr(AssetError::About(r.key, doc.file, e.what()));
        }
    }
}

// ---------------------------------------------------------------- main side

std::shared_ptr<const TemplateAsset> AssetStore::BuildTemplate(const std::string& key,
                                                               std::map<std::string, ParsedDoc>& docs,
                                                               std::vector<std::string>& stack) {
    if (auto cached = cache_->Find({typeid(TemplateAsset), key}))
        return std::static_pointer_cast<const TemplateAsset>(cached);
    // The stack holds the keys now being built. If A instances B and B instances A, the second
    // request for A finds A, B on the stack and reports "A" -> "B" -> "A".
    if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
        std::string chain;
        for (auto& k : stack) chain += "\"" + k + "\" -> ";
        throw LoadError("cannot load \"" + key + "\": the template instances itself (" + chain + "\"" + key + "\")");
    }
    // A template found cached when its load started, or instanced through one, may not have
    // been read: read it now.
    if (!docs.count(key)) ParseTemplateTree(key, docs);
    // The reference stays good while nested builds add documents, because inserting into a
    // std::map does not move its elements.
    ParsedDoc& doc = docs[key];
    if (doc.error) std::rethrow_exception(doc.error);

    stack.push_back(key);
    std::unique_ptr<Node> root;
    try {
        // "Brain_Lv/1/game.prefab" gives the root name "game"; a key ending in '/' has no stem, so
        // the whole key is used.
        std::string rootName = std::filesystem::path(key).stem().string();
        root = TemplateBuilder::Build(
            doc.json, rootName.empty() ? key : rootName,
            [&](const std::string& nestedKey) -> const Node& { return BuildTemplate(nestedKey, docs, stack)->Root(); });
    } catch (const LoadError& e) {
        stack.pop_back();
        throw AssetError::About(key, doc.file, doc.text, e);
    } catch (const std::exception& e) {
        stack.pop_back();
        throw AssetError::About(key, doc.file, e.what());
    }
    stack.pop_back();
    auto asset = std::make_shared<const TemplateAsset>(key, std::move(root));
    // Reached only after a successful build. Nested templates were cached by their own calls and
    // stay cached even if the outer one fails.
    cache_->Put({typeid(TemplateAsset), key}, asset);
    return asset;
}

std::shared_ptr<const void> AssetStore::Finish(Job& job, size_t index) {
    const Request& r = job.requests[index];
    // When two loads of one key overlap, the later one to finish takes the cached object and
    // ignores its own result, so both share one asset.
    if (auto cached = cache_->Find({r.type, r.key})) return cached;
    if (r.kind == AssetKind::Template) {
        std::vector<std::string> stack;
        return BuildTemplate(r.key, job.docs, stack);
    }
    if (index < job.errors.size() && job.errors[index]) std::rethrow_exception(job.errors[index]);
    if (index >= job.assets.size() || !job.assets[index])
        throw LoadError("cannot load \"" + r.key + "\": the " + KindName(r.kind) + " was never read");
    cache_->Put({r.type, r.key}, job.assets[index]);
    return job.assets[index];
}

void AssetStore::Fail(Operation& op, const LoadError& error) {
    // State is settled before the callback, so a handle queried inside it already reads as failed.
    op.state->status = AssetOperation::Status::Failed;
    op.state->error = std::make_exception_ptr(error);
    if (op.failed) Guard::Run("asset load failure", [&] { op.failed(error); });
}

void AssetStore::Complete(Operation& op) {
    if (op.state->status == AssetOperation::Status::Released) return;
    std::vector<std::shared_ptr<const void>> assets;
    std::vector<AssetCacheKey> held;
    try {
        for (size_t i = 0; i < op.job->requests.size(); ++i) {
            assets.push_back(Finish(*op.job, i));
            held.push_back({op.job->requests[i].type, op.job->requests[i].key});
        }
    } catch (const LoadError& e) {
        Fail(op, e);
        return;
    } catch (const std::exception& e) {
        // The list grows by one per finished request, so its size is the index of the failing one:
        // if the second of three throws, it is 1.
        Fail(op, LoadError(std::string("cannot load \"") + op.job->requests[assets.size()].key + "\": " + e.what()));
        return;
    }
    // Holds are taken only when every request has succeeded, and before the callback, so a Release
    // made inside it counts down exactly what was counted up.
    cache_->Hold(held);
    op.state->held = std::move(held);
    op.state->status = AssetOperation::Status::Succeeded;
    if (op.done) Guard::Run("asset load completion", [&] { op.done(assets); });
}

void AssetStore::DeliverCompleted() {
    // A load started while this is 5 is due once it becomes 6; one started by a callback below is
    // stamped 6 and waits for the next call.
    ++frame_;
    if (operations_.empty()) return;
    std::vector<Operation> ready;
    {
        std::unique_lock lock(mutex_);
        for (auto it = operations_.begin(); it != operations_.end();) {
            bool due = it->startedFrame < frame_;
            if (due && waitForLoads_ && !it->job->done) {
                auto job = it->job;
                // Waiting lets go of the mutex, which the worker needs to mark the job done.
                doneCv_.wait(lock, [&] { return job->done; });
            }
            if (due && it->job->done) {
                ready.push_back(std::move(*it));
                it = operations_.erase(it);
            } else {
                // Left for a later frame. A fully cached load started afterwards can overtake it,
                // as its job was done from the start.
                ++it;
            }
        }
    }
    // Outside the lock and the list: callbacks start new loads.
    for (auto& op : ready) Complete(op);
}

void AssetStore::WaitForWorker() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last job may still be in the worker's hands.
    doneCv_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

}  // namespace Torvane::Engine
