/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. Begin
 * writes the bytes on the calling thread, then hands the descriptor to a worker that flushes,
 * closes and renames. busy_ allows one write at a time and keeps tmp_ unchanged while the worker
 * uses it. Worker failures wait in problem_ until Finish or TakeProblem collects them.
 */
#include "engine/storage/PreferencesWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Torvane::Engine {

namespace fs = std::filesystem;

namespace {
// Call it before any cleanup: a close or unlink in between could overwrite errno.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data: if 6 of 10 bytes go, the next call starts at
        // byte 6 with 4 left.
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

fs::path PreferencesWriter::TempPath(const fs::path& file) { return fs::path(file).concat(".tmp"); }

// Begin tries the names in this order, and Preferences::Load searches the same list for leftovers.
std::vector<fs::path> PreferencesWriter::TempPaths(const fs::path& file) {
    return {TempPath(file), fs::path(file).concat(".tmp.1"), fs::path(file).concat(".tmp.2")};
}

PreferencesWriter::PreferencesWriter(fs::path file, bool sync)
    : file_(std::move(file)), temps_(TempPaths(file_)), sync_(sync) {
    // Started in the body, once the members Run uses have been constructed.
    worker_ = std::thread([this] { Run(); });
}

PreferencesWriter::~PreferencesWriter() {
    // Lets a running write end first; its problem is discarded here, so a caller who wants it must
    // call Finish beforehand.
    Finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    worker_.join();
}

PreferencesWriter::Result PreferencesWriter::Begin(const std::string& bytes, std::string& problem) {
    {
        std::lock_guard lock(mutex_);
        if (busy_) return Result::Busy;
    }
    // The first name that is free or a file of ours; a folder or a link there is not ours to
    // remove, and a link would move the write elsewhere.
    int fd = -1;
    // Still empty after the loop means that every name was skipped.
    tmp_.clear();
    for (const fs::path& tmp : temps_) {
        struct stat st {};
        if (::lstat(tmp.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) continue;
        tmp_ = tmp;
        fd = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        // A folder or link may have appeared since lstat, so those two errors move on to the next
        // name; others end the search.
        if (fd >= 0 || (errno != EISDIR && errno != ELOOP)) break;
    }
    if (fd < 0) {
        if (tmp_.empty()) {
            problem = "no free name for the temporary file beside " + file_.string();
        } else {
            problem = Errno("cannot create " + tmp_.string());
        }
        return Result::Failed;
    }
    if (!WriteAll(fd, bytes)) {
        problem = Errno("cannot write " + tmp_.string());
        ::close(fd);
        ::unlink(tmp_.c_str());
        return Result::Failed;
    }
    {
        // Both fields change under one lock, and from here the worker owns the descriptor and
        // closes it.
        std::lock_guard lock(mutex_);
        busy_ = true;
        pendingFd_ = fd;
    }
    cv_.notify_all();
    return Result::Started;
}

// Runs without the mutex during disk work, so Begin and TakeProblem need not wait for it. The
// flush precedes the rename so that the final name does not refer to unflushed data, and a failure
// at any step up to the rename leaves the old file in place.
void PreferencesWriter::Complete(int fd) {
    std::string problem;
    if (sync_ && ::fdatasync(fd) != 0) problem = Errno("cannot flush " + tmp_.string());
    if (::close(fd) != 0 && problem.empty()) problem = Errno("cannot close " + tmp_.string());
    if (problem.empty() && ::rename(tmp_.c_str(), file_.c_str()) != 0)
        problem = Errno("cannot rename " + tmp_.string() + " to " + file_.string());
    if (!problem.empty()) {
        ::unlink(tmp_.c_str());
    } else if (sync_) {
        // The rename lives in the folder: flush it too so it survives a power cut.
        fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    // Storing the problem together with clearing busy_ means a woken Finish sees the result of
    // that write.
    std::lock_guard lock(mutex_);
    if (!problem.empty()) problem_ = problem;
    busy_ = false;
}

void PreferencesWriter::Run() {
    for (;;) {
        int fd;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return stopping_ || pendingFd_ >= 0; });
            // Checking the descriptor rather than stopping_ lets a write already handed over
            // complete before the thread ends.
            if (pendingFd_ < 0) return;  // stopping with nothing left
            fd = pendingFd_;
            pendingFd_ = -1;
        }
        Complete(fd);
        // Finish and Run wait on the same condition variable, hence notify_all throughout.
        cv_.notify_all();
    }
}

// Returns at once when no write is running; an empty string means no problem is waiting. Taking
// the problem clears it, so it is reported once.
std::string PreferencesWriter::Finish() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return !busy_; });
    return std::exchange(problem_, {});
}

std::string PreferencesWriter::TakeProblem() {
    std::lock_guard lock(mutex_);
    return std::exchange(problem_, {});
}

}  // namespace Torvane::Engine
