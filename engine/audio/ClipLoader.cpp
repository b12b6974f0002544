#include "engine/audio/ClipLoader.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/EffectSynth.h"
#include "engine/audio/MusicSynth.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

namespace {
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

bool ClipLoader::IsSafeKey(const std::string& key) {
    if (key.empty() || key[0] == '/' || key[0] == '\\' || key.find(':') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(key))
        if (part == "..") return false;
    return key.find('\\') == std::string::npos && key.find('\0') == std::string::npos;
}

std::string ClipLoader::DefaultContentRoot() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "content";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(beside, ec)) return beside.string();
    }
#ifdef TORVANE_SOURCE_CONTENT
    return TORVANE_SOURCE_CONTENT;
#else
    return "content";
#endif
}

std::string ClipLoader::ReadContentFile(const std::string& key, const std::string& contentRoot) {
    if (!IsSafeKey(key)) throw LoadError(key + ": refused: a clip key must be a relative path inside the content folder");
    std::ifstream in(std::filesystem::path(contentRoot) / key, std::ios::binary);
    if (!in) throw LoadError(key + ": cannot read the file under " + contentRoot);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

AudioClipPtr ClipLoader::FromText(const std::string& text, const std::string& key) {
    if (EndsWith(key, ".sfx.json")) return EffectSynth::FromText(text, key, key);
    if (EndsWith(key, ".music.json")) return MusicSynth::FromText(text, key, key);
    throw LoadError(key + ": not a clip: the name must end in .sfx.json or .music.json");
}

AudioClipPtr ClipLoader::Load(const std::string& key, const std::string& contentRoot) {
    return FromText(ReadContentFile(key, contentRoot), key);
}

}  // namespace Torvane::Engine
