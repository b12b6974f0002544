#include "engine/storage/Preferences.h"

#include <SDL.h>

#include <system_error>

#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace fs = std::filesystem;

namespace {
// After deferred destroys, so changes made in OnDestroy hooks reach the disk in their frame;
// late in the stage so other end-of-frame work that stores values comes first.
constexpr int kFlushOrder = 1000;
}  // namespace

Preferences::Preferences(Options options) {
    fs::path dir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("preferences: cannot create the data folder " + dir.string() + ": " + ec.message());
    file_ = dir / kFileName;
    Load();
    writer_ = std::make_unique<PreferencesWriter>(file_, options.syncToDisk);
}

Preferences::~Preferences() { Save(); }

Preferences& Preferences::Install(Engine& engine, Options options) {
    Preferences* prefs = engine.SetService(std::make_unique<Preferences>(std::move(options)));
    engine.AddStageHook(Stage::EndOfFrame, [prefs] { prefs->Flush(); }, kFlushOrder);
    return *prefs;
}

Preferences* Preferences::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<Preferences>() : nullptr;
}

fs::path Preferences::DefaultDataDir() {
    if (char* path = SDL_GetPrefPath("Torvane", "Torvane")) {
        fs::path dir(path);
        SDL_free(path);
        return dir;
    }
    Log::Warning(std::string("preferences: SDL has no data folder (") + SDL_GetError() + "); using the current folder");
    return fs::path(".");
}

void Preferences::Load() {
    // A temporary file is newer than the file whenever it exists (see PreferencesWriter.h): when
    // it is whole, the run before ended between writing it and renaming it; finish that.
    fs::path tmp = PreferencesWriter::TempPath(file_);
    std::error_code ec;
    if (fs::exists(tmp, ec)) {
        bool whole = PreferencesFile::Read(tmp).problem.empty();
        if (whole) fs::rename(tmp, file_, ec);
        if (whole && !ec) {
            Log::Info("preferences: completed a save that was cut short");
        } else {
            fs::remove(tmp, ec);
            Log::Info("preferences: dropped an unfinished save; keeping " + file_.string());
        }
    }
    PreferencesFile::ReadResult r = PreferencesFile::Read(file_);
    if (r.problem.empty()) {
        values_ = std::move(r.values);
        return;
    }
    fs::path aside = PreferencesFile::MoveAside(file_);
    if (aside.empty()) {
        Log::Error("preferences: " + file_.string() + " is unreadable (" + r.problem +
                   ") and could not be moved aside; starting with empty preferences");
    } else {
        Log::Error("preferences: " + file_.string() + " is unreadable (" + r.problem + "); moved it to " +
                   aside.string() + " and started with empty preferences");
    }
    values_.clear();
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second != value) {
            it->second = value;
            dirty_ = true;
        }
        return;
    }
    std::string k(key);
    if (!PreferencesFile::IsValidKey(k)) {
        Log::Error("preferences: refused a key that is not valid UTF-8");
        return;
    }
    values_.emplace(std::move(k), value);
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void Preferences::Report(const std::string& problem) {
    // Kept dirty, so a later frame tries again; one line per run of failures.
    dirty_ = true;
    if (!reportedFailure_) Log::Error("preferences: could not save: " + problem);
    reportedFailure_ = true;
}

void Preferences::Flush() {
    if (std::string problem = writer_->TakeProblem(); !problem.empty()) Report(problem);
    if (!dirty_) return;
    std::string problem;
    switch (writer_->Begin(PreferencesFile::Serialise(values_), problem)) {
        case PreferencesWriter::Result::Started:
            dirty_ = false;
            reportedFailure_ = false;
            break;
        case PreferencesWriter::Result::Busy: break;  // the previous frame's write: next frame
        case PreferencesWriter::Result::Failed: Report(problem); break;
    }
}

bool Preferences::Save() {
    if (std::string problem = writer_->Finish(); !problem.empty()) Report(problem);
    if (dirty_) {
        std::string problem;
        if (writer_->Begin(PreferencesFile::Serialise(values_), problem) == PreferencesWriter::Result::Started) {
            dirty_ = false;
            problem = writer_->Finish();
        }
        if (!problem.empty()) Report(problem);
    }
    if (!dirty_) reportedFailure_ = false;
    return !dirty_;
}

}  // namespace Torvane::Engine
