/*
 * Drives the shipped control panel with injected fingers and keys and checks what reaches its
 * input component and the two fakes behind it. The fixture registers the fakes with the static
 * UIManager, instantiates the panel template and shows it for a level before a test body runs.
 * Presses go in as screen points taken from the live layout, and a frame must run before their
 * effect is read. Results are then read from the input's X and jump flag, the fakes' counters and
 * call list, and the state of the panel's nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UIData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiImage.h"
#include "game/play/IGameControl.h"
#include "game/player/ControlUI.h"
#include "game/player/KeyboardInput.h"
#include "game/player/VirtualJoystick.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/ScratchDir.h"
#include "ui/registry/IMainUi.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {
namespace {

using Engine::Node;
using Engine::Vec2;
using HomeUI::GuideType;

// The game controller as the panel sees it: counts the calls; the interact call notes whether
// the interact button was still on screen.
struct PanelGameControl : Game::IGameControl {
    int mutuals = 0, resets = 0, switches = 0;
    // Starts true so that a later false proves the callback ran and found the button hidden.
    bool mutualButtonShownAtCall = true;
    bool resetAnswer = true, plotting = false;
    // Set by the fixture once the panel exists; while it is null the callback records the button
    // as not shown.
    Node* mutualButton = nullptr;

    void OnMutualCallback() override {
        ++mutuals;
        mutualButtonShownAtCall = mutualButton && mutualButton->ActiveSelf();
    }
    bool OnResetStateCallback() override {
        ++resets;
        return resetAnswer;
    }
    void ShowGameLayer(std::shared_ptr<const Engine::TemplateAsset>, const Bean::LevelInfo&, HomeUI::OnCallback) override {}
    void HideGameLayer() override {}
    void OnPauseGame() override {}
    void OnRecoverGame() override {}
    bool IsControlActive() override { return true; }
    Game::BaseRescue* GetRescueGame() override { return nullptr; }
    void OnSwitchRole() override { ++switches; }
    bool IsPlaying() override { return true; }
    bool IsPlotting() override { return plotting; }
    void OnGameStateChange(bool) override {}
    void OnShowGameTip() override {}
};

// Logs the calls of the four top buttons by name, so a test can compare both which screens were
// asked for and in what order.
struct PanelMainUi : HomeUI::IMainUi {
    std::vector<std::string> calls;
    void OnGameOver(bool, const std::string&) override {}
    void OnPauseGame() override { calls.push_back("pause"); }
    void OnShowGameTip() override { calls.push_back("tip"); }
    void OnShowShop() override { calls.push_back("shop"); }
    void OnShowSkipDialog() override { calls.push_back("skip"); }
    void OnShowGamePlot(const Bean::TriggerEvent&, const Game::LevelText*, HomeUI::OnCallback) override {}
    void OnShowGameGuide(const Bean::TriggerEvent&, const Game::LevelText*, HomeUI::OnCallback) override {}
    void FixBannerState(bool) override {}
    void AddHint(int, bool) override {}
};

// The shipped panel template, shown as a level shows it, with fake screens behind it.
class ControlUITest : public ControlsFixture {
protected:
    ControlUITest() {
        Engine::AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        Engine::AssetStore& store = Engine::AssetStore::Install(engine, o);
        Engine::Preferences::Options p;
        p.dataDir = data.Path();
        p.syncToDisk = false;
        Engine::Preferences::Install(engine, p);
        // The manager is static and outlives a single test, so it is reset first, and the fakes
        // are registered before the panel is instantiated.
        HomeUI::UIManager::Reset();
        HomeUI::UIManager::SetIGameControl(&gc);
        HomeUI::UIManager::SetIMainUi(&mainUi);
        auto tpl = store.LoadNow<Engine::TemplateAsset>("Assets/Prefabs/ui/ControlUI.prefab");
        root = Engine::Instantiate(tpl->Root(), engine.GetScene().Root());
        panel = root->GetComponent<Game::ControlUI>();
        input = panel->GetKeyboardInput();
        gc.mutualButton = Find("Panel/Action/Mutual");
        // A Brain level is the starting point because its hint button is shown; a Plot level hides
        // it.
        panel->OnGameShow({Bean::LevelType::Brain, "1"});
        panel->OnChangeControlUi(true);
        Step();
    }
    // Runs while gc and mainUi still exist, since the static manager was handed their addresses.
    ~ControlUITest() override { HomeUI::UIManager::Reset(); }

    // A path that is not in the template fails the test by name, but null is still returned, so
    // callers pass paths the template holds.
    Node* Find(const char* path) const {
        Node* n = root->Find(path);
        EXPECT_TRUE(n) << path;
        return n;
    }
    Vec2 CentreOf(const char* path) const {
        return Find(path)->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    // Presses (and with `release`, lets go of) the control at `path` with finger 0.
    void Tap(const char* path, bool release = true) {
        // The point is read once, before the press, so the release lands on the same spot even if
        // the press hides or scales the control.
        Vec2 at = CentreOf(path);
        Down(0, at);
        if (release) Up(0, at);
    }

    ScratchDir data;
    PanelGameControl gc;
    PanelMainUi mainUi;
    Node* root = nullptr;
    Game::ControlUI* panel = nullptr;
    Game::KeyboardInput* input = nullptr;
};

// Under a tutorial marker only the buttons it points at take a press.
TEST_F(ControlUITest, OnlyTheMarkedButtonsTakeAPressUnderATutorial) {
    Find("Panel/Move/Arrows")->SetActive(true);  // the arrow layout of the move group
    panel->OnFixMutualState(true);
    panel->OnFixResetState(true);
    panel->OnFixSwitchRoleButtonState(true);
    Step();
    // A button to press and whether that press should get through.
    struct Press {
        const char* button;
        bool acted;
    };
    // The presses of a case run in order under one guide. The one that acts comes last, because it
    // clears the guide and would let the buttons after it through.
    struct Case {
        GuideType guide;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {GuideType::Left_Jump,
         {{"Panel/Move/Arrows/Right", false},
          {"Panel/Action/Switch", false},
          {"Panel/Action/Mutual", false},
          {"Panel/Action/Reset", false},
          {"Panel/Move/Arrows/Left", true}}},
        {GuideType::Right_Jump, {{"Panel/Move/Arrows/Left", false}, {"Panel/Action/Jump", true}}},
        {GuideType::Mutual, {{"Panel/Action/Jump", false}, {"Panel/Action/Reset", false}, {"Panel/Action/Mutual", true}}},
        {GuideType::Switch_Role, {{"Panel/Move/Arrows/Right", false}, {"Panel/Action/Switch", true}}},
        {GuideType::ResetState, {{"Panel/Action/Switch", false}, {"Panel/Action/Reset", true}}},
    };
    for (const Case& c : cases) {
        // An accepted press on the interact button takes it away, so the offers are renewed before
        // each case.
        panel->OnFixMutualState(true);
        panel->OnFixResetState(true);
        panel->OnSetGuideType(c.guide);
        Step();
        for (const Press& p : c.presses) {
            SCOPED_TRACE(std::string(p.button) + " under guide " + std::to_string(static_cast<int>(c.guide)));
            // 0.5 is a marker value: an arrow press sets X to -1 or 1 and a release sets it to 0,
            // so any other reading afterwards shows that the panel wrote to it.
            input->SetX(0.5f);
            const int before = gc.mutuals + gc.resets + gc.switches;
            // The finger stays down, because X and the jump flag have to be read before a release
            // clears them.
            Tap(p.button, false);
            // Covers the three ways a press can show: arrows change X, jump sets its flag, and the
            // other buttons raise one of the fake's counters.
            const bool acted = input->X != 0.5f || input->IsJump || gc.mutuals + gc.resets + gc.switches != before;
            EXPECT_EQ(acted, p.acted);
            EXPECT_EQ(panel->_guideType == GuideType::None, p.acted) << "a press that acts hides the markers";
            Up(0, CentreOf(p.button));
            // Holds for refused presses too: an arrow that was ignored on the way down leaves X at
            // 0.5, and its release still brings it to 0.
            if (std::string(p.button).find("Arrows") != std::string::npos) {
                EXPECT_EQ(input->X, 0) << "a release always goes through";
            }
            EXPECT_FALSE(input->IsJump);
        }
    }
}

TEST_F(ControlUITest, InteractHidesItsButtonBeforeTheInteractionRuns) {
    panel->OnFixMutualState(true);
    Step();
    Tap("Panel/Action/Mutual");
    EXPECT_EQ(gc.mutuals, 1);
    EXPECT_FALSE(gc.mutualButtonShownAtCall);
    EXPECT_FALSE(Find("Panel/Action/Mutual")->ActiveSelf());

    // E is the keyboard's interact button, and acts only while the button is offered.
    Engine::Input::InjectKeyDown(Engine::KeyCode::E);
    // The tap above took the button away, so this key press must leave the count at 1; once the
    // button is offered again, the same key raises it to 2.
    Step();
    Engine::Input::InjectKeyUp(Engine::KeyCode::E);
    Step();
    EXPECT_EQ(gc.mutuals, 1);
    panel->OnFixMutualState(true);
    Engine::Input::InjectKeyDown(Engine::KeyCode::E);
    Step();
    EXPECT_EQ(gc.mutuals, 2);
    EXPECT_FALSE(gc.mutualButtonShownAtCall);
}

TEST_F(ControlUITest, HintCounterReadsAdWithoutHints) {
    const std::pair<int, const char*> cases[] = {{0, "AD"}, {3, "x3"}, {-2, "AD"}, {1, "x1"}};
    auto* label = Find("Panel/Top/Tip/Count/Text")->GetComponent<Engine::Label>();
    for (auto [count, text] : cases) {
        // The count goes through the stored data and the panel is only told to refresh, so the
        // label has to read it back. Zero and below give "AD"; 1 is the first count shown as a
        // number.
        database::UIData::SaveHintCount(count);
        panel->OnUpdateHint();
        EXPECT_EQ(label->Text(), text) << count;
    }
}

// The joystick steers through the panel's input; a device key held meanwhile wins.
TEST_F(ControlUITest, JoystickSteersAndAHeldKeyOverridesIt) {
    Node* fake = Find("Panel/Move/FakeMove");
    auto* stick = Find("Panel/Move/Joystick")->GetComponent<Game::VirtualJoystick>();
    EXPECT_TRUE(fake->ActiveSelf()) << "the still stick stands in while the floating one is away";

    // Offered first so that the drag has a button to take away.
    panel->OnFixMutualState(true);
    const Vec2 at = CentreOf("Panel/Move/FakeMove");
    Down(0, at);
    // The drag covers 300 pixels in six frames of 50, far enough for the stick to report full
    // strength, 1.
    DragTo(0, at, at + Vec2{300, 0});
    EXPECT_TRUE(stick->IsShown());
    EXPECT_FALSE(Find("Panel/Action/Mutual")->ActiveSelf()) << "moving off takes the interact button away";
    EXPECT_FALSE(fake->ActiveSelf());
    EXPECT_FLOAT_EQ(input->GenerateInput().x, 1);

    Engine::Input::InjectKeyDown(Engine::KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, -1);
    Engine::Input::InjectKeyUp(Engine::KeyCode::LeftArrow);
    Step();
    EXPECT_FLOAT_EQ(input->GenerateInput().x, 1) << "the stick again the frame the key is up";

    Up(0, at + Vec2{300, 0});
    EXPECT_EQ(input->X, 0);
    Step();
    EXPECT_TRUE(fake->ActiveSelf());
}

// Hiding the panel mid-press lets go of everything: no held arrow, jump or marker survives.
TEST_F(ControlUITest, HidingThePanelReleasesEveryButton) {
    Find("Panel/Move/Arrows")->SetActive(true);
    Step();
    const Vec2 left = CentreOf("Panel/Move/Arrows/Left");
    // Both fingers are injected before a single step, so the two presses arrive in the same frame
    // and are held together.
    Engine::Input::InjectFingerDown(0, left);
    Engine::Input::InjectFingerDown(1, CentreOf("Panel/Action/Jump"));
    Step();
    // Without these held values the zeros checked after hiding would prove nothing.
    ASSERT_EQ(input->X, -1);
    ASSERT_TRUE(input->IsJump);
    panel->OnSetGuideType(GuideType::Mutual);
    panel->OnChangeControlUi(false);
    // No frame runs after the panel is hidden and neither finger has lifted, so the release must
    // happen inside OnChangeControlUi itself.
    EXPECT_EQ(input->X, 0);
    EXPECT_FALSE(input->IsJump);
    EXPECT_EQ(panel->_guideType, GuideType::None);
    EXPECT_FALSE(Find("Panel/Action/GuideMutual")->ActiveSelf());
    EXPECT_FLOAT_EQ(Find("Panel/Move/Arrows/Left")->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Find("Panel/Action/Jump")->LocalScale().x, 1);
    EXPECT_FALSE(panel->IsPanelShown());
}

TEST_F(ControlUITest, RolePictureHintButtonAndTopButtons) {
    auto* face = Find("Panel/Action/Switch/Face")->GetComponent<Engine::UiImage>();
    const std::pair<Game::CatColor, const char*> roles[] = {
        {Game::CatColor::Blue, "CatBlue"}, {Game::CatColor::Green, "CatGreen"}, {Game::CatColor::Red, "CatRed"}};
    for (auto [color, art] : roles) {
        panel->OnRoleChange(color);
        // Only part of the sprite's name is compared, so its folder and extension are free to
        // change.
        EXPECT_NE(face->sprite.find(art), std::string::npos) << art;
    }

    panel->OnGameShow({Bean::LevelType::Plot, "1"});
    EXPECT_FALSE(Find("Panel/Top/Tip")->ActiveSelf());
    panel->OnGameShow({Bean::LevelType::Brain, "1"});
    EXPECT_TRUE(Find("Panel/Top/Tip")->ActiveSelf());
    // A frame passes after the hint button returns, before the taps look up positions on screen.
    Step();

    for (const char* b : {"Panel/Top/Tip", "Panel/Top/Skip", "Panel/Top/Shop", "Panel/Top/Pause"}) Tap(b);
    gc.plotting = true;  // a story scene: the pause button does nothing
    Tap("Panel/Top/Pause");
    // The whole list is compared, so a pause call from the tap during the story scene would show
    // up as a fifth entry.
    EXPECT_EQ(mainUi.calls, (std::vector<std::string>{"tip", "skip", "shop", "pause"}));
}

// Each loop waits 1.2 s, pulses twice, then wiggles; stopping brings the button back upright.
TEST_F(ControlUITest, HintButtonAttentionLoopsAndStops) {
    Node* tip = Find("Panel/Top/Tip");
    panel->OnFixTipButtonAnimation(true);
    // Frames last 1/120 s and the steps add up: 132 is 1.1 s, 150 is 1.25 s, 228 is 1.9 s and 468
    // is 3.9 s.
    Step(132);  // 1.1 s: still waiting
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 1);
    Step(18);  // 1.25 s: the first pulse's peak
    EXPECT_NEAR(tip->LocalScale().x, 1.05f, 0.01f);
    Step(78);  // 1.9 s: into the wiggle
    EXPECT_NE(tip->LocalRotation(), 0);
    Step(240);  // the next loop runs too
    EXPECT_TRUE(panel->_seqTipButton.IsActive());

    panel->OnFixTipButtonAnimation(false);
    // Gives the button 0.4 s to settle; the tolerances below allow for a small remainder in the
    // angle and scale.
    Step(48);
    EXPECT_FALSE(panel->_seqTipButton.IsActive());
    EXPECT_NEAR(tip->LocalRotation(), 0, 1e-3f);
    EXPECT_NEAR(tip->LocalScale().x, 1, 1e-3f);

    // A Plot level hides the hint button, so the request that follows must start no sequence.
    panel->OnGameShow({Bean::LevelType::Plot, "1"});
    panel->OnFixTipButtonAnimation(true);
    EXPECT_FALSE(panel->_seqTipButton.IsActive()) << "no attention for a hidden hint button";
}

}  // namespace
}  // namespace Torvane::Test
