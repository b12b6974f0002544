#pragma once
// A loaded JSON text file (".json"), kept as parsed JSON and as its source text (readers that
// need the members in document order, or repeated keys, parse the text themselves).
#include <string>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class TextAsset {
public:
    TextAsset(std::string key, Json data, std::string text = {})
        : key_(std::move(key)), data_(std::move(data)), text_(std::move(text)) {}

    const std::string& Key() const { return key_; }
    const Json& Data() const { return data_; }
    const std::string& Text() const { return text_; }

private:
    std::string key_;
    Json data_;
    std::string text_;
};

}  // namespace Torvane::Engine
