#pragma once
// Where asset keys live on disk. A key is the asset's path below the content root, always with
// forward slashes ("Brain_Lv/12/game.prefab"). Keys come from content files and the command line,
// so they are treated as outside input: empty, absolute and backslashed keys, keys containing
// "..", and keys that reach outside the root through a link are refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace Torvane::Engine {

class ContentRoot {
public:
    // `dir` empty: the default (see DefaultDir).
    explicit ContentRoot(std::filesystem::path dir = {});

    const std::filesystem::path& Dir() const { return dir_; }

    // The file of `key`. Throws LoadError naming the key and the rule it breaks. The file need
    // not exist; when it does, it must lie inside the root once links are followed.
    std::filesystem::path Resolve(std::string_view key) const;

    // Empty when the key is acceptable, else why not.
    static std::string CheckKey(std::string_view key);

    // "content/" beside the running binary (the build links it there), else the source tree's.
    static std::filesystem::path DefaultDir();

private:
    std::filesystem::path dir_;
    std::filesystem::path canonicalDir_;
};

}  // namespace Torvane::Engine
