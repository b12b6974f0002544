#pragma once
// The render stage: each frame it builds the draw list from the scene's active cameras (lowest
// depth first) and their renderers, appends the overlay passes (the UI) in screen space on top,
// and hands the list to the backend. It also takes screenshots.
//
//   RenderService::Install(engine, std::make_unique<SoftwareBackend>(1920, 1080));
//   RenderService::Current()->AddOverlayPass([&](DrawList& list) { canvas.Draw(list); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace Torvane::Engine {

class Camera;
class Renderer;
class Scene;

class RenderService : public EngineService {
public:
    explicit RenderService(std::unique_ptr<RenderBackend> backend);
    ~RenderService() override;

    // Makes the service the engine's and hooks the Render stage. A null backend draws nothing.
    static RenderService& Install(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);
    // The current engine's service, or null.
    static RenderService* Current();

    RenderBackend& Backend() { return *backend_; }
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    // A pass that appends screen-space batches (pixels, origin top-left) after the world. Lower
    // `order` draws first. Returns an id for RemoveOverlayPass.
    using OverlayPass = std::function<void(DrawList&)>;
    int AddOverlayPass(OverlayPass pass, int order = 0);
    void RemoveOverlayPass(int id);

    // The Render stage: skipped while the backend is paused.
    void RenderFrame(Scene& scene);
    // Fills `list` for the scene at the current Screen size (tests and benchmarks call it).
    void BuildDrawList(Scene& scene, DrawList& list);
    // The list of the last frame drawn.
    const DrawList& LastDrawList() const { return list_; }
    uint64_t FramesDrawn() const { return framesDrawn_; }

    // Saves the next frame drawn as a PNG at `path`.
    void RequestScreenshot(const std::string& path);
    // Saves the last frame drawn now. Backends that keep no pixels (a window after it showed the
    // frame, or no drawing at all) have the last draw list drawn again in software.
    bool SaveScreenshot(const std::string& path);
    // The last frame's pixels, as SaveScreenshot would write them.
    bool LastFrame(Image& out);

private:
    struct Pass {
        int id;
        int order;
        OverlayPass fn;
    };
    void DrawCamera(Scene& scene, Camera& camera, DrawList& list);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    DrawList list_;
    uint64_t framesDrawn_ = 0;
    std::vector<std::string> pendingShots_;
    struct Item {
        int layer, order;
        float z;
        int nodeLayer;
        Renderer* renderer;
    };
    std::vector<Item> items_;  // this frame's renderers in draw order
};

}  // namespace Torvane::Engine
