/*
 * Plays levels with trigger lists and checks which triggers fire, in what order, and how the
 * events of a trigger run one after another. Triggers fire on level start, on the player's
 * position, on a role switch, or on a reported target or role state. The events then show dialogs,
 * move characters, tour the camera or change the controls. A trigger is recorded in
 * RecordingRescue's ended list when its sequence is complete, so an empty list means it did not
 * fire, is still running, or was dropped. Events that take time hold back the ones behind them,
 * and a level stopped by an event ends the sequence.
 */
#include <gtest/gtest.h>

#include "game/play/LevelKeys.h"
#include "tests/play/PlayFixture.h"
#include "tests/play/RecordingRescue.h"

using namespace Torvane;
using namespace Torvane::Test;
using Bean::TriggerType;

namespace {

// Red comes first and is the player at the start. Positions matter to the tests: Red stands at x =
// -5, inside one of the position triggers used below, and A and B are the camera's targets.
const char* kTwoCats = R"({"name": "Level", "components": [{"type": "RecordingRescue"}],
  "children": [
    {"name": "Red", "transform": {"position": [-5, 0]}, "components": [{"type": "FakeCat"}]},
    {"name": "Blue", "transform": {"position": [-3, 0]}, "components": [{"type": "FakeCat", "color": 2}]},
    {"name": "A", "transform": {"position": [3, 2]}},
    {"name": "B", "transform": {"position": [-4, 1]}},
    {"name": "Box", "components": [{"type": "CountingObs"}]}
  ]})";

class LevelTriggerTest : public PlayFixture {
protected:
    RecordingRescue* Rec() { return dynamic_cast<RecordingRescue*>(Root()); }
    FakeCat* Cat(const char* name) { return Level(name)->GetComponent<FakeCat>(); }
    void Place(const char* name, float x, float y) { Level(name)->SetPosition(Engine::Vec2{x, y}); }
    // Tests give their triggers different _size values and use them as tags, so this list tells
    // which triggers completed and in what order.
    std::vector<float> EndedSizes() {
        std::vector<float> s;
        for (auto& e : Rec()->ended) s.push_back(e.size);
        return s;
    }
};

TEST_F(LevelTriggerTest, OnlyTheFirstGameStartTriggerFires) {
    // The position trigger at (50, 50) is out of the player's reach and listed first, to show that
    // the search goes by type and not by place in the list. Of the three, only size 11 fires and
    // is removed, which leaves 2.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [
        {"_triggerType": 2, "_size": 1, "_position": [50, 50]},
        {"_triggerType": 0, "_size": 11, "_events": [{"_eventType": 6, "_canControl": false}]},
        {"_triggerType": 0, "_size": 12}]})");
    ShowLevel("t");
    EXPECT_EQ(EndedSizes(), (std::vector<float>{11}));
    EXPECT_FALSE(controlUi.moveShown) << "its event ran";
    EXPECT_EQ(gc->WorkingTriggers().size(), 2u);
    EXPECT_FALSE(gc->IsPlotting());
}

TEST_F(LevelTriggerTest, OverlappingPositionTriggersFireOneAFrameInListOrder) {
    // _size is the full side of a square around _position. The first covers -1 to 1 on both axes,
    // the second -1 to 3 in x and -2 to 2 in y, so the point (1, 1) lies in both.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [
        {"_triggerType": 2, "_size": 2, "_position": [0, 0]},
        {"_triggerType": 2, "_size": 4, "_position": [1, 0]},
        {"_triggerType": 2, "_size": 1, "_position": [-5, 0], "_isRepeat": true}]})");
    ShowLevel("t");
    Step();
    // The repeating one under the player at its start fires every frame it stays there.
    const size_t before = Rec()->ended.size();
    EXPECT_GE(before, 1u);
    // Three frames add exactly three entries, one a frame.
    Step(3);
    EXPECT_EQ(Rec()->ended.size(), before + 3);
    // Emptied so that what follows lists just the two overlapping triggers. Moving Red away also
    // takes it out of the repeating one.
    Rec()->ended.clear();
    Place("Red", 1, 1);  // inside both, on the edge of the first (closed square)
    Step();
    EXPECT_EQ(EndedSizes(), (std::vector<float>{2}));
    Step();
    EXPECT_EQ(EndedSizes(), (std::vector<float>{2, 4})) << "the later one the next frame";
    // Neither has _isRepeat, so staying inside for five more frames adds nothing.
    Step(5);
    EXPECT_EQ(Rec()->ended.size(), 2u) << "both fired once";
}

TEST_F(LevelTriggerTest, SwitchingSkipsANonControllableCharacterAndFiresRoleSwitch) {
    // Two is marked as not controllable and sits between the others, so a switch from One must
    // land on Three. The trigger's target list starts with a name that is not in the level, which
    // must not keep "Three" from matching.
    WriteLevel("t", R"({"name": "Level", "components": [{"type": "RecordingRescue"}],
      "children": [
        {"name": "One", "components": [{"type": "FakeCat"}]},
        {"name": "Two", "components": [{"type": "FakeCat", "isControl": false}]},
        {"name": "Three", "components": [{"type": "FakeCat", "color": 1}]}]})",
               R"({"_triggerBeans": [{"_triggerType": 5, "_size": 5, "_targets": ["Nowhere", "Three"]}]})");
    ShowLevel("t");
    auto* one = Cat("One");
    auto* three = Cat("Three");
    EXPECT_TRUE(controlUi.switchShown);
    EXPECT_EQ(Root()->curPlayer, one);
    Game::LevelKeys::PressSwitchRole();
    // The key press takes effect in the next frame, unlike the direct OnSwitchRole call at the
    // end.
    Step();
    EXPECT_EQ(Root()->curPlayer, three);
    EXPECT_EQ(three->sortLayer, 11);
    EXPECT_EQ(one->sortLayer, 10);
    // Input, marker and front layer move together: the old player loses the input and drops to
    // layer 10, while the new one receives it and goes to 11.
    EXPECT_EQ(one->GetKeyboardInput(), nullptr);
    EXPECT_EQ(three->GetKeyboardInput(), input);
    EXPECT_EQ(Root()->GetPlayerFlag()->Parent(), three->GetNode());
    EXPECT_EQ(controlUi.roleChanges.back(), Game::CatColor::Green);
    EXPECT_EQ(EndedSizes(), (std::vector<float>{5}));
    gc->OnSwitchRole();
    EXPECT_EQ(Root()->curPlayer, one) << "wraps around";
}

TEST_F(LevelTriggerTest, TargetAndRoleStateTriggersMatchTheReportedObject) {
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [
        {"_triggerType": 4, "_size": 1, "_RoleState": 2, "_targets": ["B"]},
        {"_triggerType": 1, "_size": 2, "_targets": ["A"]}]})");
    ShowLevel("t");
    // Three near misses that must not fire: the right object with a refusal, an agreement on the
    // wrong object, and the right object in the wrong state.
    gc->OnTargetMutualEnd(Game::MutualResult::REJECT, nullptr, Level("A"));
    gc->OnTargetMutualEnd(Game::MutualResult::AGREE, nullptr, Level("B"));
    gc->OnPlayerStateChange(Level("B"), Bean::RoleState::Kill);
    EXPECT_TRUE(Rec()->ended.empty());
    gc->OnTargetMutualEnd(Game::MutualResult::AGREE, nullptr, Level("A"));
    gc->OnPlayerStateChange(Level("B"), Bean::RoleState::Irritable);
    // The order follows the reports, not the list: the target trigger, listed second, was matched
    // first.
    EXPECT_EQ(EndedSizes(), (std::vector<float>{2, 1}));
}

TEST_F(LevelTriggerTest, ActionDecidedByAMissingObjectNeverEnds) {
    // The action with the largest _moveTime decides when the event ends. Here that is the 5 s one,
    // whose object is not in the level.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [{"_triggerType": 0, "_events": [
        {"_eventType": 2, "_delay": 0.5, "_ActionBeans": [
            {"_objectName": "Red", "_actionType": 1, "_actionName": "walk", "_Posx": 0, "_moveTime": 1},
            {"_objectName": "Missing", "_actionType": 1, "_moveTime": 5},
            {"_objectName": "Blue", "_actionType": 1, "_actionName": "walk", "_Posx": 2, "_moveTime": 2},
            {"_objectName": "A", "_actionType": 0, "_actionName": "idle"}]},
        {"_eventType": 6, "_canControl": true}]}]})");
    const double start = Engine::Time::TimeSinceStart();
    ShowLevel("t");
    EXPECT_FALSE(controlUi.moveShown) << "hidden while the actions run";
    EXPECT_TRUE(gc->IsPlaying()) << "the level keeps running";
    // Were Blue deciding, the event would end after 2 + 0.5 = 2.5 s, so 3 s is enough to see that
    // it does not.
    StepSeconds(3);
    ASSERT_EQ(Rec()->ended.size(), 0u) << "the missing object's 5 s decides, so the event never ends";
    (void)start;
}

TEST_F(LevelTriggerTest, ActionEventDecidingActionIsTheLargestMoveTimeOnACat) {
    // The same event without the missing object: now Blue's 2 s is the largest time, and the 0.5 s
    // delay starts when Blue's walk ends, so the trigger completes after about 2.5 s.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [{"_triggerType": 0, "_events": [
        {"_eventType": 2, "_delay": 0.5, "_ActionBeans": [
            {"_objectName": "Red", "_actionType": 1, "_actionName": "walk", "_Posx": 0, "_moveTime": 1},
            {"_objectName": "Blue", "_actionType": 1, "_actionName": "walk", "_Posx": 2, "_moveTime": 2},
            {"_objectName": "A", "_actionType": 0, "_actionName": "idle"}]},
        {"_eventType": 6, "_canControl": true}]}]})");
    ShowLevel("t");
    const double started = Engine::Time::TimeSinceStart();
    StepSeconds(3);
    ASSERT_EQ(Rec()->ended.size(), 1u);
    EXPECT_NEAR(Cat("Blue")->walkEndTime - started, 2, 0.02);
    EXPECT_NEAR(Rec()->ended[0].time - Cat("Blue")->walkEndTime, 0.5, 0.02) << "then the delay";
    EXPECT_NEAR(Level("Red")->Position().x, 0, 1e-4);
    EXPECT_NEAR(Level("Blue")->Position().x, 2, 1e-4);
    // The control event is listed after the actions, so the panel coming back shows that it waited
    // for them.
    EXPECT_TRUE(controlUi.moveShown);
}

TEST_F(LevelTriggerTest, CameraTourVisitsEachTargetThenReturnsHomeBeforeResuming) {
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [{"_triggerType": 0, "_events": [
        {"_eventType": 3, "_canControl": true, "_cameraFocusBeans": [
            {"_targetName": "A", "_animationTime": 0.5, "_waitTime": 0.5, "_cameraSize": 3},
            {"_targetName": "B", "_animationTime": 0.5, "_waitTime": 0.5, "_cameraSize": 2}]}]}]})");
    ShowLevel("t");
    auto* box = Level("Box")->GetComponent<CountingObs>();
    // The tour stops the level once for its whole length. The single recover checked at the end is
    // its counterpart.
    EXPECT_EQ(box->stops, 1);
    EXPECT_FALSE(gc->AutoCamera());
    // The move to A takes 0.5 s, so the camera has arrived and is waiting there. The next reading
    // is taken in the same way while it rests at B.
    StepSeconds(0.75);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().x, 3, 1e-3);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().y, 2, 1e-3);
    EXPECT_NEAR(camera->OrthographicSize(), 3, 1e-3);
    StepSeconds(0.8);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().x, -4, 1e-3);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().y, 1, 1e-3);
    EXPECT_NEAR(camera->OrthographicSize(), 2, 1e-3);
    EXPECT_FALSE(gc->IsPlaying());
    StepSeconds(0.25);  // 2 s: the tour is over, the return under way
    EXPECT_FALSE(gc->IsPlaying());
    // The trigger does not count as complete until the camera is home again, even though the last
    // target has been visited.
    EXPECT_TRUE(Rec()->ended.empty());
    StepSeconds(0.85);
    EXPECT_TRUE(gc->IsPlaying()) << "resumed after the 0.8 s return";
    EXPECT_TRUE(gc->AutoCamera());
    // Position and size are both back at the values that fit the field, as the automatic camera
    // control expects.
    EXPECT_NEAR(camera->GetNode()->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-4);
    EXPECT_EQ(maskCamera->OrthographicSize(), 5.4f) << "the mask camera never moves";
    EXPECT_EQ(box->recovers, 1);
    ASSERT_EQ(Rec()->ended.size(), 1u);
}

TEST_F(LevelTriggerTest, TalkHidesThePanelAndAStoppedLevelDropsTheRest) {
    // The sequence is a dialog, then an event that stops the level, then one that would show the
    // controls. The last must not run.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [{"_triggerType": 0, "_events": [
        {"_eventType": 0, "_contentId": "hello", "_nameId": "cat"},
        {"_eventType": 8, "_isStartGame": false},
        {"_eventType": 6, "_canControl": true}]}]})",
               R"({"en": {"hello": "Hello!"}, "fr": {"hello": "Bonjour !"}})");
    ShowLevel("t");
    EXPECT_TRUE(gc->IsPlotting());
    EXPECT_FALSE(gc->IsPlaying()) << "stopped under the dialog";
    EXPECT_FALSE(controlUi.moveShown);
    // The _contentId "hello" is looked up in the level's text file, and the English entry is the
    // one shown.
    EXPECT_EQ(mainUi.plotTexts, (std::vector<std::string>{"Hello!"}));
    // Closing the dialog lets the sequence go on, so the stopping event runs within this call.
    mainUi.ClosePlot();
    EXPECT_FALSE(controlUi.moveShown) << "_canControl false: still hidden after";
    // FixGameState stopped the level, so the ShowControlUI after it is dropped with the rest.
    EXPECT_FALSE(gc->IsPlaying());
    EXPECT_TRUE(Rec()->ended.empty()) << "no completion for a dropped sequence";
}

TEST_F(LevelTriggerTest, ImmediateEventsRunInOneFrameAndGuideShowsItsHalves) {
    // The camera event has no targets and the fourth event names an object that is not in the
    // level. Both must finish at once instead of holding up the rest.
    WriteLevel("t", kTwoCats, R"({"_triggerBeans": [{"_triggerType": 0, "_events": [
        {"_eventType": 7, "_canMutual": false},
        {"_eventType": 3},
        {"_eventType": 4, "_Ufo": "Nowhere"},
        {"_eventType": 8, "_isStartGame": true},
        {"_eventType": 5, "_canMove": false, "_canAction": true, "_contentId": "g"}]}]})");
    // Set before the level is shown, because the sequence runs during ShowLevel. With the guide
    // closing by itself, no ClosePlot call is needed to finish it.
    mainUi.autoClose = true;
    ShowLevel("t");
    EXPECT_FALSE(Root()->CanMutual());
    // The guide event sets the two parts of the control panel separately: _canMove false hides
    // movement while _canAction true shows the action part.
    EXPECT_FALSE(controlUi.moveShown);
    EXPECT_TRUE(controlUi.actionShown);
    EXPECT_EQ(mainUi.calls.back(), "OnShowGameGuide");
    // Five events, one completion: the list records triggers, not events.
    ASSERT_EQ(Rec()->ended.size(), 1u);
    EXPECT_FALSE(gc->IsPlotting());
}

}  // namespace
