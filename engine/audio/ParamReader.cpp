/*
 * Checks and fetches fields of a parsed JSON object, turning a mismatch into a LoadError that
 * carries the file and the field path. Callers pass the path of the enclosing object and a key;
 * the getters look the key up through Member, build the full path with Child and report through
 * Fail. Since Fail throws, code after a failed check isn't reached, and the getters rely on this
 * when they dereference the member pointer.
 */
#include "engine/audio/ParamReader.h"

#include "engine/assets/JsonReader.h"

#include <cmath>
#include <sstream>

namespace Torvane::Engine {

namespace {
// Stream formatting keeps messages short: 0.05 prints as "0.05", where std::to_string would give
// "0.050000".
std::string Num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

Json ParamReader::Parse(const std::string& text) const {
    try {
        return JsonReader::Parse(text);
    } catch (const LoadError& e) {
        // Adds the file name, which the JSON reader isn't given. Exceptions of other types pass
        // through unchanged.
        throw LoadError(file_ + ": " + e.what());
    }
}

void ParamReader::Fail(const std::string& field, const std::string& what) const {
    throw LoadError(file_ + ": " + (field.empty() ? std::string("(top)") : field) + ": " + what);
}

// An empty parent means the top level and adds no dot: "" and "tempo" give "tempo", while
// "tracks[0]" and "legato" give "tracks[0].legato".
std::string ParamReader::Child(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string ParamReader::Index(const std::string& parent, size_t i) { return parent + "[" + std::to_string(i) + "]"; }

void ParamReader::ExpectObject(const Json& j, const std::string& field) const {
    if (!j.is_object()) Fail(field, std::string("expected an object, got ") + JsonTypeName(j));
}

// Expects `obj` to have passed the object check already, because it reads a key from each entry.
// Stops at the first unknown key.
void ParamReader::AllowOnly(const Json& obj, const std::string& field, std::initializer_list<const char*> keys) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) Fail(Child(field, it.key()), "unknown field");
    }
}

// The pointer refers into `obj` and lasts no longer than it. A key that is present with a JSON
// null still counts as found, so it fails the type check instead of taking the fallback.
const Json* ParamReader::Member(const Json& obj, const char* key) const {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

double ParamReader::Number(const Json& obj, const std::string& field, const char* key, double lo, double hi,
                           std::optional<double> fallback) const {
    const std::string where = Child(field, key);
    const Json* j = Member(obj, key);
    if (!j) {
        // The fallback skips the range check, so a caller can use a value outside the range to
        // mean "not set". SynthVoice does so with "lowpass": allowed 20 to 22050, 0 when absent.
        if (fallback) return *fallback;
        Fail(where, "missing");
    }
    if (!j->is_number()) Fail(where, std::string("expected a number, got ") + JsonTypeName(*j));
    double v = j->get<double>();
    // Both limits are allowed values. NaN would slip through the two comparisons, hence the finite
    // test.
    if (!std::isfinite(v) || v < lo || v > hi)
        Fail(where, "out of range: " + Num(v) + " (allowed " + Num(lo) + " to " + Num(hi) + ")");
    return v;
}

bool ParamReader::Bool(const Json& obj, const std::string& field, const char* key, std::optional<bool> fallback) const {
    const std::string where = Child(field, key);
    const Json* j = Member(obj, key);
    if (!j) {
        if (fallback) return *fallback;
        Fail(where, "missing");
    }
    if (!j->is_boolean()) Fail(where, std::string("expected a boolean, got ") + JsonTypeName(*j));
    return j->get<bool>();
}

std::string ParamReader::String(const Json& obj, const std::string& field, const char* key,
                                std::optional<std::string> fallback) const {
    const std::string where = Child(field, key);
    const Json* j = Member(obj, key);
    if (!j) {
        if (fallback) return *fallback;
        Fail(where, "missing");
    }
    if (!j->is_string()) Fail(where, std::string("expected a string, got ") + JsonTypeName(*j));
    return j->get<std::string>();
}

const Json& ParamReader::Array(const Json& obj, const std::string& field, const char* key, size_t minSize,
                               size_t maxSize) const {
    const std::string where = Child(field, key);
    const Json* j = Member(obj, key);
    if (!j) Fail(where, "missing");
    if (!j->is_array()) Fail(where, std::string("expected an array, got ") + JsonTypeName(*j));
    if (j->size() < minSize || j->size() > maxSize)
        Fail(where, "has " + std::to_string(j->size()) + " entries (allowed " + std::to_string(minSize) + " to " +
                        std::to_string(maxSize) + ")");
    // A reference into `obj`, not a copy, so the caller must keep the parsed document alive while
    // using it.
    return *j;
}

const Json* ParamReader::OptionalObject(const Json& obj, const std::string& field, const char* key) const {
    const Json* j = Member(obj, key);
    // Leaving the key out is fine and gives null, but a value of another kind is still an error.
    if (j) ExpectObject(*j, Child(field, key));
    return j;
}

const Json& ParamReader::Object(const Json& obj, const std::string& field, const char* key) const {
    const Json* j = Member(obj, key);
    if (!j) Fail(Child(field, key), "missing");
    ExpectObject(*j, Child(field, key));
    return *j;
}

}  // namespace Torvane::Engine
