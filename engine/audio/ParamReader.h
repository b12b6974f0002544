#pragma once
// Strict reading of a synth parameter file. Every problem is a LoadError whose message names the
// file and the field ("Audio/jump.sfx.json: voices[0].envelope.release: missing"), so a broken
// sound file is found at load and never plays garbage. Unknown keys are refused too: a typo in a
// field name would otherwise silently fall back to a default.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

class ParamReader {
public:
    explicit ParamReader(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // Parses `text` as JSON; a syntax error names the file and the byte where it went wrong.
    Json Parse(const std::string& text) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;

    // `field` is the full dotted path of `key` inside `obj`, used for messages.
    static std::string Child(const std::string& parent, const std::string& key);
    static std::string Index(const std::string& parent, size_t i);

    void ExpectObject(const Json& j, const std::string& field) const;
    void AllowOnly(const Json& obj, const std::string& field, std::initializer_list<const char*> keys) const;

    // A number in [lo, hi]; `fallback` makes it optional.
    double Number(const Json& obj, const std::string& field, const char* key, double lo, double hi,
                  std::optional<double> fallback = std::nullopt) const;
    bool Bool(const Json& obj, const std::string& field, const char* key, std::optional<bool> fallback = std::nullopt) const;
    std::string String(const Json& obj, const std::string& field, const char* key,
                       std::optional<std::string> fallback = std::nullopt) const;
    // The member itself, which must be present and of the given JSON kind.
    const Json& Array(const Json& obj, const std::string& field, const char* key, size_t minSize, size_t maxSize) const;
    const Json* OptionalObject(const Json& obj, const std::string& field, const char* key) const;
    const Json& Object(const Json& obj, const std::string& field, const char* key) const;

private:
    const Json* Member(const Json& obj, const char* key) const;
    std::string file_;
};

}  // namespace Torvane::Engine
