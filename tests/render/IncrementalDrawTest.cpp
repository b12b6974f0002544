/*
 * Feeds one draw list at a time to two software backends that differ in whether incremental
 * drawing is switched off, then compares the pictures read back. The fixture's constructor sets up
 * types, assets, rendering and the demo scene and takes one Step. The test then changes the scene
 * little by little and compares after each change. Both backends live as long as the fixture, so a
 * region left stale by one change can still show up in a later comparison.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "tests/ui/UiFixture.h"

namespace Torvane::Engine::Testing {
namespace {

// The demo scene drawn twice each frame, into a surface that redraws only what changed and
// into one that redraws everything: whatever happens (animation, scrolling under a mask, a
// label's new text, an element hidden, another background), the two pictures must not differ.
class IncrementalDrawTest : public UiFixture {
protected:
    // Both surfaces have the size given to Screen. Types are registered and the asset store
    // installed before the prefab is loaded and instantiated.
    IncrementalDrawTest() : incremental(1920, 1080), full(1920, 1080) {
        RegisterEngineTypes(TypeRegistry::Instance());
        Game::RegisterGameTypes(TypeRegistry::Instance());
        Screen::SetSize(1920, 1080);
        AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        AssetStore& store = AssetStore::Install(engine, o);
        render = &RenderService::Install(engine);
        root = Instantiate(store.LoadNow<TemplateAsset>("Demo/Demo.prefab")->Root(), engine.GetScene().Root());
        // The other backend keeps its default setting, so the comparison relies on that default
        // being incremental.
        full.SetIncremental(false);
        Step();
    }

    // Draws the current scene both ways and counts the channels that differ.
    int DrawAndCompare() {
        // The list is built once and handed to both backends, so a difference comes from the
        // drawing and not from the scene having moved on in between.
        render->BuildDrawList(engine.GetScene(), list);
        incremental.Draw(list, nullptr);
        full.Draw(list, nullptr);
        Image a, b;
        EXPECT_TRUE(incremental.ReadLastFrame(a) && full.ReadLastFrame(b));
        int differing = 0;
        for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
        return differing;
    }

    SoftwareBackend incremental, full;
    RenderService* render = nullptr;
    Node* root = nullptr;
    DrawList list;
};

TEST_F(IncrementalDrawTest, EveryFrameMatchesAFullRedraw) {
    Node* ui = root->Find("UI/Canvas");
    ASSERT_TRUE(ui);
    Node* scroll = ui->Find("Side/Scroll");
    Node* english = ui->Find("Languages/Grid/en");
    Node* play = ui->Find("Side/Buttons/Play");
    Camera* camera = root->Find("Main Camera")->GetComponent<Camera>();
    ASSERT_TRUE(scroll && english && play && camera);
    // Taken before the drag, so the pointer positions below are measured from one fixed centre.
    UiRect grid = scroll->GetComponent<RectTransform>()->ScreenRect();

    EXPECT_EQ(DrawAndCompare(), 0) << "first frame";
    for (int i = 0; i < 8; ++i) {
        Step();
        EXPECT_EQ(DrawAndCompare(), 0) << "animation, frame " << i;
    }
    Down(0, grid.Center());
    // The pointer goes from 40 to 240 away from the centre in steps of 40, and the release happens
    // at the same 240, so letting go adds no movement of its own.
    for (int i = 1; i <= 6; ++i) {
        Move(0, grid.Center() + Vec2{0, 40.0f * i});
        EXPECT_EQ(DrawAndCompare(), 0) << "scrolling, step " << i;
    }
    Up(0, grid.Center() + Vec2{0, 240});
    EXPECT_EQ(DrawAndCompare(), 0) << "released";
    // From here to the new background the scene is changed directly, with no Step call before
    // comparing. A jump needs two areas repainted: the one left behind and the one arrived at.
    root->Find("World/Boulder")->SetPosition(Vec2{2, 0});
    EXPECT_EQ(DrawAndCompare(), 0) << "a jump across the screen";
    english->GetComponent<Label>()->text = "A new sentence.";
    EXPECT_EQ(DrawAndCompare(), 0) << "new text";
    // Nothing new is drawn for a hidden element, so what lay beneath it has to be painted again.
    play->SetActive(false);
    EXPECT_EQ(DrawAndCompare(), 0) << "element hidden";
    play->SetActive(true);
    EXPECT_EQ(DrawAndCompare(), 0) << "element shown";
    camera->backgroundColor = {0.9f, 0.5f, 0.2f, 1};
    EXPECT_EQ(DrawAndCompare(), 0) << "new background";
    Step();
    EXPECT_EQ(DrawAndCompare(), 0) << "after";
}

}  // namespace
}  // namespace Torvane::Engine::Testing
