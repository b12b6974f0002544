/*
 * Loads the demo's UI template into a scene and checks it in two ways. The first test draws it and
 * looks at the label in each cell of the language grid. The second drives the play button and the
 * scroll view with simulated touches at their screen rectangles. Both find nodes by path, so
 * renaming a node in the template breaks them.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiFixture.h"

namespace Torvane::Engine::Testing {
namespace {

// The demo's UI template, loaded from the real content: every label sets its text, the level
// grid scrolls, the buttons click.
class DemoPanelTest : public UiFixture {
protected:
    // The engine's types are registered and the store installed before the template is loaded and
    // copied into the scene. The step at the end gives the new nodes a frame before a test reads
    // them.
    DemoPanelTest() {
        RegisterEngineTypes(TypeRegistry::Instance());
        AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        AssetStore& store = AssetStore::Install(engine, o);
        auto panel = store.LoadNow<TemplateAsset>("Demo/UiPanel.prefab");
        root = Instantiate(panel->Root(), engine.GetScene().Root());
        Step();
    }
    Node* root = nullptr;
};

TEST_F(DemoPanelTest, EveryLanguageLabelRenders) {
    DrawList list;
    list.width = 1920;
    list.height = 1080;
    ui->Draw(list);
    Node* grid = root->Find("Canvas/Languages/Grid");
    ASSERT_TRUE(grid);
    // Fixes the count first, as the loop below would pass on an empty grid.
    ASSERT_EQ(grid->ChildCount(), 16u);
    for (auto& cell : grid->Children()) {
        Label* label = cell->GetComponent<Label>();
        ASSERT_TRUE(label) << cell->Name();
        // Stops here if there is no rendering, because the next checks read through that pointer.
        ASSERT_TRUE(label->Rendered() && label->Rendered()->image) << cell->Name();
        EXPECT_FALSE(label->Rendered()->hadInvalidUtf8);
        // Best fit keeps every sentence at the full 36 units: none was too wide for its cell.
        EXPECT_FLOAT_EQ(label->ResolvedFontSize(), 36) << cell->Name();
    }
    EXPECT_TRUE(grid->Find("ar")->GetComponent<Label>()->Rendered()->rightToLeft);
    EXPECT_GT(list.Batches().size(), 20u);
}

TEST_F(DemoPanelTest, LevelGridScrollsAndButtonsClick) {
    auto* scroll = root->Find("Canvas/Side/Scroll")->GetComponent<ScrollView>();
    ASSERT_TRUE(scroll && scroll->content);
    int plays = 0;
    root->Find("Canvas/Side/Buttons/Play")->GetComponent<Button>()->onClick.AddListener([&] { ++plays; });
    UiRect play = root->Find("Canvas/Side/Buttons/Play")->GetComponent<RectTransform>()->ScreenRect();
    Down(0, play.Center());
    Up(0, play.Center());
    EXPECT_EQ(plays, 1);

    UiRect view = root->Find("Canvas/Side/Scroll")->GetComponent<RectTransform>()->ScreenRect();
    Vec2 from = view.Center();
    Down(0, from);
    DragTo(0, from + Vec2{0, 300}, 10);
    Up(0, from + Vec2{0, 300});
    Step(240);
    // Read 240 steps after the finger is lifted, so the content has to stay scrolled and not just
    // follow the drag.
    EXPECT_GT(scroll->content->AnchoredPosition().y, 250);
    scroll->ScrollToEnd();
    // The normalized position is 0 at the end of the content.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

}  // namespace
}  // namespace Torvane::Engine::Testing
