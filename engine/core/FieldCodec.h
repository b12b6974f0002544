#pragma once
// How each kind of setting is read from template JSON, written back, and re-pointed when a tree
// is copied. Reading is strict: a value of the wrong JSON type is an error naming its path.
// Enumerations are stored as integers; colours as "#RRGGBB[AA]"; vectors as [x, y(, z)];
// references to objects of the same template as {"ref": "path/below/root"}.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/EnumRange.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Torvane::Engine {

using Json = nlohmann::json;

// A load failure: the message names the file, the place in it and what is wrong. Errors raised
// while reading a value also carry its JSON path ("/children/0/components/1/_speed") and the
// bare complaint, so the asset store can add the key, the file and the line.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
    LoadError(std::string jsonPath, std::string detail)
        : std::runtime_error(jsonPath + ": " + detail), jsonPath_(std::move(jsonPath)), detail_(std::move(detail)) {}
    // Empty when the error is not about one value of a JSON document.
    const std::string& JsonPath() const { return jsonPath_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string jsonPath_;
    std::string detail_;
};

const char* JsonTypeName(const Json& j);

// State of one read: the JSON path of the value at hand, and references left to resolve once the
// whole tree is built.
struct ReadContext {
    struct PendingRef {
        std::string where;     // JSON path of the reference, for messages
        std::string path;      // node path below the template root
        std::string typeName;  // optional component type name
        // Points the member at the node found at `path`, or at `component` on it when the
        // reference names a type; false when the node lacks a fitting component.
        std::function<bool(Node* target, Component* component)> assign;
    };
    std::string path = "";
    std::vector<PendingRef> refs;

    [[noreturn]] void Fail(const std::string& what) const { throw LoadError(path.empty() ? "/" : path, what); }
    void Expect(bool ok, const char* expected, const Json& j) const {
        if (!ok) Fail(std::string("expected ") + expected + ", got " + JsonTypeName(j));
    }
};

// Appends a key or index to the context's path for the life of the scope.
class PathScope {
public:
    PathScope(ReadContext& ctx, const std::string& key) : ctx_(ctx), saved_(ctx.path.size()) { ctx.path += "/" + key; }
    PathScope(ReadContext& ctx, size_t index) : PathScope(ctx, std::to_string(index)) {}
    ~PathScope() { ctx_.path.resize(saved_); }

private:
    ReadContext& ctx_;
    size_t saved_;
};

// Source object -> its copy, for re-pointing references inside a copied tree.
struct RemapTable {
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

template <class T, class Enable = void>
struct FieldCodec;  // Read(const Json&, T&, ReadContext&), Write(const T&) -> Json; Remap optional

template <class T, class = void>
struct HasRemap : std::false_type {};
template <class T>
struct HasRemap<T, std::void_t<decltype(FieldCodec<T>::Remap(std::declval<T&>(), std::declval<const RemapTable&>()))>>
    : std::true_type {};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        ctx.Expect(j.is_boolean(), "a boolean", j);
        v = j.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        ctx.Expect(j.is_number_integer() || j.is_number_unsigned(), "an integer", j);
        // A value the member cannot hold is an error, not a silent wrap.
        bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                    : std::is_signed_v<T>  ? j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                                j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                          : j.get<int64_t>() >= 0;
        if (!fits)
            ctx.Fail("the integer " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) +
                     " to " + std::to_string(std::numeric_limits<T>::max()) + ")");
        v = j.get<T>();
    }
    static Json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        ctx.Expect(j.is_number(), "a number", j);
        // JSON holds no infinities, but 1e39 becomes one in a float: refused, not read as one.
        const T read = j.get<T>();
        if (!std::isfinite(read)) ctx.Fail("the number " + j.dump() + " is out of range");
        v = read;
    }
    static Json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        ctx.Expect(j.is_number_integer(), "an integer (enumeration)", j);
        using U = std::underlying_type_t<T>;
        const bool holds = j.is_number_unsigned()
                               ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<U>::max())
                               : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                                     (!std::is_signed_v<U> ||
                                      j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<U>::max()));
        if (!holds) ctx.Fail("the enumeration value " + j.dump() + " is out of range");
        if constexpr (EnumRange<T>::kChecked) {
            const int64_t value = j.get<int64_t>();
            if (value < EnumRange<T>::kMin || value > EnumRange<T>::kMax)
                ctx.Fail("the enumeration value " + j.dump() + " is not one of " + std::to_string(EnumRange<T>::kMin) +
                         " to " + std::to_string(EnumRange<T>::kMax));
        }
        v = static_cast<T>(j.get<U>());
    }
    static Json Write(const T& v) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        ctx.Expect(j.is_string(), "a string", j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& v, ReadContext& ctx);
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& v, ReadContext& ctx);
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& v, ReadContext& ctx);
    static Json Write(const Color& v) { return v.ToHtml(); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        ctx.Expect(j.is_array(), "an array", j);
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope scope(ctx, i);
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
    }
    static Json Write(const std::vector<T>& v) {
        Json out = Json::array();
        for (auto& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
    static void Remap(std::vector<T>& v, const RemapTable& t) {
        if constexpr (HasRemap<T>::value)
            for (auto& e : v) FieldCodec<T>::Remap(e, t);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& v, ReadContext& ctx) {
        ctx.Expect(j.is_object(), "an object", j);
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            PathScope scope(ctx, it.key());
            FieldCodec<T>::Read(it.value(), v[it.key()], ctx);
        }
    }
    static Json Write(const std::map<std::string, T>& v) {
        Json out = Json::object();
        for (auto& [k, e] : v) out[k] = FieldCodec<T>::Write(e);
        return out;
    }
};

// Resolves a node reference to the wanted object: the node itself, or a component on it.
template <class T>
T* PickReferenced(Node* node) {
    if constexpr (std::is_same_v<T, Node>)
        return node;
    else
        return node->GetComponent<T>();
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        v.Reset();
        if (j.is_null()) return;
        ctx.Expect(j.is_object() && j.contains("ref") && j["ref"].is_string(), "a reference {\"ref\": path}", j);
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "ref" && it.key() != "type") ctx.Fail("unknown key '" + it.key() + "' in a reference");
        ReadContext::PendingRef r;
        r.where = ctx.path;
        r.path = j["ref"].get<std::string>();
        if (j.contains("type")) {
            ctx.Expect(j["type"].is_string(), "a type name", j["type"]);
            r.typeName = j["type"].get<std::string>();
        }
        Ref<T>* target = &v;
        r.assign = [target](Node* node, Component* component) {
            T* found = nullptr;
            if constexpr (std::is_same_v<T, Node>)
                found = node;
            else
                found = component ? dynamic_cast<T*>(component) : PickReferenced<T>(node);
            target->Reset(found);
            return found != nullptr;
        };
        ctx.refs.push_back(std::move(r));
    }
    static Json Write(const Ref<T>& v) {
        T* o = v.Get();
        if (!o) return nullptr;
        Node* n;
        if constexpr (std::is_same_v<T, Node>)
            n = o;
        else
            n = o->GetNode();
        return Json{{"ref", n ? n->Path() : std::string()}};
    }
    static void Remap(Ref<T>& v, const RemapTable& t) {
        if (T* o = v.Get())
            if (Object* copy = t.Find(o)) v.Reset(dynamic_cast<T*>(copy));
    }
};

}  // namespace Torvane::Engine
