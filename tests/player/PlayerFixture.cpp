#include "tests/player/PlayerFixture.h"

#include "engine/physics/Rigidbody2D.h"

namespace Torvane::Test {

using namespace Torvane::Engine;

void PlayerFixture::SetUp() {
    ObsFixture::SetUp();
    TypeRegistry::Instance().Register<ProbePlayer>("ProbePlayer");
}

void PlayerFixture::ShowPlayerLevel(const std::string& playerSettings, const std::string& floorTag, Vec2 at) {
    const std::string extra = playerSettings.empty() ? "" : ", " + playerSettings;
    // A new name each time: the asset store keeps what it loaded under a name.
    const std::string res = "player" + std::to_string(++levels_);
    WriteLevel(res, R"({"name": "Level", "components": [{"type": "RescueGame"}], "children": [
      {"name": "Floor", "transform": {"position": [0, -0.5]},
       "components": [{"type": "TaggedObs", "tag": ")" +
                        floorTag + R"("}, {"type": "BoxCollider2D", "size": [40, 1]}]},
      {"name": "P", "layer": 8, "transform": {"position": [)" +
                        std::to_string(at.x) + ", " + std::to_string(at.y) + R"(]},
       "components": [{"type": "ProbePlayer", "_physicsMaterial2Ds": [{"friction": 0.9}, {"friction": 0}])" +
                        extra + R"(},
         {"type": "Rigidbody2D", "freezeRotation": true},
         {"type": "BoxCollider2D", "size": [0.6, 0.9], "offset": [0, 0.45]},
         {"type": "BoxCollider2D", "size": [0.6, 0.9], "offset": [0, 0.45], "isTrigger": true}],
       "children": [{"name": "Look"}]}]})");
    ShowLevel(res);
    floor = Level("Floor");
    // Found wherever it stands: on a floor it rides (a box) it is below the floor.
    player = Root()->GetNode()->GetComponentInChildren<ProbePlayer>();
    FixedSteps(5);  // settled on the floor
}

Vec2 PlayerFixture::Velocity() const { return player->GetBody()->Velocity(); }

}  // namespace Torvane::Test
