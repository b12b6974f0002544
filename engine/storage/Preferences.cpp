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
    engine.AddStageHook(
        Stage::EndOfFrame, [prefs] { prefs->Flush(); }, kFlushOrder);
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

namespace {
std::string DroppedList(const std::vector<std::string>& dropped) {
    std::string out;
    for (const std::string& d : dropped) out += (out.empty() ? "" : "; ") + d;
    return out;
}
}  // namespace

void Preferences::Load() {
    using Status = PreferencesFile::Status;
    std::error_code ec;
    // A temporary file is newer than the file whenever it exists (see PreferencesWriter.h): when
    // one parses, the run before ended between writing it and renaming it; finish that. Torn
    // ones are unfinished writes, and the file before them is whole.
    fs::path newest;
    fs::file_time_type newestTime{};
    for (const fs::path& tmp : PreferencesWriter::TempPaths(file_)) {
        if (!fs::is_regular_file(fs::symlink_status(tmp, ec))) continue;
        fs::file_time_type t = fs::last_write_time(tmp, ec);
        if (PreferencesFile::Read(tmp).status == Status::Read && (newest.empty() || t > newestTime)) {
            newest = tmp;
            newestTime = t;
        }
    }
    for (const fs::path& tmp : PreferencesWriter::TempPaths(file_)) {
        if (tmp == newest || !fs::is_regular_file(fs::symlink_status(tmp, ec))) continue;
        fs::remove(tmp, ec);
        Log::Info("preferences: dropped an unfinished save (" + tmp.string() + ")");
    }
    if (!newest.empty()) {
        fs::rename(newest, file_, ec);
        if (ec) {
            // The file's place is taken (by a folder, say): play on with the newest values.
            values_ = PreferencesFile::Read(newest).values;
            Log::Error("preferences: cannot put the last save " + newest.string() + " in place (" + ec.message() +
                       "); took its values");
            return;
        }
        Log::Info("preferences: completed a save that was cut short");
    }

    PreferencesFile::ReadResult r = PreferencesFile::Read(file_);
    switch (r.status) {
        case Status::Missing: return;
        case Status::Read: break;
        case Status::Unopenable:
            // Perhaps only for now (a permission, a folder in the way): the file may hold the
            // player's progress, so it is neither moved nor overwritten.
            saving_ = false;
            Log::Error("preferences: cannot read " + file_.string() + " (" + r.problem +
                       "); it is left as it is, and this run does not save its changes");
            return;
        case Status::Unparsable: {
            // Not ours to read any more. The newest copy set aside before that reads is the best
            // save left (an earlier run may have set aside a whole file over one bad value).
            PreferencesFile::ReadResult best;
            fs::path bestPath;
            for (const fs::path& copy : PreferencesFile::AsideCopies(file_)) {
                best = PreferencesFile::Read(copy);
                if (best.status == Status::Read) {
                    bestPath = copy;
                    break;
                }
            }
            fs::path aside = PreferencesFile::MoveAside(file_);
            if (aside.empty()) {
                saving_ = false;
                Log::Error("preferences: " + file_.string() + " does not parse (" + r.problem +
                           ") and could not be moved aside; this run does not save its changes");
                return;
            }
            if (bestPath.empty()) {
                Log::Error("preferences: " + file_.string() + " does not parse (" + r.problem + "); moved it to " +
                           aside.string() + " and started with empty preferences");
                return;
            }
            Log::Error("preferences: " + file_.string() + " does not parse (" + r.problem + "); moved it to " +
                       aside.string() + " and took the values of " + bestPath.string());
            r = std::move(best);
            dirty_ = true;  // put them back in the file
            break;
        }
    }
    values_ = std::move(r.values);
    if (!r.dropped.empty())
        Log::Warning("preferences: left out values of " + file_.string() +
                     " that are not 32-bit integers: " + DroppedList(r.dropped));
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
    if (!dirty_ || !saving_) return;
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
    if (dirty_ && saving_) {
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
