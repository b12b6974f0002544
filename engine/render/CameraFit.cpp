/*
 * Fits the camera's size to the content on each late update.
 */
#include "engine/render/CameraFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace Torvane::Engine {

float CameraFit::SizeFor(Vec2 content, float aspect) {
    float size = content.y * 0.5f;
    // For 19.2 x 10.8 at aspect 4/3, 5.4 shows 14.4 across, so 7.2 is used.
    if (aspect > 0 && 2 * size * aspect < content.x) size = content.x * 0.5f / aspect;
    return size;
}

void CameraFit::LateUpdate() {
    if (Camera* cam = GetNode()->GetComponent<Camera>()) cam->SetOrthographicSize(SizeFor(contentSize, cam->Aspect()));
}

}  // namespace Torvane::Engine
