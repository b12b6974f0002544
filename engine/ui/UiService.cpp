/*
 * Lays out the UI, records which graphics can take the pointer, and draws them. The Render stage
 * hook runs Refresh, which lays out each root canvas in sorting order and walks it to fill
 * targets_ in drawing order; Raycast and RaycastAll read that list backwards, so the topmost
 * graphic answers first. Draw walks the same canvases, refreshing first unless the hook has
 * already done so this frame. Both walks go through Walker, so drawing and hit testing agree on
 * order, clips and inherited groups.
 */
#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace Torvane::Engine {

namespace {

// Visits the drawable graphics under a canvas in drawing order with what they inherit.
struct Walker {
    const Affine2 canvasInverse;
    const bool canvasIdentity;
    const Canvas& canvas;
    std::function<void(Graphic&, const Affine2& localToCanvas, float alpha, bool blocks, const UiRect* clip)> visit;

    void Walk(Node* node, float alpha, bool blocks, bool hasClip, UiRect clip) {
        // Stopping here cuts off the whole subtree, not just this node.
        if (!node->ActiveInHierarchy() || node->IsDestroying()) return;
        const UiParts* found = &UiParts::Of(node);
        UiParts copy;
        if (!found->rect) {
            // A node without a rectangle gets shared scratch parts that drawing would overwrite.
            copy = *found;
            found = &copy;
        }
        const UiParts& parts = *found;
        for (OpacityGroup* g : parts.groups) {
            if (!g->Enabled()) continue;
            // Under a parent at 0.5, a group at 0.8 yields 0.4, or 0.8 if it ignores its parents.
            // Ignoring them also lets it take the pointer again below a group that blocks it.
            if (g->ignoreParentGroups) {
                alpha = g->alpha;
                blocks = g->blocksPointer;
            } else {
                alpha *= g->alpha;
                blocks = blocks && g->blocksPointer;
            }
        }
        Affine2 m = canvasIdentity ? node->WorldMatrix() : canvasInverse * node->WorldMatrix();
        if (RectMask* mask = parts.mask; mask && mask->Enabled()) {
            if (RectTransform* rt = parts.rect) {
                UiRect sr = rt->ScreenRect();
                // Clips are in screen pixels with y up, and nested masks can only shrink them.
                // This runs before the visit below, so a mask also clips the graphics of its own
                // node.
                clip = hasClip ? clip.Intersect(sr) : sr;
                hasClip = true;
            }
        }
        for (Graphic* g : parts.graphics)
            if (g->Enabled()) visit(*g, m, alpha, blocks, hasClip ? &clip : nullptr);
        // The inherited values are passed by value, so a node's changes reach its subtree but not
        // its siblings. Children follow the node's own graphics and so draw over them.
        for (size_t i = 0; i < node->ChildCount(); ++i) Walk(node->Child(i), alpha, blocks, hasClip, clip);
    }
};

Walker MakeWalker(const Canvas& canvas) {
    const Affine2& cw = canvas.GetNode()->WorldMatrix();
    // The comparison is exact on purpose: only a true identity may skip the multiplication by the
    // inverse in Walk.
    bool identity = cw.a == 1 && cw.b == 0 && cw.c == 0 && cw.d == 1 && cw.tx == 0 && cw.ty == 0;
    return Walker{identity ? Affine2{} : cw.Inverse(), identity, canvas, {}};
}

// Canvas units -> screen pixels, bottom-left origin.
Affine2 CanvasToScreen(const Canvas& c) {
    // The canvas origin sits at the screen's centre: at scale 2 on an 800x600 screen, canvas point
    // (10, 20) maps to (420, 340).
    float s = c.ScaleFactor();
    Vec2 half = Canvas::ScreenSize() * 0.5f;
    return {s, 0, 0, s, half.x, half.y};
}

void LayoutNode(Node* node, bool isCanvas) {
    // ActiveSelf is enough below the root, because the recursion never passes an inactive parent.
    if (!node->ActiveSelf() || node->IsDestroying()) return;
    // The canvas node is left out because Layout has already called FitToScreen for it.
    if (!isCanvas) {
        const UiParts& parts = UiParts::Of(node);
        if (RectTransform* rt = parts.rect) {
            rt->SyncFromNode();
            if (auto* fit = parts.fitter; fit && fit->Enabled()) fit->Fit();
            rt->Apply();
        }
    }
    // The group arranges before the recursion, so each child is laid out from the place its parent
    // has just given it.
    if (auto* group = UiParts::Of(node).group; group && group->Enabled()) group->Arrange();
    for (size_t i = 0; i < node->ChildCount(); ++i) LayoutNode(node->Child(i), false);
}

}  // namespace

UiService* UiService::Install(Engine& engine) {
    UiService* ui = engine.SetService(std::make_unique<UiService>());
    ui->SetScreenSizeSource([] { return Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; });
    // Layout runs every frame, drawn or not: game code reads sizes and positions of the UI. The
    // renderer may be installed after the UI, so the overlay pass is added on the first frame.
    engine.AddStageHook(
        Stage::Render,
        [ui] {
            if (!ui->overlayAdded_)
                if (RenderService* render = RenderService::Current()) {
                    render->AddOverlayPass([ui](DrawList& list) { ui->Draw(list); });
                    ui->overlayAdded_ = true;
                }
            ui->Refresh();
            // Tells Draw that this frame's layout is done.
            ui->laidOutFrame_ = Time::FrameCount();
        },
        kLayoutHookOrder);
    EventSystem::Install(engine);
    FocusNavigator::Install(engine);
    return ui;
}

UiService* UiService::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<UiService>() : nullptr;
}

std::vector<Canvas*> UiService::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && !c->GetNode()->IsDestroying()) {
            // A canvas inside another canvas is laid out and drawn as part of it.
            Node* p = c->GetNode()->Parent();
            bool nested = false;
            for (; p && !nested; p = p->Parent()) nested = UiParts::Of(p).canvas != nullptr;
            if (!nested) out.push_back(c);
        }
    // The stable sort keeps canvases of equal order in the sequence Canvas::All gives, so their
    // overlap does not flicker between frames.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiService::Layout(Canvas& canvas) {
    canvas.FitToScreen();
    LayoutNode(canvas.GetNode(), true);
}

void UiService::Refresh() {
    if (screenSize_) Canvas::SetScreenSize(screenSize_());
    targets_.clear();
    for (Canvas* canvas : SortedCanvases()) {
        Layout(*canvas);
        Affine2 toScreen = CanvasToScreen(*canvas);
        Walker w = MakeWalker(*canvas);
        w.visit = [&](Graphic& g, const Affine2& m, float, bool blocks, const UiRect* clip) {
            // Alpha is not consulted, so a fully transparent graphic can still take the pointer.
            if (!g.raycastTarget || !blocks) return;
            RectTransform* rt = g.Rect();
            if (!rt) return;
            // The inverse is stored once here, so each raycast only has to map its point into the
            // graphic's local space.
            targets_.push_back({&g, (toScreen * m).Inverse(), rt->Rect(), clip ? *clip : UiRect{}, clip != nullptr});
        };
        w.Walk(canvas->GetNode(), 1, true, false, {});
    }
}

void UiService::EnsureLayout() {
    if (ensuredFrame_ == Time::FrameCount()) return;
    // Stamped before the refresh, so a call made from within it returns at once instead of
    // recursing.
    ensuredFrame_ = Time::FrameCount();
    Refresh();
}

void UiService::Draw(DrawList& list) {
    // Without a size source, the draw list's own size stands for the screen.
    if (list.width > 0 && list.height > 0 && !screenSize_)
        Canvas::SetScreenSize({static_cast<float>(list.width), static_cast<float>(list.height)});
    if (laidOutFrame_ != Time::FrameCount()) Refresh();
    // No frame count reaches this value, so a second Draw in the same frame lays out afresh.
    laidOutFrame_ = ~0ull;
    const float screenH = Canvas::ScreenSize().y;
    for (Canvas* canvas : SortedCanvases()) {
        float s = canvas->ScaleFactor();
        Vec2 half = Canvas::ScreenSize() * 0.5f;
        Affine2 toPixels{s, 0, 0, -s, half.x, half.y};  // y flips: the backend's origin is top-left
        Walker w = MakeWalker(*canvas);
        w.visit = [&](Graphic& g, const Affine2& m, float alpha, bool, const UiRect* clip) {
            // Nothing could show through zero alpha or an empty clip, so the graphic is not asked
            // to draw.
            if (alpha <= 0 || (clip && (clip->width <= 0 || clip->height <= 0))) return;
            UiDrawContext ctx;
            ctx.list = &list;
            ctx.localToPixels = toPixels * m;
            ctx.alpha = alpha;
            ctx.canvasScale = s;
            // The context points into this array, so it must live until g.Draw returns.
            float px[4];
            if (clip) {
                px[0] = clip->x;
                // Turns the clip's bottom edge into a top one: on a screen 600 high, a clip at y
                // 100 with height 50 starts at 450.
                px[1] = screenH - (clip->y + clip->height);
                px[2] = std::max(clip->width, 0.001f);
                px[3] = clip->height;
                ctx.clip = px;
            }
            g.Draw(ctx);
        };
        w.Walk(canvas->GetNode(), 1, true, false, {});
    }
}

Graphic* UiService::Raycast(Vec2 screen) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        // The clip is tested in screen pixels before the point is mapped, so parts hidden by a
        // mask cannot be hit.
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (it->graphic->HitTest(it->screenToLocal.Apply(screen), it->rect)) return it->graphic;
    }
    return nullptr;
}

void UiService::RaycastAll(Vec2 screen, std::vector<Graphic*>& out) const {
    out.clear();
    // Same order and tests as Raycast, but it goes on past the first hit, so `out` runs from
    // topmost to bottommost.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (it->graphic->HitTest(it->screenToLocal.Apply(screen), it->rect)) out.push_back(it->graphic);
    }
}

}  // namespace Torvane::Engine
