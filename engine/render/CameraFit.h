#pragma once
// Keeps a content rectangle in view on any screen shape: each frame, before drawing, it sets the
// camera on its node to the smallest orthographic size that shows `contentSize` (world units)
// whole, centred: half the content height, or more when the screen is too narrow for the width.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class CameraFit : public Component {
public:
    Vec2 contentSize{19.2f, 10.8f};

    // The orthographic size that shows `content` whole at `aspect` (width over height).
    static float SizeFor(Vec2 content, float aspect);

    void LateUpdate() override;

    static void Reflect(Reflector<CameraFit>& r) { r.Field("contentSize", &CameraFit::contentSize); }
};

}  // namespace Torvane::Engine
