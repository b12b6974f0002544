#pragma once
// Puts preference snapshots on the disk without holding up the frame.
//
// Begin writes the snapshot into "<file>.tmp" at once (after that it survives a crash of the
// process); a worker thread then flushes it to the disk and renames it over the file, and syncs
// the folder, so a power cut leaves the old file or the new one, never a torn one. A new write
// starts only once the previous one is in place, so a "<file>.tmp" that exists is always newer
// than the file: Preferences takes it over at start when it is complete. Something other than a
// file in the temporary's place (a folder, a link) is left alone and the write goes to
// "<file>.tmp.1" (then ".tmp.2") instead.
//
// Flushing and the rename cost milliseconds on a real disk (ext4 forces out a file renamed
// over another); the main thread pays only for writing the bytes.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Torvane::Engine {

class PreferencesWriter {
public:
    // `sync`: flush data and folder to the disk before and after the rename.
    PreferencesWriter(std::filesystem::path file, bool sync);
    // Waits for the write in progress.
    ~PreferencesWriter();

    enum class Result { Started, Busy, Failed };
    // Busy: the previous write is not in place yet; try again later. Failed: `problem` says why.
    Result Begin(const std::string& bytes, std::string& problem);
    // Waits until the last write is in place. Returns what went wrong with it, if anything, and
    // clears that.
    std::string Finish();
    // What went wrong with a finished background write since the last call (empty: nothing).
    std::string TakeProblem();

    static std::filesystem::path TempPath(const std::filesystem::path& file);
    // Every name a write may use for its temporary, first choice first.
    static std::vector<std::filesystem::path> TempPaths(const std::filesystem::path& file);

private:
    void Run();
    void Complete(int fd);

    std::filesystem::path file_;
    std::vector<std::filesystem::path> temps_;
    std::filesystem::path tmp_;  // the temporary of the write in progress
    bool sync_;
    std::mutex mutex_;
    std::condition_variable cv_;
    int pendingFd_ = -1;  // a written temporary waiting for the worker
    bool busy_ = false;   // from Begin until the rename is done
    bool stopping_ = false;
    std::string problem_;
    std::thread worker_;
};

}  // namespace Torvane::Engine
