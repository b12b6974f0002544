#pragma once
// The preferences file: one JSON object of text keys to 32-bit integers, one entry a line.
// Writing goes to "<file>.tmp", is flushed to the disk, and is then renamed over the file, so
// a crash or a power cut leaves either the old file or the new one, never a torn one.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Torvane::Engine {

class PreferencesFile {
public:
    using Values = std::map<std::string, int32_t, std::less<>>;

    struct ReadResult {
        Values values;
        bool exists = false;
        std::string problem;  // empty when the file was missing or sound
    };
    // Reads the file. A file that cannot be parsed, or holds anything but integers in range,
    // comes back with `problem` set and no values.
    static ReadResult Read(const std::filesystem::path& file);

    // Writes `values` atomically. `sync`: flush the data and the folder to the disk. Returns an
    // empty string on success, else what went wrong.
    static std::string Write(const std::filesystem::path& file, const Values& values, bool sync);

    // Renames a bad file to "<file>.corrupt" (or ".corrupt.N" when that is taken). Returns the
    // new name, or empty when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    // Keys must be valid UTF-8 to survive a round trip through JSON.
    static bool IsValidKey(const std::string& key);
};

}  // namespace Torvane::Engine
