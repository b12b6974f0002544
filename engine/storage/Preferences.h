#pragma once
// Integer preferences under text keys, kept in the data folder (SDL's pref path, or the one the
// command line gives) in "preferences.json".
//
// Changes apply in memory at once; at the end of a frame with any change the whole store is
// written once, to a new file that is then renamed over the old one (see PreferencesWriter.h):
// a thousand changes in a frame cost one write, and a crash or a power cut never leaves a torn
// file. The frame's end hands the bytes to the file system; the flush to the disk and the
// rename follow on a worker within the disk's latency, and shutdown waits for them.
//
// Reading keeps every value it can. A value that is not a 32-bit integer is dropped alone, with a
// log line. A file that cannot be opened (a permission, a folder in its place) is left untouched
// and the run does not save, saying so. Only a file that does not parse is moved aside
// ("<file>.corrupt"), and then the newest earlier copy set aside that reads is taken; a whole
// temporary file left by a save cut short is taken before the file itself. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/storage/PreferencesFile.h"
#include "engine/storage/PreferencesWriter.h"

namespace Torvane::Engine {

struct PreferencesOptions {
    std::filesystem::path dataDir;  // empty: Preferences::DefaultDataDir()
    // Flush each write to the disk (fdatasync and a folder sync). Off only where losing the last
    // frame's changes to a power cut does not matter (benchmarks).
    bool syncToDisk = true;
};

class Preferences : public EngineService {
public:
    static constexpr const char* kFileName = "preferences.json";

    using Options = PreferencesOptions;

    explicit Preferences(Options options);
    // Writes any change not yet on disk.
    ~Preferences() override;

    // Makes the store the engine's service and flushes it at the end of every frame.
    static Preferences& Install(Engine& engine, Options options = {});
    // The current engine's store, or null.
    static Preferences* Current();
    // SDL's per-user folder for this game, created if needed; "." if SDL has none.
    static std::filesystem::path DefaultDataDir();

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // Keys must be valid UTF-8; others are refused with a log line.
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes and waits until they are in place; true when nothing is left
    // unsaved.
    bool Save();
    // The frame's end: starts a write of pending changes without waiting for the disk.
    void Flush();
    bool HasUnsavedChanges() const { return dirty_; }
    // False when the file could not be read and must not be overwritten: changes stay in memory.
    bool IsSaving() const { return saving_; }
    const std::filesystem::path& FilePath() const { return file_; }
    size_t Count() const { return values_.size(); }

private:
    void Load();
    void Report(const std::string& problem);

    std::filesystem::path file_;
    std::unique_ptr<PreferencesWriter> writer_;
    PreferencesFile::Values values_;
    bool dirty_ = false;
    bool saving_ = true;
    bool reportedFailure_ = false;
};

}  // namespace Torvane::Engine
