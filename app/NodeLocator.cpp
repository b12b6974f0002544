/*
 * Resolves a node path in two passes, first from the scene's root and then from each direct child
 * in order until one matches, and turns the node found into a screen point.
 */
#include "app/NodeLocator.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::App {

using namespace Torvane::Engine;

std::optional<Vec2> LocateNode(Scene& scene, const std::string& path) {
    Node* root = scene.Root();
    Node* node = root ? root->Find(path) : nullptr;
    // Paths may start below the start scene's own root ("UI/HomeTop/..." for "Start/UI/HomeTop/...").
    for (size_t i = 0; root && !node && i < root->ChildCount(); ++i) node = root->Child(i)->Find(path);
    if (!node || !node->ActiveInHierarchy() || node->IsDestroying()) return std::nullopt;
    if (auto* rt = node->GetComponent<RectTransform>()) return rt->ScreenRect().Center();
    Camera* cam = Camera::Main();
    Vec3 p = node->Position();
    // Without a main camera the world x and y pass through unchanged.
    return cam ? cam->WorldToScreenPoint({p.x, p.y}) : Vec2{p.x, p.y};
}

}  // namespace Torvane::App
