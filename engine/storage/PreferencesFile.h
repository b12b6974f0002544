#pragma once
// The preferences file's format: one JSON object of text keys to 32-bit integers, one entry a
// line, keys in order. PreferencesWriter puts it on the disk.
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

    // The file's bytes for `values`.
    static std::string Serialise(const Values& values);

    // Renames a bad file to "<file>.corrupt" (or ".corrupt.N" when that is taken). Returns the
    // new name, or empty when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    // Keys must be valid UTF-8 to survive a round trip through JSON.
    static bool IsValidKey(const std::string& key);
};

}  // namespace Torvane::Engine
