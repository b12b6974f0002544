#pragma once
// A running level (RescueGame root, one FakeCat "Red" under control) in a scene with a physics
// world, and small builders for level objects placed in code below the root.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsMutualBase.h"
#include "tests/play/PlayFixture.h"

namespace Torvane::Test {

// Answers a tag given in code or the template.
class TaggedObs : public Game::ObsBase {
public:
    std::string tag = "Default";
    int updates = 0;
    std::string GetObsTag() const override { return tag; }
    void OnObsUpdate() override { ++updates; }
    static void Reflect(Engine::Reflector<TaggedObs>& r) {
        r.Base<Game::ObsBase>();
        r.Field("tag", &TaggedObs::tag);
    }
};

// Follows the start contract and records what it was told.
class TestMutual : public Game::ObsMutualBase {
public:
    int starts = 0, exits = 0, callbacks = 0;
    void OnMutualStart(Game::ObsBase* target, Game::MutualType type) override {
        ++starts;
        StartByType(target, type);
    }
    void OnMutualExit(Game::ObsBase*) override {
        ++exits;
        if (_mutualType == Game::MutualType::Passive) WithdrawMutual();
    }
    void OnMutualCallback(Game::MutualResult, Game::ObsBase*) override { ++callbacks; }
    static void Reflect(Engine::Reflector<TestMutual>& r) { r.Base<Game::ObsMutualBase>(); }
};

class ObsFixture : public PlayFixture {
protected:
    void SetUp() override;
    // Shows a level holding the cat "Red" (with a solid box body and a trigger box) at `catPos`.
    void ShowCatLevel(Engine::Vec2 catPos = {0, 0});
    // A node below the level root.
    Engine::Node* Make(const std::string& name, Engine::Vec2 pos);
    Engine::BoxCollider2D* AddBox(Engine::Node* n, Engine::Vec2 size, bool trigger = false);
    Engine::Rigidbody2D* AddBody(Engine::Node* n, Engine::RigidbodyType2D type);
    void FixedSteps(int n) { Step(n * 3); }  // at least n fixed steps of 0.02 s in 1/120 s frames
    // An instance of the real content's object template "Assets/Prefabs/obstacles/<name>.prefab"
    // below the level root (the template is copied into the test's content folder).
    // `setup` runs before the instance wakes (settings a level would override).
    Engine::Node* PlaceTemplate(const std::string& name, Engine::Vec2 pos,
                                const std::function<void(Engine::Node*)>& setup = {});

    Engine::PhysicsWorld* physics = nullptr;
    Engine::Node* cat = nullptr;
};

}  // namespace Torvane::Test
