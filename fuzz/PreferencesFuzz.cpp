// The preferences file as the store finds it on the disk at start.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/PreferencesFile.h"
#include "fuzz/FuzzInput.h"

using namespace Torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    // One file per process, gone when the run ends.
    struct ScratchFile {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("torvane-fuzz-prefs-" + std::to_string(::getpid()) + ".json");
        ~ScratchFile() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    static const ScratchFile scratch;
    const std::filesystem::path& file = scratch.path;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Engine::PreferencesFile::ReadResult r = Engine::PreferencesFile::Read(file);
    // Whatever was read must write back as a file that reads the same.
    if (r.status == Engine::PreferencesFile::Status::Read) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << Engine::PreferencesFile::Serialise(r.values);
        if (Engine::PreferencesFile::Read(file).values != r.values) __builtin_trap();
    }
    return 0;
}
