/*
 * Computes a UI rectangle from its parent's, recursively upwards until a node with a canvas or
 * without a parent rectangle, and keeps the node's local position in step with anchoredPosition.
 * Apply writes the position and remembers it in written_; SyncFromNode adds any later difference
 * to anchoredPosition. A move made from outside must therefore be synced before the next Apply,
 * which would write over it. Screen conversions go through the space of the outermost canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace Torvane::Engine {

RectTransform* RectTransform::ParentTransform() const {
    Node* n = GetNode();
    Node* p = n ? n->Parent() : nullptr;
    if (!p) return nullptr;
    // The cache holds only for the same parent node; a cleared or dying entry falls through to a
    // fresh lookup.
    if (p == parentNode_)
        if (RectTransform* cached = parentRt_.Get(); cached && !cached->IsDestroying()) return cached;
    parentNode_ = p;
    parentRt_.Reset(UiParts::Of(p).rect);
    return parentRt_.Get();
}

UiRect RectTransform::ParentRect() const {
    if (Node* n = GetNode()) {
        if (UiParts::Of(n).canvas) return {};  // a root canvas stands alone
        if (RectTransform* p = ParentTransform()) return p->Rect();
    }
    return {};
}

UiRect RectTransform::Rect() const {
    UiRect pr = ParentRect();
    // Anchors 0.25 to 0.75 in a parent 400 wide with sizeDelta 20 give 200 + 20 = 220; a pivot of
    // 0.5 then starts the rectangle at -110.
    Vec2 size{(anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    UiRect pr = ParentRect();
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * pr.width, size.y - (anchorMax.y - anchorMin.y) * pr.height};
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    SyncFromNode();
    anchoredPosition = p;
    Apply();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Even this read can change the stored fields, because a move of the node is folded in first.
    const_cast<RectTransform*>(this)->SyncFromNode();
    return anchoredPosition;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    Apply();
}

void RectTransform::SyncFromNode() {
    Node* n = GetNode();
    // Before the first Apply there is no baseline, and the node's whole position would count as a
    // move.
    if (!n || !hasWritten_) return;
    Vec2 cur = n->LocalPosition().xy();
    if (cur != written_) {
        // With written_ at 10 and the node now at 25, 15 is added; updating written_ keeps a
        // second call from adding it again.
        anchoredPosition += cur - written_;
        written_ = cur;
    }
}

void RectTransform::Apply() {
    Node* n = GetNode();
    if (!n) return;
    UiRect pr = ParentRect();
    // In a parent spanning -200 to 200, both x anchors at 1 give 200, the right edge, whatever the
    // pivot.
    Vec2 ref{pr.x + pr.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
             pr.y + pr.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Vec2 local = ref + anchoredPosition;
    Vec3 lp = n->LocalPosition();
    if (lp.x != local.x || lp.y != local.y) n->SetLocalPosition({local, lp.z});
    written_ = local;
    hasWritten_ = true;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on after a match, so the outermost canvas wins over nested ones.
    for (Node* n = GetNode(); n; n = n->Parent())
        if (Canvas* c = UiParts::Of(n).canvas) found = c;
    return found;
}

Affine2 RectTransform::LocalToCanvas() const {
    Node* n = GetNode();
    if (!n) return {};
    Canvas* c = RootCanvas();
    if (!c) return n->WorldMatrix();
    const Affine2& cw = c->GetNode()->WorldMatrix();
    bool identity = cw.a == 1 && cw.b == 0 && cw.c == 0 && cw.d == 1 && cw.tx == 0 && cw.ty == 0;
    return identity ? n->WorldMatrix() : cw.Inverse() * n->WorldMatrix();
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const {
    Vec2 cp = LocalToCanvasPoint(local);
    Canvas* c = RootCanvas();
    return c ? c->CanvasToScreen(cp) : cp;
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screen) const {
    Canvas* c = RootCanvas();
    Vec2 cp = c ? c->ScreenToCanvas(screen) : screen;
    return CanvasToLocalPoint(cp);
}

UiRect RectTransform::ScreenRect() const {
    UiRect r = Rect();
    Vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        Vec2 s = LocalToScreenPoint(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Torvane::Engine
