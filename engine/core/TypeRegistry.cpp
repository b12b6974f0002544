/*
 * Walks a type's field list to read, write, copy, remap and default its settings through
 * type-erased callbacks, and keeps the table of component types that own such lists. The registry
 * is a single shared instance: Add takes ownership of an entry and indexes it by name and by type,
 * and the lookups and Create work from those indexes. An unknown name or type gives null instead
 * of an error.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Torvane::Engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

void TypeInfo::ReadFields(void* obj, const Json& j, ReadContext& ctx, std::initializer_list<std::string_view> skip) const {
    ctx.Expect(j.is_object(), "an object", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* f = FindField(key);
        PathScope scope(ctx, key);
        // The path scope is already open, so the error carries this key in its path. Fail must not
        // return, because f is dereferenced next.
        if (!f) ctx.Fail("unknown setting '" + key + "'" + (name.empty() ? "" : " of " + name));
        f->read(obj, it.value(), ctx);
    }
}

Json TypeInfo::WriteFields(const void* obj) const {
    Json out = Json::object();
    for (auto& f : fields) out[f.name] = f.write(obj);
    return out;
}

void TypeInfo::CopyFields(const void* src, void* dst) const {
    for (auto& f : fields) f.copy(src, dst);
}

void TypeInfo::RemapFields(void* obj, const RemapTable& table) const {
    for (auto& f : fields)
        if (f.remap) f.remap(obj, table);
}

void TypeInfo::ApplyDefaults(void* obj) const {
    for (auto& f : fields)
        if (f.applyDefault) f.applyDefault(obj);
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    if (const TypeInfo* taken = Find(info->name)) {
        Log::Error("component type name '" + info->name + "' is already registered to another type");
        return *taken;
    }
    const TypeInfo* raw = info.get();
    // The maps hold plain pointers, which stay valid while types_ grows because the entries
    // themselves live on the heap. The same type under a second name also gets here, and byType_
    // then leads to the newer entry.
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    types_.push_back(std::move(info));
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* t = Find(name);
    return (t && t->create) ? t->create() : nullptr;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Torvane::Engine
