#pragma once
// What the asset store does with each C++ asset type:
//   TemplateAsset  ".prefab" JSON node tree, built on the main thread (see TemplateBuilder.h)
//   TextAsset      ".json"   any JSON, kept as parsed
//   a record T     ".asset"  a JSON object read into T through T::Reflect (strict: unknown or
//                            mistyped fields fail; enumerations are integers); read on the worker
#include <memory>
#include <type_traits>

#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

enum class AssetKind { Template, Text, Record };

template <class T, class = void>
struct AssetKindOf {
    static_assert(HasReflect<T>::value, "a record asset type needs a static Reflect(Reflector<T>&)");
    static constexpr AssetKind kind = AssetKind::Record;
};
template <>
struct AssetKindOf<TemplateAsset> {
    static constexpr AssetKind kind = AssetKind::Template;
};
template <>
struct AssetKindOf<TextAsset> {
    static constexpr AssetKind kind = AssetKind::Text;
};

// Reads a record from its file's JSON. Throws LoadError with the JSON path of the fault.
template <class T>
std::shared_ptr<const void> ReadRecordAsset(const Json& j) {
    static_assert(std::is_default_constructible_v<T>, "a record asset type must be default-constructible");
    auto record = std::make_shared<T>();
    const TypeInfo& type = RecordType<T>();
    type.ApplyDefaults(record.get());
    ReadContext ctx;
    ctx.Expect(j.is_object(), "an object (a record)", j);
    type.ReadFields(record.get(), j, ctx);
    if (!ctx.refs.empty()) throw LoadError(ctx.refs.front().where, "a record cannot hold references to scene objects");
    return record;
}

}  // namespace Torvane::Engine
