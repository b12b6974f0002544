// The rules of the fire, water and plant level scripts on small levels built for each test; the
// shipped levels themselves are played through their replays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "game/levels/BrainLv21.h"
#include "game/levels/BrainLv24.h"
#include "game/levels/BrainLv29.h"
#include "game/levels/BrainLv46.h"
#include "game/obstacles/catalogue/nature/Cloud.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "tests/gestures/GestureFixture.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

// A pot without art: the fruit hidden below it.
const char* kPot = R"({"name": "Pot", "components": [{"type": "Flowerpot",
    "_flowerpotCell": {"ref": "Pot/Fruit", "type": "FlowerpotCell"}}],
  "children": [{"name": "Fruit", "active": false, "components": [{"type": "FlowerpotCell"}]}]})";

// Fingers act as on the phone: the swipe level is played through its gesture.
class NatureScriptTest : public GestureFixture {
protected:
    template <class T>
    T* Show(const std::string& type, const std::string& settings, const std::string& children) {
        std::string res = std::to_string(++shown);
        res.insert(0, 1, 'n');
        std::string json = R"({"name": "Level", "components": [{"type": ")";
        json += type;
        json += "\", ";
        json += settings;
        json += "}], \"children\": [";
        json += children;
        json += "]}";
        WriteLevel(res, json);
        ShowLevel(res);
        return dynamic_cast<T*>(Root());
    }
    int shown = 0;
};

// The sun pinched to 1.6 exactly does nothing; past it, the pot blooms red 1.5 s later and shows
// its fruit 1.5 s after that, both waiting out a pause; pinching again starts nothing more.
TEST_F(NatureScriptTest, SunPinchedPastOnePointSixBloomsThePotOnceAndWaitsOutThePause) {
    std::string children = R"({"name": "Sun", "components": [{"type": "SunObs"},
        {"type": "CircleCollider2D", "radius": 0.8, "isTrigger": true}]}, )";
    children += kPot;
    auto* brain = Show<Game::BrainLv24>(
        "BrainLv24", R"("_sunObs": {"ref": "Sun", "type": "SunObs"}, "_flowerpot": {"ref": "Pot", "type": "Flowerpot"})",
        children);
    ASSERT_NE(brain, nullptr);
    auto* pot = Level("Pot")->GetComponent<Game::Flowerpot>();
    Engine::Node* fruit = Level("Pot/Fruit");
    brain->OnSunZoom(1.6f);
    StepSeconds(3.5);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::None);
    EXPECT_FALSE(brain->_isDone);

    brain->OnSunZoom(1.61f);
    StepSeconds(1.4);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::None);
    Root()->StopAllState();
    StepSeconds(2);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::None) << "the wait holds behind the menu";
    Root()->RecoverAllState();
    StepSeconds(0.2);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::Red);
    EXPECT_FALSE(fruit->ActiveSelf());
    brain->OnSunZoom(2.0f);
    StepSeconds(1.5);
    EXPECT_TRUE(fruit->ActiveSelf());
    pot->ShowFlower(Game::FlowerpotType::Blue);
    StepSeconds(3.5);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::Blue) << "a second pinch started nothing";
}

// A cloud without art: the drop it copies hidden below it.
const char* kCloud = R"({"name": "Cloud", "transform": {"position": [0, 3]}, "components": [{"type": "Cloud",
    "_raindrop": {"ref": "Cloud/Drop"}}],
  "children": [{"name": "Drop", "active": false, "components": [{"type": "SpriteRenderer"}]}]})";

// Held long enough, the cloud rains at once; the pot shows its blue flower 1.5 s later and its
// fruit 1.5 s after that, both waiting out a pause; a second hold brings neither rain nor more.
TEST_F(NatureScriptTest, CloudHeldRainsOnceThenThePotBloomsBlueAndFruitsAndWaitsOutThePause) {
    std::string children = kCloud;
    children += ", ";
    children += kPot;
    auto* brain = Show<Game::BrainLv29>(
        "BrainLv29", R"("_cloud": {"ref": "Cloud", "type": "Cloud"}, "_flowerpot": {"ref": "Pot", "type": "Flowerpot"})",
        children);
    ASSERT_NE(brain, nullptr);
    auto* cloud = Level("Cloud")->GetComponent<Game::Cloud>();
    auto* pot = Level("Pot")->GetComponent<Game::Flowerpot>();
    Engine::Node* fruit = Level("Pot/Fruit");
    brain->OnCloudHeld();
    EXPECT_EQ(cloud->FallingDrops(), static_cast<size_t>(Game::Cloud::kDropCount));
    StepSeconds(1.4);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::None);
    Root()->StopAllState();
    StepSeconds(2);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::None) << "the wait holds behind the menu";
    Root()->RecoverAllState();
    StepSeconds(0.2);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::Blue);
    EXPECT_FALSE(fruit->ActiveSelf());
    const size_t falling = cloud->FallingDrops();
    brain->OnCloudHeld();
    EXPECT_LE(cloud->FallingDrops(), falling) << "one shower only";
    StepSeconds(1.5);
    EXPECT_TRUE(fruit->ActiveSelf());
    pot->ShowFlower(Game::FlowerpotType::Red);
    StepSeconds(3.5);
    EXPECT_EQ(pot->GetFlowerpotType(), Game::FlowerpotType::Red) << "the second hold started nothing";
}

// A level without its pot still rains, and one without its cloud takes no hold: neither breaks.
TEST_F(NatureScriptTest, CloudLevelMissingItsPotOrCloudRunsOn) {
    auto* potless = Show<Game::BrainLv29>("BrainLv29", R"("_cloud": {"ref": "Cloud", "type": "Cloud"})", kCloud);
    ASSERT_NE(potless, nullptr);
    potless->OnCloudHeld();
    EXPECT_GT(Level("Cloud")->GetComponent<Game::Cloud>()->FallingDrops(), 0u);
    StepSeconds(3.5);
    EXPECT_TRUE(potless->_isDone);

    auto* cloudless = Show<Game::BrainLv29>("BrainLv29", R"("_flowerpot": {"ref": "Pot", "type": "Flowerpot"})", kPot);
    ASSERT_NE(cloudless, nullptr);
    cloudless->OnCloudHeld();
    StepSeconds(1.6);
    EXPECT_EQ(Level("Pot")->GetComponent<Game::Flowerpot>()->GetFlowerpotType(), Game::FlowerpotType::Blue);
}

// Three seconds of play in the fire make the can a drilling can; taking it out starts the count
// again, and only a can counts.
TEST_F(NatureScriptTest, CanHeldThreeSecondsInTheFireBecomesADrillCanAndLeavingStartsAgain) {
    auto* brain = Show<Game::BrainLv21>(
        "BrainLv21", R"("_brazier": {"ref": "Brazier", "type": "Brazier"}, "_tin": {"ref": "Can", "type": "Tin"})",
        R"({"name": "Brazier", "components": [{"type": "Brazier"}]}, {"name": "Can", "components": [{"type": "Tin", "_tinType": 4}]},
           {"name": "Box", "components": [{"type": "TaggedObs", "tag": "wooden_box"}]})");
    ASSERT_NE(brain, nullptr);
    auto* can = Level("Can")->GetComponent<Game::Tin>();
    auto* box = Level("Box")->GetComponent<Game::ObsBase>();
    brain->OnBrazierContact(box, true);
    StepSeconds(3.2);
    EXPECT_EQ(can->GetTinType(), Game::TinType::Empty) << "only the can is heated";
    brain->OnBrazierContact(can, true);
    StepSeconds(2.5);
    brain->OnBrazierContact(can, false);
    brain->OnBrazierContact(can, true);
    StepSeconds(2.5);
    EXPECT_EQ(can->GetTinType(), Game::TinType::Empty) << "out of the fire, the heat is lost";
    Root()->StopAllState();
    StepSeconds(1);
    Root()->RecoverAllState();
    StepSeconds(0.6);
    EXPECT_EQ(can->GetTinType(), Game::TinType::Drill);
    can->SetTinType(Game::TinType::Empty);
    brain->OnBrazierContact(can, false);
    brain->OnBrazierContact(can, true);
    StepSeconds(3.5);
    EXPECT_EQ(can->GetTinType(), Game::TinType::Empty) << "once only";
}

// A swipe across the sprout past five qualifying steps of one finger grows it, once; short
// strokes do not add up. Grown, and only then, the key rises to the top of its flight and drops to
// where it lies, evenly; the growth and the flight both wait out a pause.
TEST_F(NatureScriptTest, SwipedSproutGrowsOnceThenThrowsTheKeyUpAndDown) {
    auto* brain = Show<Game::BrainLv46>("BrainLv46",
                                        R"("_pottedObs": {"ref": "Plant", "type": "PottedObs"},
        "_keyObs": {"ref": "Key", "type": "KeyObs"}, "_riseTo": [0, 4], "_landAt": [2, -2])",
                                        R"({"name": "Plant", "transform": {"position": [0, -2]},
          "components": [{"type": "PottedObs", "_spriteRenderer": {"ref": "Plant/Art", "type": "SpriteRenderer"}},
            {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0.5], "isTrigger": true}],
          "children": [{"name": "Art", "transform": {"position": [0, 0.6]},
            "components": [{"type": "SpriteRenderer", "size": [1.2, 0.6]}]}]},
        {"name": "Key", "transform": {"position": [0, 1]},
          "components": [{"type": "KeyObs"}, {"type": "BoxCollider2D", "size": [1, 0.5], "isTrigger": true}]})");
    ASSERT_NE(brain, nullptr);
    auto* plant = Level("Plant")->GetComponent<Game::PottedObs>();
    Engine::Node* key = Level("Key");
    const Engine::Vec2 at = ToScreen({0, -1.6f}), past = ToScreen({0.2f, -1.6f});
    auto stroke = [&](int moves) {
        DownScreen(0, at);
        for (int i = 1; i <= moves; ++i) MoveScreen(0, past + Engine::Vec2{4.0f * i, 0});
        UpScreen(0, past + Engine::Vec2{4.0f * moves, 0});
    };

    for (int i = 0; i < 3; ++i) stroke(5);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(plant->Height(), 0.6f) << "three strokes of five steps each";
    EXPECT_FALSE(brain->_isDone);

    stroke(6);
    EXPECT_TRUE(plant->IsGrowing());
    StepSeconds(0.7);
    Root()->StopAllState();
    const float held = plant->Height();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(plant->Height(), held) << "the growth holds behind the menu";
    Root()->RecoverAllState();
    StepSeconds(0.7);
    EXPECT_TRUE(plant->IsGrowing());
    EXPECT_NEAR(key->LocalPosition().y, 1, 1e-4) << "the key waits until the plant has grown";
    for (int i = 0; i < 60 && plant->IsGrowing(); ++i) Step();
    EXPECT_FLOAT_EQ(plant->Height(), plant->_dstHeight);
    StepSeconds(0.25);
    EXPECT_NEAR(key->LocalPosition().y, 2.5f, 0.15f) << "half way up";
    StepSeconds(0.25);
    EXPECT_NEAR(key->LocalPosition().y, 4, 0.1f);
    Root()->StopAllState();
    StepSeconds(1);
    EXPECT_NEAR(key->LocalPosition().y, 4, 0.1f) << "the flight holds behind the menu";
    Root()->RecoverAllState();
    StepSeconds(0.9);
    EXPECT_NEAR(key->LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(key->LocalPosition().y, -2, 1e-4);

    // Swiped again, the grown plant does nothing more: the key stays where it lies.
    stroke(12);
    StepSeconds(1);
    EXPECT_FALSE(plant->IsGrowing());
    EXPECT_NEAR(key->LocalPosition().y, -2, 1e-4);
}

}  // namespace
