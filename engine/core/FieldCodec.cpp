/*
 * Reads vectors and colours from JSON arrays or objects of numbers, and names JSON types for error
 * messages. Each reader seeds a float array, lets ReadFloats overwrite the components the JSON
 * gives, then stores the array back. Bad input throws through ctx.Fail before that last step, so
 * the target keeps its old value.
 */
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

static float ReadComponent(const Json& j, const char* key, size_t index, ReadContext& ctx) {
    // A const Json is not extended by a missing key, so the key must exist; ReadFloats passes only
    // keys it has found.
    const Json& v = j.is_array() ? j[index] : j[key];
    PathScope scope(ctx, j.is_array() ? std::to_string(index) : std::string(key));
    float f = 0;
    FieldCodec<float>::Read(v, f, ctx);
    return f;
}

static void ReadFloats(const Json& j, float* out, const char* const* keys, size_t minCount, size_t maxCount,
                       ReadContext& ctx, const char* what) {
    if (j.is_array()) {
        // Fail throws, so `out` is not overrun. A short array leaves the tail as seeded: [1, 2]
        // read into a Vec3 keeps its z.
        if (j.size() < minCount || j.size() > maxCount) ctx.Fail(std::string("expected ") + what);
        for (size_t i = 0; i < j.size(); ++i) out[i] = ReadComponent(j, keys[i], i, ctx);
        return;
    }
    if (!j.is_object()) ctx.Fail(std::string("expected ") + what + ", got " + JsonTypeName(j));
    // minCount does not apply to objects: {"y": 5} changes y alone.
    for (auto it = j.begin(); it != j.end(); ++it) {
        size_t i = 0;
        while (i < maxCount && it.key() != keys[i]) ++i;
        if (i == maxCount) ctx.Fail("unknown key '" + it.key() + "' in " + what);
        out[i] = ReadComponent(j, keys[i], i, ctx);
    }
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    float f[2] = {v.x, v.y};
    ReadFloats(j, f, keys, 2, 2, ctx, "a vector [x, y]");
    v = {f[0], f[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    float f[3] = {v.x, v.y, v.z};
    ReadFloats(j, f, keys, 2, 3, ctx, "a vector [x, y, z]");
    v = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        if (!Color::TryParseHtml(j.get<std::string>(), v)) ctx.Fail("bad colour '" + j.get<std::string>() + "'");
        return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha is seeded with 1, not the current value, so [1, 0, 0] read over a half-transparent
    // colour gives opaque red.
    float f[4] = {v.r, v.g, v.b, 1.0f};
    ReadFloats(j, f, keys, 3, 4, ctx, "a colour \"#RRGGBB\" or [r, g, b, a]");
    v = {f[0], f[1], f[2], f[3]};
}

}  // namespace Torvane::Engine
