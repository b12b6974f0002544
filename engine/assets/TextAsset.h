#pragma once
// A loaded JSON text file (".json"), kept as parsed JSON.
#include <string>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class TextAsset {
public:
    TextAsset(std::string key, Json data) : key_(std::move(key)), data_(std::move(data)) {}

    const std::string& Key() const { return key_; }
    const Json& Data() const { return data_; }

private:
    std::string key_;
    Json data_;
};

}  // namespace Torvane::Engine
