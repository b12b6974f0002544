#pragma once
// A running level with a floor and one steered character ("P", origin at its feet, standing on
// the floor at x = 0), built from a template so its settings go through the type registry.
#include <string>

#include "game/player/BasePlayer.h"
#include "tests/obstacles/ObsFixture.h"

namespace Torvane::Test {

// A character that counts the hooks the base step calls and remembers the contact sides.
class ProbePlayer : public Game::BasePlayer {
public:
    int jumps = 0, idles = 0, runs = 0, dumps = 0;
    std::vector<Game::CollisionDirection> sides;
    void OnJumpState() override { ++jumps; }
    void OnIdleState() override { ++idles; }
    void OnRunState(int) override { ++runs; }
    void OnObsControllerColliderEnter(const Engine::Collision2D&, Game::CollisionDirection dir) override {
        sides.push_back(dir);
    }
    static void Reflect(Engine::Reflector<ProbePlayer>& r) { r.Base<Game::BasePlayer>(); }
};

class PlayerFixture : public ObsFixture {
protected:
    void SetUp() override;
    // Shows the level; `playerSettings` are extra JSON settings of the ProbePlayer ("" for none),
    // `floorTag` the tag of the floor's level object.
    void ShowPlayerLevel(const std::string& playerSettings = "", const std::string& floorTag = "Platform",
                         Engine::Vec2 at = {3, 0});
    Engine::Vec2 Velocity() const;

    ProbePlayer* player = nullptr;
    Engine::Node* floor = nullptr;

private:
    int levels_ = 0;
};

}  // namespace Torvane::Test
