#include "app/Boot.h"

#include <chrono>
#include <thread>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonCatalog.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenService.h"
#include "game/GameTypes.h"

namespace Torvane::App {

using namespace Torvane::Engine;

Boot::Boot(Options options) : options_(std::move(options)) {}

Boot::~Boot() = default;

void Boot::InstallServices() {
    RegisterEngineTypes(TypeRegistry::Instance());
    Game::RegisterGameTypes(TypeRegistry::Instance());
    SystemLanguage::SetOverride(options_.lang);

    AssetStore::Options assets;
    assets.contentDir = options_.contentDir;
    // Headless runs repeat exactly: each load completes in the frame after it started.
    assets.waitForLoads = options_.headless;
    AssetStore::Install(*engine_, assets);

    Preferences::Options prefs;
    prefs.dataDir = options_.dataDir;
    Preferences::Install(*engine_, prefs);

    PhysicsWorld::Install(*engine_);

    // Headless runs are silent; a desktop run without a sound card falls back to silence too.
    AudioService::Install(*engine_, options_.headless);

    TweenService::Install(*engine_);
    SkeletonCatalog::Install(*engine_);
}

bool Boot::Start() {
    engine_ = std::make_unique<Engine::Engine>();
    InstallServices();
    AssetStore& store = *engine_->Service<AssetStore>();
    // The start scene is in place before the first frame, as a scene the engine opens with.
    try {
        AssetPtr<TemplateAsset> start = store.LoadNow<TemplateAsset>(kStartScene);
        Instantiate(start->Root(), engine_->GetScene().Root());
    } catch (const LoadError& e) {
        error_ = std::string("the start scene failed to load: ") + e.what();
        Log::Error(error_);
        return false;
    }
    return true;
}

int Boot::RunHeadless(bool realTime) {
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kHeadlessFrame));
    for (int f = 0; options_.frames < 0 || f < options_.frames; ++f) {
        if (realTime) {
            next += step;
            std::this_thread::sleep_until(next);
        }
        engine_->Frame(kHeadlessFrame);
        if (engine_->QuitRequested()) return engine_->ExitCode();
    }
    return 0;
}

}  // namespace Torvane::App
