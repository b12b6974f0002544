#pragma once
// Sizes its own rectangle to its content: the minimum or preferred size of its layout group or
// label (a scroll view's content that grows with its list).
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Reflect(Reflector<ContentSizeFitter>& r) {
        r.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
        r.Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    // Sets the size; the layout pass calls it before placing the node.
    void Fit();
};

}  // namespace Torvane::Engine
