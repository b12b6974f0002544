/*
 * Checks the rules of the static registries behind the user interface without booting the game:
 * the back-key stack and top layers in UIManager, and the video listeners in MessageManager. Small
 * recording handlers are registered, an event is sent, and their counters show who was reached.
 * The registries outlive a single test, so the fixture resets them around each one. The level
 * label functions need no such state and are tested without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/VideoTag.h"

using namespace Torvane;
using namespace Torvane::HomeUI;

namespace {

struct Escape : IEscapeCallback {
    int calls = 0;
    void OnEscapeCallback() override { ++calls; }
};

// Notes every tag it hears but acts only on its own, as a real listener must, because the
// broadcast does not pick a receiver.
struct Video : IVideoRewarded {
    std::string mine;
    std::vector<std::string> heard;
    int acted = 0;
    void OnVideoRewardedCallback(const std::string& tag) override {
        heard.push_back(tag);
        acted += tag == mine;
    }
};

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIManager::Reset();
        MessageManager::Reset();
    }
    // Resetting afterwards too drops the pointers to handlers that lived on the test's stack.
    void TearDown() override { SetUp(); }
};

TEST_F(UIManagerTest, BackKeyGoesToTheTopHandlerOnly) {
    EXPECT_FALSE(UIManager::OnEscapeCallback());
    Escape a, b;
    UIManager::AddEscapeCallback(&a);
    UIManager::AddEscapeCallback(&b);
    // Adding a handler again neither duplicates it nor moves it to the top: the count stays 2 and
    // b still gets the key.
    UIManager::AddEscapeCallback(&a);
    EXPECT_EQ(UIManager::EscapeCallbackCount(), 2u);
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    UIManager::RemoveEscapeCallback(&b);
    // A second removal finds nothing and must leave a in place to take the next key.
    UIManager::RemoveEscapeCallback(&b);
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    EXPECT_EQ(a.calls, 1);
}

TEST_F(UIManagerTest, ClearingALayerEmptiesItAtOnce) {
    Engine::Engine engine;
    Engine::Node* layer = engine.GetScene().CreateNode("GameTop");
    layer->CreateChild("A");
    layer->CreateChild("B")->CreateChild("C");
    UIManager::SetGameTopLayer(layer);
    UIManager::ClearGameTopLayer();
    EXPECT_EQ(layer->ChildCount(), 0u);
    engine.Frame(1.0 / 120);
    // The one child left under the root is the layer itself; A, B and C must not linger there.
    EXPECT_EQ(engine.GetScene().Root()->ChildCount(), 1u) << "the children are gone at the frame's end";
    UIManager::ClearHomeTopLayer();  // no layer set: nothing happens
}

TEST_F(UIManagerTest, PaidVideoReachesEveryListenerOnlyItsOwnerActs) {
    Video store, skip;
    store.mine = VideoTag::TagStoreTip;
    skip.mine = VideoTag::TagSkipTip;
    MessageManager::AddVideoRewardedCallback(&store);
    MessageManager::AddVideoRewardedCallback(&skip);
    MessageManager::AddVideoRewardedCallback(&store);
    // The tag is spelled out here instead of using the constant, so a changed TagStoreTip would
    // fail the test. The store was added twice yet must hear it once.
    MessageManager::OnCallBackVideoRewarded("tag_store_Tip");
    EXPECT_EQ(store.heard, (std::vector<std::string>{"tag_store_Tip"}));
    EXPECT_EQ(skip.heard, (std::vector<std::string>{"tag_store_Tip"}));
    EXPECT_EQ(store.acted, 1);
    EXPECT_EQ(skip.acted, 0);
    MessageManager::RemoveVideoRewardedCallback(&skip);
    MessageManager::RemoveVideoRewardedCallback(&skip);
    EXPECT_EQ(MessageManager::ListenerCount(), 1u);
}

TEST(LevelLabelTest, SceneIdAndPosition) {
    EXPECT_EQ(LevelLabel::SceneId({Bean::LevelType::Brain, "12"}), "Brain-12");
    EXPECT_EQ(LevelLabel::SceneId({Bean::LevelType::Plot, "3"}), "Plot-3");
    // Positions count from 0 inside and from 1 on screen.
    EXPECT_EQ(LevelLabel::PositionText(0), "1");
}

}  // namespace
