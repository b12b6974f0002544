#pragma once
// The UI components of one node, found once and kept on its RectTransform until the node's
// component list changes. Layout, drawing and hit testing visit every UI node every frame; looking
// components up by dynamic_cast each time cost more than all the rest of that work together.
#include <cstdint>
#include <vector>

namespace Torvane::Engine {

class Node;
class RectTransform;
class Canvas;
class ContentSizeFitter;
class LayoutGroup;
class RectMask;
class LayoutElement;
class Label;
class OpacityGroup;
class Graphic;

struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutElement* element = nullptr;
    Label* label = nullptr;
    std::vector<OpacityGroup*> groups;
    std::vector<Graphic*> graphics;

    // The parts of `node` (live ones only, in component order). Valid until the node's
    // components change or the next call for a node without a RectTransform.
    static const UiParts& Of(const Node* node);

private:
    friend class RectTransform;
    void Build(const Node& node);
    std::vector<uintptr_t> key_;  // component addresses, low bit set while being destroyed
};

}  // namespace Torvane::Engine
