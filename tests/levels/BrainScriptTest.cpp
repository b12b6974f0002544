// The rules of the level scripts on small levels built for each test: the digit locks, the shy
// exit, the upside-down level, the travelling decoration, the four numbers, the jumped crate and the tipped path. The
// shipped levels themselves are played through their replays (LevelReplayTest).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/BrainLv16.h"
#include "game/levels/BrainLv23.h"
#include "game/levels/BrainLv57.h"
#include "game/levels/BrainLv39.h"
#include "game/levels/BrainLv41.h"
#include "game/levels/BrainLv55.h"
#include "game/levels/BrainLv60.h"
#include "game/levels/BrainLv61.h"
#include "game/levels/BrainLv62.h"
#include "game/levels/TopLayerPin.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"
#include "game/play/LevelPhysics.h"
#include "tests/obstacles/ObsFixture.h"
#include "ui/registry/UIManager.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;

namespace {

// A level root of `type` with `settings`, and `children` (JSON nodes) below it.
std::string LevelJson(const std::string& type, const std::string& settings, const std::string& children) {
    // The type's closing quote is added separately, so that a comma follows only when there are
    // settings. With none, the component is just {"type": "BrainLv55"}; a comma there would break
    // the JSON.
    return R"({"name": "Level", "components": [{"type": ")" + type + "\"" + (settings.empty() ? "" : ", " + settings) +
           R"(}], "children": [)" + children + "]}";
}

// A key door without art: the closed and open children and its pass area.
const char* kDoor =
    R"({"name": "Door", "components": [{"type": "KeyDoor", "_warnArea": {"ref": "Door/Area", "type": "WarnArea"},
    "_closeTf": {"ref": "Door/Close"}, "_openTf": {"ref": "Door/Open"}}],
  "children": [{"name": "Close"}, {"name": "Open", "active": false},
               {"name": "Area", "components": [{"type": "WarnArea"}]}]})";

// An inactive dial, the shape of the real one: a canvas holding a field with its digit label.
const char* kDial = R"({"name": "Dial", "active": false, "components": [{"type": "Canvas"}],
  "children": [{"name": "Field", "components": [{"type": "RectTransform", "sizeDelta": [150, 180]}, {"type": "Button"},
      {"type": "GameNumberField", "_text": {"ref": "Dial/Field/Digit", "type": "Label"}, "_button": {"ref": "Dial/Field", "type": "Button"}}],
    "children": [{"name": "Digit", "components": [{"type": "RectTransform"}, {"type": "Label", "text": "0"}]}]}]})";

// An inactive number label.
const char* kNumber = R"({"name": "Number", "active": false, "components": [{"type": "Canvas"}],
  "children": [{"name": "Text", "components": [{"type": "RectTransform", "sizeDelta": [200, 90]}, {"type": "Label"}]}]})";

// A node with a name and a position and no components, for levels that need only a place to refer
// to. std::to_string writes six decimals, so -1.5 becomes -1.500000.
std::string Spot(const std::string& name, float x, float y) {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           "]}}";
}

// Shows small levels written as JSON and gives them a top layer, the node under which the level
// scripts put their dials and number labels. The tests then call the scripts' handlers directly or
// step frames, and read the result from the nodes.
class BrainScriptTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        // The base SetUp has to come first, since the engine whose scene is used here belongs to
        // it. The layer is registered before any level is shown, because a level fills it while it
        // is being shown.
        top = engine->GetScene().CreateNode("GameTop");
        HomeUI::UIManager::SetGameTopLayer(top);
    }
    void TearDown() override {
        // Input is static, so a phone turned over by one test would otherwise still be upside down
        // in the next.
        Engine::Input::Reset();
        ObsFixture::TearDown();
    }
    // Each level under a folder of its own: the asset store keeps what it loaded.
    void Show(const std::string& json) {
        // The counter gives t1, t2 and so on, so a test that shows several levels never uses a
        // folder name twice.
        std::string res = std::to_string(++shown);
        res.insert(0, 1, 't');
        WriteLevel(res, json);
        ShowLevel(res);
        Step();  // the top layer's copies are placed in their first late update
    }
    // The number fields the level put in the top layer, in the order it placed them.
    std::vector<Game::GameNumberField*> Dials() const {
        // The order is that of the layer's children: with two dials, the left one is first and the
        // right one second. The pointers are good only until the level is hidden.
        std::vector<Game::GameNumberField*> out;
        for (auto& child : top->Children())
            for (auto* f : child->GetComponentsInChildren<Game::GameNumberField>(true)) out.push_back(f);
        return out;
    }
    // The door is looked up at each call, because every Show brings a new level with a door of its
    // own.
    Game::KeyDoor* Door() { return Level("Door")->GetComponent<Game::KeyDoor>(); }
    // Each call moves the digit up by one, and 9 is followed by 0: from 0, 14 taps end on 4.
    static void Tap(Game::GameNumberField* f, int times) {
        for (int i = 0; i < times; ++i) f->OnClickText();
    }
    // Where a rectangle's pivot is on screen, in pixels.
    static Vec2 OnScreen(const Engine::RectTransform* r) { return r->LocalToScreenPoint({0, 0}); }
    // Gives pixels, as OnScreen does, so a node in the world can be compared with a rectangle on a
    // canvas.
    Vec2 ScreenOf(Node* n) const { return camera->WorldToScreenPoint(n->Position().xy()); }

    Node* top = nullptr;
    int shown = 0;
};

TEST_F(BrainScriptTest, TwoDialLocksOpenOnTheirCodeTheMomentTheSecondDigitIsSet) {
    struct Case {
        const char* what;
        const char* type;
        int left, right;
        bool rightFirst;
        bool open;
    };
    // The right dial's taps pass through every lower digit, so a case meant to stay shut must not
    // meet the code on its way. Left 4 then right 5 would pass 44, and a key door that has opened
    // stays open.
    const Case cases[] = {
        {"44 opens 39", "BrainLv39", 4, 4, false, true},
        {"44 opens 39, right dial first", "BrainLv39", 4, 4, true, true},
        {"43 leaves 39 shut", "BrainLv39", 4, 3, false, false},
        {"34 leaves 39 shut: the left dial is the tens", "BrainLv39", 3, 4, false, false},
        {"14 taps wrap to 4: 44 all the same", "BrainLv39", 14, 4, false, true},
        {"85 opens 48", "BrainLv48", 8, 5, false, true},
        {"85 opens 48, right dial first", "BrainLv48", 8, 5, true, true},
        {"58 leaves 48 shut", "BrainLv48", 5, 8, false, false},
        {"44 leaves 48 shut", "BrainLv48", 4, 4, false, false},
    };
    for (const auto& c : cases) {
        Show(LevelJson(c.type,
                       R"("_keyDoor": {"ref": "Door", "type": "KeyDoor"}, "_inputUi": {"ref": "Dial"},
                          "_inputArea_l": {"ref": "Left"}, "_inputArea_r": {"ref": "Right"})",
                       std::string(kDoor) + "," + kDial + "," + Spot("Left", -1, 1) + "," + Spot("Right", 1, 1)));
        auto dials = Dials();
        ASSERT_EQ(dials.size(), 2u) << c.what;
        // Only the order of tapping changes here. The digits keep their sides, so 8 and 5 make 85
        // whichever dial is set first.
        Game::GameNumberField* first = c.rightFirst ? dials[1] : dials[0];
        Game::GameNumberField* second = c.rightFirst ? dials[0] : dials[1];
        Tap(first, c.rightFirst ? c.right : c.left);
        // The other dial still shows 0, so the reading at this point is, for example, 40 or 04.
        EXPECT_FALSE(Door()->_doorState) << c.what << ": one dial alone never opens";
        Tap(second, c.rightFirst ? c.left : c.right);
        // No frame is stepped after the last tap, so the door has to open within the tap itself.
        EXPECT_EQ(Door()->_doorState, c.open) << c.what;
        // The label shows one digit, hence the remainder: 14 taps read "4".
        EXPECT_EQ(dials[0]->_text->text, std::to_string(c.left % 10)) << c.what;
    }
}

TEST_F(BrainScriptTest, OneDialLockOpensOnADigitAboveThree) {
    Show(LevelJson(
        "BrainLv61",
        R"("_keyDoor": {"ref": "Door", "type": "KeyDoor"}, "_inputUi": {"ref": "Dial"}, "_inputArea": {"ref": "Spot"})",
        std::string(kDoor) + "," + kDial + "," + Spot("Spot", 0, 1)));
    auto dials = Dials();
    ASSERT_EQ(dials.size(), 1u);
    Tap(dials[0], 3);
    EXPECT_FALSE(Door()->_doorState) << "3 is not above 3";
    Tap(dials[0], 1);
    EXPECT_TRUE(Door()->_doorState) << "4 opens";
    // Six more taps take 4 through 9 to 0, a digit that would not open a shut door.
    Tap(dials[0], 6);
    EXPECT_TRUE(Door()->_doorState) << "an open key door stays open when the dial wraps to 0";
}

TEST_F(BrainScriptTest, DialsSitOverTheirSpotsAndGoWithTheLevel) {
    Show(LevelJson(
        "BrainLv61",
        R"("_keyDoor": {"ref": "Door", "type": "KeyDoor"}, "_inputUi": {"ref": "Dial"}, "_inputArea": {"ref": "Spot"})",
        std::string(kDoor) + "," + kDial + "," + Spot("Spot", 3, -1.5f)));
    auto dials = Dials();
    ASSERT_EQ(dials.size(), 1u);
    // The same point is reached in two ways, through the camera from the spot and through the
    // canvas from the dial. The two may differ by one pixel.
    const Vec2 want = ScreenOf(Level("Spot"));
    const Vec2 got = OnScreen(dials[0]->GetNode()->GetComponent<Engine::RectTransform>());
    EXPECT_NEAR(got.x, want.x, 1);
    EXPECT_NEAR(got.y, want.y, 1);
    EXPECT_FALSE(Level("Dial")->ActiveSelf()) << "the template's own dial stays hidden";
    gc->HideGameLayer();
    // The dial hangs in the top layer and not below the level's root, so its removal is checked
    // separately from the level's.
    Step(2);
    EXPECT_TRUE(top->Children().empty()) << "the dial went with its level";
}

TEST_F(BrainScriptTest, LockMissingItsDialOrItsDoorLogsAndPlaysOn) {
    struct Case {
        const char* settings;
        const char* children;
        size_t dials;
        const char* line;
    };
    // The cases below keep plain pointers into the joined strings, so these must be named
    // variables that outlive the table. Pointers into temporaries would dangle.
    const std::string spot = Spot("Left", -1, 1), door = kDoor, dial = kDial;
    const std::string doorAndSpot = door + "," + spot, dialAndSpot = dial + "," + spot;
    // Both cases name only the left spot. The level without a door therefore places one dial, not
    // two.
    const Case cases[] = {
        {R"("_keyDoor": {"ref": "Door", "type": "KeyDoor"}, "_inputArea_l": {"ref": "Left"})", doorAndSpot.c_str(), 0,
         "no UI template"},
        {R"("_inputUi": {"ref": "Dial"}, "_inputArea_l": {"ref": "Left"})", dialAndSpot.c_str(), 1, "no key door"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        // The receiver writes to a local list, so it is attached only around Show and removed
        // before the list goes out of scope. The missing part has to be logged while the level is
        // being shown.
        const auto receiver = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { lines.push_back(m.text); });
        Show(LevelJson("BrainLv39", c.settings, c.children));
        Engine::Log::RemoveReceiver(receiver);
        EXPECT_EQ(Dials().size(), c.dials) << c.line;
        EXPECT_TRUE(gc->IsPlaying()) << c.line;
        bool logged = false;
        for (const auto& l : lines) logged = logged || l.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << c.line;
        // Without a dial there is nothing to tap, and no dial is left in the top layer for the
        // next case to count.
        if (!c.dials) continue;
        Tap(Dials()[0], 4);  // a lock with no door opens nothing, and breaks nothing
        EXPECT_TRUE(gc->IsPlaying());
        gc->HideGameLayer();
        Step();
    }
}

// --- The shy exit ---

TEST_F(BrainScriptTest, ShyAreaJumpsToTheOtherSideOfTheCatUnlessHeld) {
    // The area's position is local to Shy: 1.5 below a parent at 1 puts it at 2.5 in the world, to
    // the right of the cat at 0. The jumps are checked in local positions.
    Show(LevelJson("BrainLv41", R"("_warnArea": {"ref": "Shy/Area", "type": "WarnArea"})",
                   R"({"name": "Shy", "transform": {"position": [1, 0]}, "children": [
                         {"name": "Area", "transform": {"position": [1.5, 0]}, "components": [{"type": "WarnArea"}]}]},
                      {"name": "Cat", "components": [{"type": "TaggedObs", "tag": "Cat"}]},
                      {"name": "Box", "components": [{"type": "TaggedObs", "tag": "WoodenBox"}]})"));
    // The cast is unchecked, so the class must match the type named in the level's JSON.
    auto* brain = static_cast<Game::BrainLv41*>(Root());
    Node* area = Level("Shy/Area");
    Node* catNode = Level("Cat");
    EXPECT_EQ(area->GetComponent<Game::WarnArea>()->_ignoreType, 1) << "only the cat's trigger collider counts";
    catNode->SetPosition(Vec2{0, 0});
    // The second argument is true on entering and false on leaving. The handler is called
    // directly, so no physics step is needed to bring the two together.
    brain->OnWarnAreaBump(Level("Box"), true);
    EXPECT_FLOAT_EQ(area->LocalPosition().x, 1.5f) << "only a cat scares it";
    brain->OnWarnAreaBump(catNode, true);
    EXPECT_FLOAT_EQ(area->LocalPosition().x, Game::BrainLv41::kLeftX) << "from right of the cat to its left";
    brain->OnWarnAreaBump(catNode, true);
    EXPECT_FLOAT_EQ(area->LocalPosition().x, Game::BrainLv41::kRightX) << "and back, the area now left of the cat";
    brain->OnWarnAreaBump(catNode, false);
    EXPECT_FLOAT_EQ(area->LocalPosition().x, Game::BrainLv41::kRightX) << "leaving moves nothing";
    // This flag stands for the player holding the area. Without it, the next entry would send the
    // area left again.
    brain->_isDown = true;
    brain->OnWarnAreaBump(catNode, true);
    EXPECT_FLOAT_EQ(area->LocalPosition().x, Game::BrainLv41::kRightX) << "held, it stays";
}

// --- Upside down ---

TEST_F(BrainScriptTest, GravityFollowsThePhoneUpsideDownAndBackAndWaitsOutThePause) {
    Show(LevelJson("BrainLv55", "", ""));
    const Vec2 down = Game::LevelPhysics::kGravity;
    // The upright direction is set explicitly, so the first check does not depend on what the
    // input held before.
    Engine::Input::SetGyroGravity({0, -1, 0});
    Step();
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, down.y);
    Engine::Input::TurnOver();
    Step();
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, -down.y) << "upside down: gravity points up the screen";
    Engine::Input::TurnOver();
    Step();
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, down.y) << "and back";

    gc->OnPauseGame();
    // The phone is turned during the pause while frames still run. Gravity must stay at 0 for
    // those frames and take the new direction only once play goes on.
    Engine::Input::TurnOver();
    Step(3);
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, 0) << "nothing drifts behind the pause menu";
    gc->OnRecoverGame();
    Step();
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, -down.y) << "turned over during the pause: up from the first frame of play";
    // No frame runs during this pause, so the level cannot have watched the turn happen. It has to
    // go by how the phone is held when play resumes.
    gc->OnPauseGame();
    Engine::Input::TurnOver();
    gc->OnRecoverGame();
    Step();
    EXPECT_EQ(Game::LevelPhysics::Gravity().y, down.y) << "turned back during the pause";
}

// --- The travelling decoration ---

TEST(BrainLv60Test, DecorationStepsAgainstTheInputAndWrapsAtTheHalfWidth) {
    struct Case {
        float from, input, halfWidth, to;
    };
    const float s = Game::BrainLv60::kStep;
    // Only the sign of the input counts: -0.3 moves a full step, just as -1 does. In the wrapping
    // cases the start is half a step inside the edge, so one step ends half a step outside, and
    // the result is the opposite edge exactly, with no remainder carried over. With a half width
    // of 12.8 the same start at -9.6 + s / 2 is well inside, so it simply moves on to -9.6 - s /
    // 2.
    const Case cases[] = {
        {0, 1, 9.6f, -s},                // steering right: the scenery goes left
        {0, -0.3f, 9.6f, s},             // any leftward input: one step right
        {2, 0, 9.6f, 2},                 // no input, no drift
        {-9.6f + s / 2, 1, 9.6f, 9.6f},  // past the left edge: in again at the right
        {9.6f - s / 2, -1, 9.6f, -9.6f},
        {-9.6f + s / 2, 1, 12.8f, -9.6f - s / 2},  // a wider window: still on screen
        {-12.8f + s / 2, 1, 12.8f, 12.8f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Game::BrainLv60::NextX(c.from, c.input, c.halfWidth), c.to, 1e-5f) << c.from;
}

TEST_F(BrainScriptTest, DecorationWrapsAtTheVisibleEdgeAtTwoWindowSizes) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2560, 1080}}) {
        // The window size is set before the level is shown. At 1280 by 720 the half width is 5.4 *
        // 1.778 = 9.6 world units, and at 2560 by 1080 it is 5.4 * 2.370 = 12.8.
        Engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Show(LevelJson("BrainLv60", "", ""));
        auto* brain = static_cast<Game::BrainLv60*>(Root());
        const float half = camera->HalfWidth();
        EXPECT_NEAR(brain->VisibleHalfWidth(), half, 1e-4f);
        EXPECT_NEAR(half, 5.4f * size.x / size.y, 0.01f) << size.x;
        Node* adorn = gc->GetAdornTf();
        // This is 0.01 inside the left edge, less than one step, so the first frame of steering
        // right carries the decoration over it.
        adorn->SetLocalPosition({-half + 0.01f, 1, 0});
        input->SetX(1);
        Step();
        EXPECT_NEAR(adorn->LocalPosition().x, half, 1e-4f) << size.x << ": wrapped to the right edge";
        Step(2);
        EXPECT_NEAR(adorn->LocalPosition().x, half - 2 * Game::BrainLv60::kStep, 1e-4f) << size.x;
        gc->OnPauseGame();
        Step(5);
        EXPECT_NEAR(adorn->LocalPosition().x, half - 2 * Game::BrainLv60::kStep, 1e-4f) << size.x << ": paused, still";
        gc->OnRecoverGame();
        // The steering is released so that the next window size does not begin with the decoration
        // already moving.
        input->SetX(0);
        gc->HideGameLayer();
        Step();
    }
}

// --- The four numbers ---

std::string NumbersLevel(int spots, bool withAreas = true) {
    // The list of spots is left open here. The loop adds a reference to it and the matching node
    // to the children in the same pass, so the two cannot disagree, and the bracket is closed
    // after the loop. With no spots the list is empty.
    std::string settings = R"("_textObj": {"ref": "Number"}, "_roadTf": {"ref": "Road"},
                              "_wallBoxColl2d": {"ref": "Wall", "type": "BoxCollider2D"}, "_textTf": [)";
    std::string children = std::string(kNumber) + R"(, {"name": "Road", "transform": {"position": [0, -2]}},
        {"name": "Wall", "components": [{"type": "BoxCollider2D", "size": [0.3, 4]}]},
        {"name": "Cat", "transform": {"position": [-3.3, -1]}, "components": [{"type": "TaggedObs", "tag": "Cat"}]})";
    for (int i = 0; i < spots; ++i) {
        const std::string name = "Spot" + std::to_string(i);
        if (i) settings += ", ";
        settings.append(R"({"ref": ")").append(name).append(R"("})");
        // The spots stand 4 units apart: -6, -2, 2 and 6 for four of them, and a fifth at 10.
        children.append(",").append(Spot(name, -6 + 4.0f * i, 2.5f));
    }
    settings += "]";
    if (withAreas) {
        settings += R"(, "_warnAreas": [{"ref": "AreaA", "type": "WarnArea"}])";
        // The area is at x = -3, while the cat starts at -3.3. That small offset makes the
        // centring visible.
        children += R"(, {"name": "AreaA", "transform": {"position": [-3, 1]}, "components": [{"type": "WarnArea"}]})";
    }
    return LevelJson("BrainLv62", settings, children);
}

TEST_F(BrainScriptTest, NumbersHangOverTheirSpotsAtTwoWindowSizes) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2560, 1080}}) {
        Engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Show(NumbersLevel(4));
        std::vector<std::string> texts;
        int i = 0;
        for (auto& child : top->Children()) {
            auto* label = child->GetComponentsInChildren<Engine::Label>(true).front();
            texts.push_back(label->text);
            // The labels are matched to the spots by order, the first child to Spot0 and so on.
            // The list of texts compared after the loop relies on the same order.
            const Vec2 want = ScreenOf(Level("Spot" + std::to_string(i++)));
            const Vec2 got = OnScreen(label->GetNode()->GetComponent<Engine::RectTransform>());
            EXPECT_NEAR(got.x, want.x, 1) << size.x << " " << label->text;
            EXPECT_NEAR(got.y, want.y, 1) << size.x << " " << label->text;
            // 90 canvas units tall, drawn as 0.9 world units whatever the window's shape.
            auto* rect = label->GetNode()->GetComponent<Engine::RectTransform>();
            // The height is measured on screen, from half a height above the pivot to half a
            // height below it, so it includes whatever scaling the canvas applies.
            const float half = rect->Rect().Size().y / 2;
            const float tall = rect->LocalToScreenPoint({0, half}).y - rect->LocalToScreenPoint({0, -half}).y;
            // The orthographic size is half the visible height, here 5.4 units. That gives 720 /
            // 10.8 = 66.7 pixels a unit and a label 60 pixels tall, or 1080 / 10.8 = 100 and 90
            // pixels in the larger window.
            const float pixelsPerUnit = size.y / (2 * camera->OrthographicSize());
            EXPECT_NEAR(tall, 0.9f * pixelsPerUnit, 1) << size.x << " " << label->text;
        }
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        EXPECT_EQ(texts, (std::vector<std::string>{"25", "60", "80", "1000"})) << size.x;
        // The labels must be gone before the next size is tried, since the loop above goes through
        // everything in the top layer.
        gc->HideGameLayer();
        Step();
    }
}

TEST_F(BrainScriptTest, NumbersForTooFewOrTooManySpotsAreLoggedAndThePlayGoesOn) {
    struct Case {
        int spots;
        size_t labels;
        const char* line;
    };
    // The number of labels is the smaller of the two counts: three spots get three labels, and a
    // fifth spot stays without one.
    const Case cases[] = {{3, 3, "3 spots for 4 numbers"}, {5, 4, "5 spots for 4 numbers"}, {0, 0, "0 spots for 4 numbers"}};
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        const auto receiver = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { lines.push_back(m.text); });
        Show(NumbersLevel(c.spots));
        Engine::Log::RemoveReceiver(receiver);
        auto* brain = static_cast<Game::BrainLv62*>(Root());
        ASSERT_NE(brain, nullptr);
        EXPECT_TRUE(gc->IsPlaying()) << c.spots;
        EXPECT_EQ(brain->LabelCount(), c.labels) << c.spots;
        bool logged = false;
        for (const auto& l : lines) logged = logged || l.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << c.line;
        gc->HideGameLayer();
        Step();
    }
}

TEST_F(BrainScriptTest, ACatInAnAreaIsCentredAndRidesTheRoadDown) {
    Show(NumbersLevel(4));
    auto* brain = static_cast<Game::BrainLv62*>(Root());
    auto* wall = Level("Wall")->GetComponent<Engine::BoxCollider2D>();
    Node* catNode = Level("Cat");
    // The player is still steering as the cat enters, so the check below shows that the ride
    // itself clears the input.
    input->SetX(1);
    brain->OnAreaEnter(Level("AreaA")->GetComponent<Game::WarnArea>(), catNode);
    EXPECT_FLOAT_EQ(catNode->Position().x, -3) << "centred on the area";
    EXPECT_EQ(input->X, 0);
    EXPECT_FALSE(controlUi.moveShown);
    EXPECT_FALSE(controlUi.actionShown);
    EXPECT_TRUE(wall->IsTrigger());
    // The ride takes about half a second, so this stops it midway. The road starts at -2, and the
    // expected height is the mean of that and its end.
    StepSeconds(0.25);
    EXPECT_NEAR(Level("Road")->LocalPosition().y, (-2 + Game::BrainLv62::kRoadY) / 2, 0.05f) << "half way at half time";
    gc->OnPauseGame();
    // One second is longer than the whole ride, so a ride that went on during the pause would be
    // over by now.
    StepSeconds(1);
    EXPECT_TRUE(brain->IsRiding()) << "the ride waits out the pause";
    EXPECT_FALSE(controlUi.moveShown);
    gc->OnRecoverGame();
    // Together with the quarter second before the pause this makes 0.55 s of play, just past the
    // end of the ride. The road must then be exactly at its end, the controls back and the wall
    // solid again.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Level("Road")->LocalPosition().y, Game::BrainLv62::kRoadY);
    EXPECT_TRUE(controlUi.moveShown);
    EXPECT_TRUE(controlUi.actionShown);
    EXPECT_FALSE(wall->IsTrigger());
}

// The creeping platform: every accepted interaction of the button turns its way down on or off,
// so it goes down only after an odd number of them; it steps only while the level runs, and stops
// on both of its ends.
TEST_F(BrainScriptTest, CreepingPlatformGoesDownOnlyAfterAnOddNumberOfPresses) {
    Show(LevelJson(
        "BrainLv16",
        R"("_movePlatformTf": {"ref": "Track/Platform"}, "_buttonSwitch": {"ref": "Button", "type": "ButtonSwitch"})",
        R"({"name": "Track", "children": [{"name": "Platform", "transform": {"position": [-8.5, -3.5]}}]},
                      {"name": "Button", "components": [{"type": "ButtonSwitch"}]})"));
    auto* brain = static_cast<Game::BrainLv16*>(Root());
    auto* button = Level("Button")->GetComponent<Game::ButtonSwitch>();
    Node* platform = Level("Track/Platform");
    auto press = [&](int times) {
        for (int i = 0; i < times; ++i) button->OnMutualEnd(Game::MutualResult::AGREE, nullptr);
    };
    const float startY = platform->LocalPosition().y;
    // The presses add up over the loop: 0, then 2, then 6 in all. Each total is even, so the
    // platform has to be where it started every time.
    for (int presses : {0, 2, 4}) {
        press(presses);
        Step(3);
        EXPECT_FLOAT_EQ(platform->LocalPosition().y, startY) << presses << " presses: it stays up";
    }
    button->OnMutualEnd(Game::MutualResult::REJECT, nullptr);
    Step(3);
    EXPECT_FLOAT_EQ(platform->LocalPosition().y, startY) << "a refused interaction counts for nothing";
    // Three more accepted presses make nine in all, an odd number. Had the refused one been
    // counted, the total would be even and the platform would stay up.
    press(3);
    EXPECT_TRUE(brain->_isRunBottom);
    const float x = platform->LocalPosition().x;
    Step(2);
    EXPECT_NEAR(platform->LocalPosition().y, startY - 2 * Game::BrainLv16::kStepY, 1e-4) << "a step a frame";
    EXPECT_NEAR(platform->LocalPosition().x, x - 2 * Game::BrainLv16::kStepX, 1e-4);
    gc->OnPauseGame();
    // The position is taken after pausing and compared as a whole, so a move along either axis
    // would show.
    const Engine::Vec3 held = platform->LocalPosition();
    Step(30);
    EXPECT_EQ(platform->LocalPosition(), held) << "it waits out the pause";
    gc->OnRecoverGame();
    // Far more frames than the way down needs. The two axes are checked separately, since each has
    // an end of its own to stop on.
    Step(120);
    EXPECT_FLOAT_EQ(platform->LocalPosition().y, Game::BrainLv16::kEndY) << "stops on its lower end";
    EXPECT_FLOAT_EQ(platform->LocalPosition().x, Game::BrainLv16::kEndX) << "and on its left end";

    std::vector<std::string> lines;
    const auto receiver = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { lines.push_back(m.text); });
    // With no settings, both references are empty. The receiver stays on for three frames as well,
    // so a message repeated in each frame would push the count above two.
    Show(LevelJson("BrainLv16", "", ""));
    Step(3);
    Engine::Log::RemoveReceiver(receiver);
    EXPECT_TRUE(gc->IsPlaying()) << "a level without its platform and button plays on";
    int logged = 0;
    for (const auto& l : lines)
        logged += l.find("no platform") != std::string::npos || l.find("no button") != std::string::npos;
    EXPECT_EQ(logged, 2);
}

// --- The jumped crate ---

TEST_F(BrainScriptTest, SixEntriesEachWithinTwoSecondsMakeTheNextTouchSplitTheCrate) {
    struct Case {
        const char* what;
        std::vector<double> gaps;  // seconds of play before each entry (the first: since the start)
        int pauseBefore;           // the entry before which the menu stays open 3 s; -1: none
        bool split;
    };
    // An entry within 2 s of the last one raises the count, and a later one starts it again at 1.
    // In {1, 1, 1, 2.1, 1, 1} the fourth entry is a new first and the sixth only the third, so the
    // crate holds. In {1, 1, 2.1, 1, 1, 1, 1, 1} the third entry is the new first and the eighth
    // is the sixth. The case starting at 0.1 would reach six only if the start of the level
    // counted as an entry.
    const Case cases[] = {
        {"six entries 1.9 s apart", {4, 1.9, 1.9, 1.9, 1.9, 1.9}, -1, true},
        {"five quick entries are not enough", {4, 1, 1, 1, 1}, -1, false},
        {"the first entry starts the count, however soon after the start", {0.1, 1, 1, 1, 1}, -1, false},
        {"a gap over 2 s starts the count again", {1, 1, 1, 2.1, 1, 1}, -1, false},
        {"just under 2 s still counts", {1, 1.99, 1.99, 1.99, 1.99, 1.99}, -1, true},
        {"six quick ones after the gap", {1, 1, 2.1, 1, 1, 1, 1, 1}, -1, true},
        {"the pause menu between two entries is no gap", {1, 1, 1, 1, 1, 1}, 3, true},
    };
    for (const auto& c : cases) {
        Show(LevelJson(
            "BrainLv23",
            R"("_splitWoonden": {"ref": "Crate", "type": "SplitWoonden"},
                          "_warnArea": {"ref": "Area", "type": "WarnArea"})",
            R"({"name": "Crate", "components": [{"type": "SplitWoonden"}, {"type": "BoxCollider2D", "size": [1.5, 1.2]}]},
                          {"name": "Area", "transform": {"position": [0, 3]}, "components": [{"type": "WarnArea"}]},
                          {"name": "Cat", "transform": {"position": [-5, 0]}, "components": [{"type": "TaggedObs", "tag": "Cat"}]},
                          {"name": "Box", "transform": {"position": [5, 0]}, "components": [{"type": "TaggedObs", "tag": "WoodenBox"}]})"));
        auto* brain = static_cast<Game::BrainLv23*>(Root());
        auto* crate = Level("Crate")->GetComponent<Game::SplitWoonden>();
        auto* catObs = Level("Cat")->GetComponent<Game::ObsBase>();
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            if (static_cast<int>(i) == c.pauseBefore) {
                // The menu adds 3 s to a gap of 1 s. Counted together they would exceed the limit
                // and start the count again, so only time in play may be measured.
                gc->OnPauseGame();
                StepSeconds(3);
                gc->OnRecoverGame();
            }
            StepSeconds(c.gaps[i]);
            // The box enters before every cat. If it counted, five entries would be taken for ten
            // and the cases meant to hold would split.
            brain->OnAreaBump(Level("Box"), true);  // only a cat counts
            brain->OnAreaBump(Level("Cat"), true);
            brain->OnAreaBump(Level("Cat"), false);
            brain->OnCrateContact(catObs, true);  // the landing after each jump
            if (i + 1 < c.gaps.size()) {
                // The cat lands on the crate after every entry, so this catches a count that runs
                // ahead. The last landing is left out, because in the splitting cases it may
                // already break the crate.
                EXPECT_FALSE(crate->IsSplit()) << c.what << ": split after entry " << i + 1;
            }
        }
        brain->OnCrateContact(Level("Box")->GetComponent<Game::ObsBase>(), true);
        // In the splitting cases the crate may be broken before the box touches it, so this check
        // has force only in the cases where it must hold.
        EXPECT_FALSE(crate->IsSplit() && !c.split) << c.what << ": only a cat's touch splits it";
        // The contact is ended and begun again, so that a fresh touch by the cat follows the last
        // entry.
        brain->OnCrateContact(catObs, false);
        brain->OnCrateContact(catObs, true);
        EXPECT_EQ(crate->IsSplit(), c.split) << c.what << " (count " << brain->_enterCount << ")";
        gc->HideGameLayer();
        Step();
    }
}

// --- The tipped path ---

TEST_F(BrainScriptTest, TheFlickTipsThePathOnceAndThenTheBoulderIsPushedWhileTheLevelRuns) {
    // The stone has no gravity and a mass of 1, so any sideways speed it gains comes from the push
    // and equals force times seconds.
    Show(LevelJson("BrainLv57",
                   R"("_wayParentTf": {"ref": "Way"}, "_warnArea": {"ref": "Way/Area", "type": "WarnArea"},
                      "_stoneCell": {"ref": "Stone", "type": "StoneCell"})",
                   R"({"name": "Way", "children": [{"name": "Area", "components": [{"type": "WarnArea"}]}]},
                      {"name": "Stone", "transform": {"position": [0, 5]}, "components": [{"type": "StoneCell", "_mass": 1},
                        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.5}]})"));
    auto* brain = static_cast<Game::BrainLv57*>(Root());
    auto* body = Level("Stone")->GetComponent<Engine::Rigidbody2D>();
    Node* way = Level("Way");
    StepSeconds(0.5);
    EXPECT_EQ(body->Velocity().x, 0) << "no push before the flick";
    // The handler is called directly, so the test covers what follows a flick and not how one is
    // recognised.
    brain->OnAreaFlicked();
    StepSeconds(0.1);
    EXPECT_FALSE(brain->IsPushing()) << "the push starts once the path has tipped";
    // At 0.35 s after the flick the tipping is over, so the way must be at its full angle and the
    // push must have begun.
    StepSeconds(0.25);
    EXPECT_NEAR(way->LocalRotation(), Game::BrainLv57::kTiltDegrees, 0.01f);
    ASSERT_TRUE(brain->IsPushing());
    // The push may already have acted for part of the last wait, so the gain is measured from here
    // and not from zero.
    const float before = body->Velocity().x;
    StepSeconds(1);
    // A force of 1 on a body of 1 kg for one second: one more unit a second, at any frame rate.
    EXPECT_NEAR(body->Velocity().x - before, 1, 0.05f);
    gc->OnPauseGame();
    // The push has to stop within the pause call itself, as no frame runs before this check.
    EXPECT_FALSE(brain->IsPushing());
    StepSeconds(1);
    gc->OnRecoverGame();
    // The way is already tipped and play has resumed. If this flick were accepted, the angle would
    // move away from its final value.
    brain->OnAreaFlicked();
    StepSeconds(0.5);
    EXPECT_NEAR(way->LocalRotation(), Game::BrainLv57::kTiltDegrees, 0.01f) << "a second flick tips nothing more";
}

}  // namespace
