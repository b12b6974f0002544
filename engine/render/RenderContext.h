#pragma once
// What a renderer draws with during one camera's pass: the camera, and a way to put a mesh into
// the frame's draw list at a world transform, tinted.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeMesh.h"

namespace Torvane::Engine {

class Camera;

class RenderContext {
public:
    // `clip` (x, y, w, h in target pixels, or null) bounds everything drawn in this pass.
    RenderContext(DrawList& list, const Camera& camera, const float* clip = nullptr);

    const Camera& GetCamera() const { return camera_; }
    DrawList& List() { return list_; }
    // World -> target pixels for this camera.
    const Affine2& WorldToTarget() const { return worldToTarget_; }

    // Draws `mesh` placed by `meshToWorld`, each vertex colour multiplied by `tint`. Meshes
    // wholly outside the target are skipped.
    void DrawMesh(const ShapeMesh& mesh, const Affine2& meshToWorld, Color tint);

    int MeshesDrawn() const { return meshesDrawn_; }
    int MeshesCulled() const { return meshesCulled_; }

private:
    DrawList& list_;
    const Camera& camera_;
    Affine2 worldToTarget_;
    float clip_[4] = {0, 0, 0, 0};
    bool clipped_ = false;
    float minX_, minY_, maxX_, maxY_;  // visible target area
    int meshesDrawn_ = 0, meshesCulled_ = 0;
};

}  // namespace Torvane::Engine
