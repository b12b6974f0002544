#pragma once
// The common ground of the benchmarks that run level objects from the shipped templates: a
// headless engine with physics and the source content, every type registered, an empty level
// node to put objects under, and the log kept off the terminal while the figures are taken.
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameTypes.h"

namespace Torvane::Bench {

// Declared first so the log is quiet from the engine's start to after its teardown.
struct QuietLog {
    QuietLog() { Engine::Log::SetStderrEnabled(false); }
    ~QuietLog() { Engine::Log::SetStderrEnabled(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

struct ContentWorld {
    QuietLog quiet;
    Engine::Engine engine;
    Engine::AssetStore* store = nullptr;
    Engine::Node* level = nullptr;

    ContentWorld() {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
        Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
        Engine::PhysicsWorld::Install(engine);
        Engine::AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        store = &Engine::AssetStore::Install(engine, o);
        level = engine.GetScene().CreateNode("Level");
    }

    // A level object's template, by its name under Assets/Prefabs/obstacles/.
    Engine::AssetPtr<Engine::TemplateAsset> Obstacle(const std::string& name) {
        return store->LoadNow<Engine::TemplateAsset>("Assets/Prefabs/obstacles/" + name + ".prefab");
    }

    Engine::Node* Place(const Engine::AssetPtr<Engine::TemplateAsset>& tpl, Engine::Vec2 at, float rotation = 0) {
        Engine::Node* n = Engine::Instantiate(tpl->Root(), level);
        n->SetPosition(at);
        if (rotation != 0) n->SetLocalRotation(rotation);
        return n;
    }
    Engine::Node* Place(const std::string& name, Engine::Vec2 at, float rotation = 0) {
        return Place(Obstacle(name), at, rotation);
    }
};

}  // namespace Torvane::Bench
