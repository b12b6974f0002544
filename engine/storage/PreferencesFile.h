#pragma once
// The preferences file's format: one JSON object of text keys to 32-bit integers, one entry a
// line, keys in order. PreferencesWriter puts it on the disk.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Torvane::Engine {

class PreferencesFile {
public:
    using Values = std::map<std::string, int32_t, std::less<>>;

    enum class Status {
        Missing,     // no such file
        Read,        // parsed; `values` holds every value that is a 32-bit integer
        Unopenable,  // there, but it cannot be read (permissions, a folder, an I/O error)
        Unparsable,  // read, but it is not a JSON object
    };
    struct ReadResult {
        Status status = Status::Missing;
        Values values;
        std::string problem;               // why the file is unopenable or unparsable
        std::vector<std::string> dropped;  // "\"key\" is not an integer" for each value left out
    };
    // Reads the file, keeping every value it can: a value of the wrong type or out of range is
    // dropped alone and named in `dropped`.
    static ReadResult Read(const std::filesystem::path& file);

    // The file's bytes for `values`.
    static std::string Serialise(const Values& values);

    // Renames a bad file to "<file>.corrupt" (or ".corrupt.N" when that is taken). Returns the
    // new name, or empty when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);
    // The copies MoveAside has made of `file`, newest first.
    static std::vector<std::filesystem::path> AsideCopies(const std::filesystem::path& file);

    // Keys must be valid UTF-8 to survive a round trip through JSON.
    static bool IsValidKey(const std::string& key);
};

}  // namespace Torvane::Engine
