#pragma once
// Reflection of template settings and the registry of component types by name.
//
// A type declares its settings once, in a static Reflect function:
//
//     static void Reflect(Reflector<Cat>& r) {
//         r.Base<BasePlayer>();
//         r.Field("_catType", &Cat::_catType, CatType::Default);  // name, member, default
//         r.Field("_speed", &Cat::_speed);                       // default: the member initialiser
//     }
//
// That one list drives loading from JSON (strict: unknown or mistyped settings fail), copying in
// Instantiate, writing back out, and re-pointing references. Components are registered by name,
// one line each, in one place per layer (RegisterEngineTypes, and the game's own list); records
// (plain structs with a Reflect) need no registration.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace Torvane::Engine {

struct FieldInfo {
    std::string name;
    std::function<void(void* obj, const Json&, ReadContext&)> read;
    std::function<Json(const void* obj)> write;
    std::function<void(const void* src, void* dst)> copy;
    std::function<void(void* obj, const RemapTable&)> remap;  // null when the field holds no references
    std::function<void(void* obj)> applyDefault;              // null when the initialiser is the default
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::function<std::unique_ptr<Component>()> create;  // components only
    std::function<void*(Component*)> fromComponent;      // components only: Component* -> T*

    const FieldInfo* FindField(std::string_view fieldName) const;
    // Reads every key of a JSON object into `obj` (a pointer to this type); keys in `skip` are
    // left to the caller. Unknown keys fail with their path.
    void ReadFields(void* obj, const Json& j, ReadContext& ctx, std::initializer_list<std::string_view> skip = {}) const;
    Json WriteFields(const void* obj) const;
    void CopyFields(const void* src, void* dst) const;
    void RemapFields(void* obj, const RemapTable& table) const;
    void ApplyDefaults(void* obj) const;
};

template <class Owner>
class Reflector {
public:
    using Cast = std::function<Owner*(void*)>;
    Reflector(std::vector<FieldInfo>& fields, Cast cast) : fields_(fields), cast_(std::move(cast)) {}

    template <class M>
    Reflector& Field(const char* name, M Owner::*member) {
        FieldInfo f;
        f.name = name;
        Cast cast = cast_;
        // ReadFields adds the setting's name to the path before calling.
        f.read = [cast, member](void* obj, const Json& j, ReadContext& ctx) {
            FieldCodec<M>::Read(j, cast(obj)->*member, ctx);
        };
        f.write = [cast, member](const void* obj) { return FieldCodec<M>::Write(cast(const_cast<void*>(obj))->*member); };
        f.copy = [cast, member](const void* src, void* dst) { cast(dst)->*member = cast(const_cast<void*>(src))->*member; };
        if constexpr (HasRemap<M>::value)
            f.remap = [cast, member](void* obj, const RemapTable& t) { FieldCodec<M>::Remap(cast(obj)->*member, t); };
        fields_.push_back(std::move(f));
        return *this;
    }

    template <class M, class D>
    Reflector& Field(const char* name, M Owner::*member, D defaultValue) {
        Field(name, member);
        Cast cast = cast_;
        M value = static_cast<M>(defaultValue);
        fields_.back().applyDefault = [cast, member, value](void* obj) { cast(obj)->*member = value; };
        return *this;
    }

    // Declares the settings of a base class; they are read and copied like the type's own.
    template <class B>
    Reflector& Base() {
        static_assert(std::is_base_of_v<B, Owner>);
        Cast cast = cast_;
        Reflector<B> base(fields_, [cast](void* obj) -> B* { return static_cast<B*>(cast(obj)); });
        B::Reflect(base);
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
    Cast cast_;
};

template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(T::Reflect(std::declval<Reflector<T>&>()))>> : std::true_type {};

// The settings of a plain record type (built once, on first use).
template <class T>
const TypeInfo& RecordType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.type = typeid(T);
        Reflector<T> r(t.fields, [](void* p) { return static_cast<T*>(p); });
        T::Reflect(r);
        return t;
    }();
    return info;
}

// Records (structs with Reflect that are not components) read as JSON objects.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasReflect<T>::value && !std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        ctx.Expect(j.is_object(), "an object", j);
        RecordType<T>().ReadFields(&v, j, ctx);
    }
    static Json Write(const T& v) { return RecordType<T>().WriteFields(&v); }
    static void Remap(T& v, const RemapTable& t) { RecordType<T>().RemapFields(&v, t); }
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers a component type under its name. Registering the same type again is harmless;
    // a second type under a taken name is refused with a log line.
    template <class T>
    const TypeInfo& Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        if (const TypeInfo* existing = Find(name); existing && existing->type == typeid(T)) return *existing;
        auto t = std::make_unique<TypeInfo>();
        t->name = name;
        t->type = typeid(T);
        if constexpr (HasReflect<T>::value) {
            Reflector<T> r(t->fields, [](void* p) { return static_cast<T*>(p); });
            T::Reflect(r);
        }
        t->fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
        const TypeInfo* self = t.get();
        t->create = [self]() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            c->SetType(self);
            self->ApplyDefaults(static_cast<T*>(c.get()));
            return c;
        };
        return Add(std::move(t));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // Creates a component by type name with its defaults; null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Registers the engine's own component types (one line each, in EngineTypes.cpp).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace Torvane::Engine
