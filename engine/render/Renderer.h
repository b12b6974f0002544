#pragma once
// Base of every component that draws in the world (sprites, skeletons). The render service
// visits active, enabled renderers of the nodes each camera sees and draws them in order of
// sorting layer, then order in layer (both lower first), then z (farther, i.e. larger z, first),
// then scene order.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderContext.h"

namespace Torvane::Engine {

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Puts this renderer's triangles into the camera pass.
    virtual void Draw(RenderContext& context) = 0;

    static void Reflect(Reflector<Renderer>& r) {
        r.Field("sortingLayer", &Renderer::sortingLayer);
        r.Field("sortingOrder", &Renderer::sortingOrder);
    }
};

}  // namespace Torvane::Engine
