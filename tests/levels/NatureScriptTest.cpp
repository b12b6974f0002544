// The rules of the fire, water and plant level scripts on small levels built for each test; the
// shipped levels themselves are played through their replays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "game/levels/BrainLv21.h"
#include "game/levels/BrainLv24.h"
#include "game/obstacles/catalogue/nature/Flowerpot.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

// A pot without art: the fruit hidden below it.
const char* kPot = R"({"name": "Pot", "components": [{"type": "Flowerpot",
    "_flowerpotCell": {"ref": "Pot/Fruit", "type": "FlowerpotCell"}}],
  "children": [{"name": "Fruit", "active": false, "components": [{"type": "FlowerpotCell"}]}]})";

class NatureScriptTest : public ObsFixture {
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

}  // namespace
