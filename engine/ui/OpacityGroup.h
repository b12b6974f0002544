#pragma once
// Opacity and pointer behaviour of a whole subtree (a dialog, a panel): `alpha` multiplies the
// colour of everything drawn below; with `interactable` off, buttons and scroll views below
// ignore the pointer; with `blocksPointer` off, nothing below is hit at all (the pointer falls
// through to what lies under it). Nested groups multiply unless `ignoreParentGroups`.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class OpacityGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    bool ignoreParentGroups = false;

    static void Reflect(Reflector<OpacityGroup>& r) {
        r.Field("alpha", &OpacityGroup::alpha);
        r.Field("interactable", &OpacityGroup::interactable);
        r.Field("blocksPointer", &OpacityGroup::blocksPointer);
        r.Field("ignoreParentGroups", &OpacityGroup::ignoreParentGroups);
    }

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = Clamp01(a); }

    // Whether the groups at and above `node` let its controls take the pointer.
    static bool AllowsInteraction(const Node* node);
};

}  // namespace Torvane::Engine
