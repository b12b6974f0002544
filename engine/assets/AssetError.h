#pragma once
// The one message format of failed loads:
//   cannot load "Brain_Lv/1/game.prefab" (file /.../content/Brain_Lv/1/game.prefab): line 12,
//   column 9, at /children/0/components/1/_speed: expected a number, got a string
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class AssetError {
public:
    // `inner` from reading the file's JSON `text`: its JSON path, when it has one, is placed
    // in the text to give the line and column.
    static LoadError About(std::string_view key, const std::filesystem::path& file, std::string_view text,
                           const LoadError& inner);
    // A complaint about the file as a whole ("no such file").
    static LoadError About(std::string_view key, const std::filesystem::path& file, const std::string& what);
};

}  // namespace Torvane::Engine
