/*
 * Maps keys to files in two steps: CheckKey judges the text alone, then Resolve follows the links
 * of an existing file and compares its real path with the canonical root.
 */
#include "engine/assets/ContentRoot.h"

#include <SDL.h>

#include <system_error>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

namespace fs = std::filesystem;

#ifndef TORVANE_SOURCE_CONTENT
#define TORVANE_SOURCE_CONTENT "content"
#endif

ContentRoot::ContentRoot(fs::path dir) : dir_(dir.empty() ? DefaultDir() : std::move(dir)) {
    std::error_code ec;
    // The error_code forms report trouble without throwing filesystem errors; the fallback then
    // tidies the path by its text alone.
    canonicalDir_ = fs::weakly_canonical(fs::absolute(dir_, ec), ec);
    if (ec) canonicalDir_ = dir_.lexically_normal();
}

std::string ContentRoot::CheckKey(std::string_view key) {
    if (key.empty()) return "the key is empty";
    if (key.find('\0') != std::string_view::npos) return "the key contains a NUL character";
    if (key.front() == '/' || key.front() == '~') return "absolute keys are refused";
    // Catches drive prefixes such as "C:", which on Windows could make the join in Resolve drop
    // the content folder.
    if (key.size() >= 2 && key[1] == ':') return "absolute keys are refused";
    if (key.find('\\') != std::string_view::npos) return "keys use '/' between folders, never '\\'";
    // Matches anywhere in the key, so a file name such as "a..b" is refused too.
    if (key.find("..") != std::string_view::npos) return "keys containing \"..\" are refused";
    return {};
}

fs::path ContentRoot::Resolve(std::string_view key) const {
    if (std::string why = CheckKey(key); !why.empty()) throw LoadError("cannot load \"" + std::string(key) + "\": " + why);
    fs::path file = dir_ / fs::path(std::string(key));
    std::error_code ec;
    if (fs::exists(file, ec)) {
        // A link inside the content folder must not lead outside it.
        fs::path real = fs::canonical(file, ec);
        if (!ec) {
            auto rel = real.lexically_relative(canonicalDir_);
            // With root /c/content, a real path of /c/other/x becomes "../other/x", whose first
            // part gives it away.
            if (rel.empty() || *rel.begin() == "..")
                throw LoadError("cannot load \"" + std::string(key) + "\" (file " + file.string() +
                                "): the file lies outside the content folder " + dir_.string());
        }
    }
    return file;
}

fs::path ContentRoot::DefaultDir() {
    if (char* base = SDL_GetBasePath()) {
        fs::path beside = fs::path(base) / "content";
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(beside, ec)) return beside;
    }
    return fs::path(TORVANE_SOURCE_CONTENT);
}

}  // namespace Torvane::Engine
