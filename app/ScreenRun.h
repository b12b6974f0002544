#pragma once
// `--screen NAME`: opens one screen as the game would reach it (ScreenCatalog's recipe), over the
// level it needs when it needs one, and leaves it on screen for the rest of the run.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "ui/registry/ScreenCatalog.h"

namespace Torvane::App {

class ScreenRun {
public:
    // Null, with `error` listing the known names, for a name the catalogue lacks.
    static std::unique_ptr<ScreenRun> Create(Engine::Engine& engine, const std::string& name, std::string& error);
    ~ScreenRun();
    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    bool Opened() const { return opened_; }

private:
    ScreenRun(Engine::Engine& engine, HomeUI::ScreenRecipe recipe) : engine_(engine), recipe_(std::move(recipe)) {}
    void OnFrame();
    bool ResolveLevel();

    Engine::Engine& engine_;
    HomeUI::ScreenRecipe recipe_;
    Engine::Engine::HookId hook_ = 0;
    int chapterId_ = -1, levelNumber_ = 0;
    std::string resName_;
    bool last_ = false;
    bool requested_ = false, opened_ = false;
    int waitFrames_ = 0;
    int settleFrames_ = 0;
    static constexpr int kSettleFrames = 60;
};

}  // namespace Torvane::App
