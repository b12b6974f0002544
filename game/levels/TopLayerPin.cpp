/*
 * Shows copies of UI templates over level nodes. PinCopy puts a copy under the game's top layer,
 * gives a new pin the target and one rectangle of the copy, and places it; from then on LateUpdate
 * repeats Place. Place looks up both references and the main camera on each call and does nothing
 * while one of them is missing. TopLayerCopies gathers such copies so that their owner can destroy
 * them together.
 */
#include "game/levels/TopLayerPin.h"

#include "bridge/LogUtil.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

using Engine::Node;
using Util::LogUtil;

void TopLayerPin::Place() {
    Node* target = _target.Get();
    Engine::RectTransform* rect = _rect.Get();
    Engine::Camera* cam = Engine::Camera::Main();
    if (!target || !rect || !cam) return;
    Engine::Canvas* canvas = rect->RootCanvas();
    if (!canvas) return;
    // The pieces are drawn for the design's 100 canvas units per world unit: scaled to the world
    // as this camera shows it, they keep their size beside the level's art at any window shape.
    const Engine::Camera::PixelRect view = cam->PixelViewport();
    const float factor = canvas->ScaleFactor();
    if (cam->OrthographicSize() > 0 && factor > 0 && view.height > 0) {
        // Screen pixels per world unit, divided by the screen pixels that 100 canvas units take.
        // With a view 1080 high, orthographic size 5.4 and factor 1 this is 1080 / 10.8 / 100 = 1;
        // zoomed in to size 2.7 it is 2.
        const float scale = view.height / (2 * cam->OrthographicSize()) / (factor * kCanvasUnitsPerWorldUnit);
        Engine::Node* node = rect->GetNode();
        const Engine::Vec3 s = node->LocalScale();
        if (s.x != scale || s.y != scale) node->SetLocalScale({scale, scale, s.z});
    }
    const Engine::Vec2 want = canvas->ScreenToCanvas(cam->WorldToScreenPoint(target->Position().xy()));
    const Engine::Vec2 now = rect->LocalToCanvasPoint({0, 0});
    if (now.x == want.x && now.y == want.y) return;
    // Moves by the gap between the two canvas points instead of assigning `want`, because an
    // anchored position is measured from the anchors, not from the canvas origin.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (want - now));
}

Node* TopLayerPin::PinCopy(const char* who, Node* prototype, Node* target) {
    Node* layer = HomeUI::UIManager::GetGameTopLayer();
    if (!layer || !prototype || !target) {
        LogUtil::LogError(who, !layer ? "no game top layer" : !prototype ? "no UI template" : "no spot for the UI");
        return nullptr;
    }
    Node* copy = Engine::Instantiate(*prototype, layer);
    if (!copy) return nullptr;
    Engine::RectTransform* rect = nullptr;
    // Takes the first rectangle below the copy's root; the root itself is skipped, so it keeps its
    // own place and scale.
    for (Engine::RectTransform* r : copy->GetComponentsInChildren<Engine::RectTransform>(true))
        if (r->GetNode() != copy) {
            rect = r;
            break;
        }
    if (!rect) {
        LogUtil::LogError(who, "the UI template has no rectangle to place");
        // The copy already hangs under the layer, so returning null without destroying it would
        // leave it there with no one holding it.
        copy->Destroy();
        return nullptr;
    }
    copy->SetActive(true);
    auto* pin = copy->AddComponent<TopLayerPin>();
    pin->_target.Reset(target);
    pin->_rect.Reset(rect);
    // Placed at once, so the copy does not wait at the template's position for the first
    // LateUpdate.
    pin->Place();
    return copy;
}

void TopLayerCopies::Add(Node* copy) {
    if (copy) _copies.emplace_back(copy);
}

void TopLayerCopies::DestroyAll() {
    for (auto& c : _copies)
        if (Node* n = c.Get(); n && !n->IsDestroying()) n->Destroy();
    _copies.clear();
}

}  // namespace Torvane::Game
