/*
 * Boots the game through GameHarness, takes the control panel from UIManager and checks it before
 * and after a level starts. It then presses the skip button with an injected finger at the
 * button's own screen position and looks for a SkipPage under the home top layer, so the path from
 * touch to opened page is covered end to end.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ControlUI.h"
#include "game/player/KeyboardInput.h"
#include "tests/harness/GameHarness.h"
#include "ui/hints/SkipPage.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {
namespace {

// The panel as the game boots it: registered by the main UI, shown when a level starts, its
// buttons working under a finger on the real screen.
TEST(PanelBootTest, ALevelShowsThePanelAndItsButtonsAnswer) {
    GameHarness h;
    ASSERT_TRUE(h.Boot());
    auto* panel = dynamic_cast<Game::ControlUI*>(HomeUI::UIManager::GetIControlUi());
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsPanelShown()) << "hidden until a level is on screen";

    ASSERT_TRUE(h.StartLevel(1, 1));
    EXPECT_TRUE(panel->IsPanelShown());
    Engine::Node* root = panel->GetNode();
    EXPECT_TRUE(root->Find("Panel/Top/Tip")->ActiveSelf()) << "a Brain level offers its hint";
    EXPECT_EQ(root->Find("Panel/Top/Tip/Count/Text")->GetComponent<Engine::Label>()->Text(), "x1");
    EXPECT_EQ(panel->GetKeyboardInput(), root->GetComponent<Game::KeyboardInput>());

    Engine::Vec2 skip = root->Find("Panel/Top/Skip")->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    // Press and release are each given three frames, so the game handles them apart instead of
    // finding both in one frame.
    Engine::Input::InjectFingerDown(0, skip);
    h.Step(3);
    Engine::Input::InjectFingerUp(0, skip);
    h.Step(3);
    // Without a top layer this stays false, and the test fails at the expectation below rather
    // than on a null node.
    bool opened = false;
    if (Engine::Node* layer = HomeUI::UIManager::GetHomeTopLayer())
        for (auto& child : layer->Children()) opened |= child->GetComponent<HomeUI::SkipPage>() != nullptr;
    EXPECT_TRUE(opened) << "the skip button opens the skip page";
}

}  // namespace
}  // namespace Torvane::Test
