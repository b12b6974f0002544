#pragma once
// A game scene built in code (cameras, walls, level holder, front cover, decoration) around a
// GameControl, with fake screens, a scratch content folder and scratch preferences. Tests write
// a level's three files, show it and step frames of exactly 1/120 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Preferences.h"
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"
#include "tests/play/PlayFakes.h"
#include "tests/support/ScratchDir.h"

namespace Torvane::Test {

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Brain_Lv/<res>/game.prefab (the root node's JSON), and the trigger asset and text
    // when given (empty: the file is left out).
    void WriteLevel(const std::string& res, const std::string& rootJson, const std::string& triggersJson = "",
                    const std::string& textJson = "");
    // Shows the level and steps until it has started (or `maxFrames` pass).
    void ShowLevel(const std::string& res, int maxFrames = 30);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    Game::BaseRescue* Root() { return gc->GetRescueGame(); }
    Engine::Node* Level(const std::string& path) { return Root() ? Root()->GetNode()->Find(path) : nullptr; }

    ScratchDir content, data;
    std::unique_ptr<Engine::Engine> engine;
    Engine::AssetStore* store = nullptr;
    FakeMainUi mainUi;
    FakeControlUi controlUi;
    Game::GameControl* gc = nullptr;
    Game::KeyboardInput* input = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Camera* maskCamera = nullptr;
    Engine::Node* walls = nullptr;
    Engine::BoxCollider2D* wall = nullptr;
};

}  // namespace Torvane::Test
