/*
 * Runs the frame: RenderFrame takes the size from the backend, builds the draw list, has it drawn
 * and then writes the requested screenshots. BuildDrawList collects and sorts the renderers once
 * into items_, and DrawCamera walks that same list for each camera with its own mask and clip.
 * Overlay passes append last and so land on top. The finished list stays in list_, from which
 * LastFrame can redraw the picture when the backend kept no pixels.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareBackend.h"

namespace Torvane::Engine {

namespace {

template <class Item>
void CollectRenderers(const Node& node, std::vector<Item>& out) {
    // An inactive node ends the walk here, so its children are not visited either. Parents come
    // before their children, which is the scene order that ties in the sort fall back on.
    if (!node.ActiveInHierarchy()) return;
    for (auto& c : node.Components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->Enabled() && !r->IsDestroying())
            out.push_back({r->sortingLayer, r->sortingOrder, node.Position().z, node.Layer(), r});
    for (auto& ch : node.Children()) CollectRenderers(*ch, out);
}

}  // namespace

// A null backend is replaced here and in SetBackend, so backend_ can be used without a check.
RenderService::RenderService(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullBackend>()) {}

RenderService::~RenderService() = default;

RenderService& RenderService::Install(Engine& engine, std::unique_ptr<RenderBackend> backend) {
    RenderService* service = engine.SetService(std::make_unique<RenderService>(std::move(backend)));
    service->backend_->Attach(engine);
    // The hook keeps a plain pointer to the service and a reference to the engine, so both must
    // outlive it.
    engine.AddStageHook(Stage::Render, [service, &engine] { service->RenderFrame(engine.GetScene()); });
    return *service;
}

RenderService* RenderService::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<RenderService>() : nullptr;
}

void RenderService::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
    if (Engine* e = Engine::Current()) backend_->Attach(*e);
}

int RenderService::AddOverlayPass(OverlayPass pass, int order) {
    Pass p{nextPassId_++, order, std::move(pass)};
    // upper_bound puts a new pass behind those of equal order: with orders 0, 0, 5 a new 0 goes in
    // at index 2, so equals run in the order they were added.
    auto pos = std::upper_bound(passes_.begin(), passes_.end(), order, [](int o, const Pass& x) { return o < x.order; });
    passes_.insert(pos, std::move(p));
    return nextPassId_ - 1;
}

void RenderService::RemoveOverlayPass(int id) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; }), passes_.end());
}

void RenderService::RenderFrame(Scene& scene) {
    // Returning before anything else keeps pending screenshots waiting for the first frame after
    // the pause.
    if (backend_->Paused()) return;
    int w = 0, h = 0;
    backend_->TargetSize(w, h);
    // Must come before BuildDrawList, which reads the size from Screen.
    Screen::SetSize(w, h);
    BuildDrawList(scene, list_);
    Image shot;
    bool wantShot = !pendingShots_.empty();
    bool captured = backend_->Draw(list_, wantShot ? &shot : nullptr);
    ++framesDrawn_;
    if (wantShot) {
        if (!captured) captured = LastFrame(shot);
        for (auto& path : pendingShots_)
            if (captured) Screenshot::SavePng(shot, path);
        // Cleared even when no pixels could be had, so a failed request is not tried again.
        pendingShots_.clear();
    }
}

void RenderService::BuildDrawList(Scene& scene, DrawList& list) {
    list.Clear();
    list.width = Screen::Width();
    list.height = Screen::Height();
    list.clearColor = {0, 0, 0, 1};

    items_.clear();
    CollectRenderers(*scene.Root(), items_);
    // Sorting layer, order in layer, then farther (larger z) first; ties keep scene order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });

    std::vector<Camera*> cameras = Camera::ActiveCameras(scene);
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera& cam = *cameras[i];
        bool full = cam.viewportPosition == Vec2{0, 0} && cam.viewportSize.x >= 1 && cam.viewportSize.y >= 1;
        // Only the first camera may use the clear colour, and only if it fills the target; another
        // one would wipe what is already drawn, so it gets a quad over its viewport.
        if (i == 0 && full && cam.clearBackground) {
            list.clearColor = cam.backgroundColor;
            list.clearColor.a = 1;
        } else if (cam.clearBackground) {
            Camera::PixelRect r = cam.PixelViewport();
            Color bg = cam.backgroundColor;
            bg.a = 1;
            // Viewports count y from the bottom and the list from the top: at height 1080, a
            // viewport with y 0 and height 540 starts at 1080 - 0 - 540 = 540.
            list.AddQuad({r.x, static_cast<float>(list.height) - r.y - r.height}, {r.width, r.height}, bg);
        }
        DrawCamera(scene, cam, list);
    }
    for (size_t i = 0; i < passes_.size(); ++i) {
        // Calling through a reference into passes_ would break if the pass made the vector move
        // its elements.
        auto fn = passes_[i].fn;  // a pass may add or remove passes
        Guard::Run("render overlay pass", [&] { fn(list); });
    }
}

void RenderService::DrawCamera(Scene&, Camera& camera, DrawList& list) {
    Camera::PixelRect r = camera.PixelViewport();
    bool full = r.x <= 0 && r.y <= 0 && r.width >= static_cast<float>(list.width) &&
                r.height >= static_cast<float>(list.height);
    // A camera that covers part of the screen clips its world to its viewport.
    float clip[4] = {r.x, static_cast<float>(list.height) - r.y - r.height, r.width, r.height};
    RenderContext ctx(list, camera, full ? nullptr : clip);
    for (const Item& it : items_) {
        // Layer 3 tests mask bit 8. Layers outside 0..31 have no bit and are drawn by every
        // camera, and the range check also keeps the shift valid.
        if (it.nodeLayer >= 0 && it.nodeLayer < 32 && !(camera.cullingMask & (1u << it.nodeLayer))) continue;
        Renderer* renderer = it.renderer;
        Guard::Run("renderer draw", [&] { renderer->Draw(ctx); });
    }
}

void RenderService::RequestScreenshot(const std::string& path) { pendingShots_.push_back(path); }

bool RenderService::LastFrame(Image& out) {
    if (backend_->ReadLastFrame(out)) return true;
    // Before the first frame the list has no size, so there is nothing to redraw.
    if (list_.width <= 0 || list_.height <= 0) return false;
    SoftwareBackend soft(list_.width, list_.height);
    return soft.Ok() && soft.Draw(list_, &out);
}

bool RenderService::SaveScreenshot(const std::string& path) {
    Image shot;
    if (!LastFrame(shot)) {
        Log::Error("render: no frame drawn yet to save as " + path);
        return false;
    }
    return Screenshot::SavePng(shot, path);
}

}  // namespace Torvane::Engine
