/*
 * Sorts a node's components by kind into a UiParts and caches the result on the node's
 * RectTransform. Of finds that rectangle, compares the stored key with the current component list
 * and calls Build only on a mismatch, so an unchanged node needs no dynamic_cast.
 */
#include "engine/ui/UiParts.h"

#include <typeinfo>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

namespace {
// Component objects are aligned to more than one byte, so the low address bit is free to hold the
// destroying state. A component whose destruction begins thus changes its key and forces a
// rebuild.
uintptr_t KeyOf(const Component* c) { return reinterpret_cast<uintptr_t>(c) | (c->IsDestroying() ? 1u : 0u); }

bool KeyMatches(const std::vector<uintptr_t>& key, const Node& n) {
    const auto& comps = n.Components();
    if (key.size() != comps.size()) return false;
    // Order counts too: reordered components fail the match, because the graphics list must follow
    // component order.
    for (size_t i = 0; i < comps.size(); ++i)
        if (key[i] != KeyOf(comps[i].get())) return false;
    return true;
}
}  // namespace

void UiParts::Build(const Node& n) {
    *this = UiParts{};
    for (auto& up : n.Components()) {
        Component* c = up.get();
        // Recorded before the skip below: the key needs an entry for every component, or its size
        // would never match while one is being destroyed.
        key_.push_back(KeyOf(c));
        if (c->IsDestroying()) continue;
        // Exact types first: a type_info match on the dynamic type is a pointer compare.
        const std::type_info& t = typeid(*c);
        if (t == typeid(RectTransform)) {
            // The first live component of a kind wins; groups and graphics keep all of theirs.
            if (!rect) rect = static_cast<RectTransform*>(c);
            continue;
        }
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            graphics.push_back(g);
            if (!label) label = dynamic_cast<Label*>(c);
            continue;
        }
        if (t == typeid(OpacityGroup))
            groups.push_back(static_cast<OpacityGroup*>(c));
        else if (t == typeid(Canvas))
            canvas = canvas ? canvas : static_cast<Canvas*>(c);
        else if (t == typeid(ContentSizeFitter))
            fitter = fitter ? fitter : static_cast<ContentSizeFitter*>(c);
        else if (t == typeid(RectMask))
            mask = mask ? mask : static_cast<RectMask*>(c);
        else if (t == typeid(LayoutElement))
            element = element ? element : static_cast<LayoutElement*>(c);
        else if (auto* lg = dynamic_cast<LayoutGroup*>(c))
            group = group ? group : lg;
        else if (auto* og = dynamic_cast<OpacityGroup*>(c))
            groups.push_back(og);
    }
}

const UiParts& UiParts::Of(const Node* node) {
    static thread_local UiParts scratch;
    // The rectangle is normally a node's first component; look for it by exact type.
    RectTransform* rt = nullptr;
    for (auto& c : node->Components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform) && !c->IsDestroying()) {
            rt = static_cast<RectTransform*>(c.get());
            break;
        }
    }
    if (!rt) {
        // With no live rectangle there is nowhere to cache, so the parts are rebuilt at each call.
        scratch.Build(*node);
        return scratch;
    }
    UiParts& parts = rt->parts_;
    if (!KeyMatches(parts.key_, *node)) parts.Build(*node);
    return parts;
}

}  // namespace Torvane::Engine
