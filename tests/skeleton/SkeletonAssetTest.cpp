/*
 * Follows a skeleton file from disk to a playing component: the asset store reads it from a
 * scratch folder and caches it under its key, and the player finds it by the key in its settings.
 * The second test sends a broken file the same way and checks the text of the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "tests/skeleton/SkeletonFixture.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::Engine;

namespace {

class SkeletonAssetTest : public ::testing::Test {
protected:
    SkeletonAssetTest() {
        AssetStore::Options o;
        o.contentDir = content.Path();
        // Loads finish before the call that needs them goes on, so a player has its data as soon
        // as its node is activated, without a frame in between.
        o.waitForLoads = true;
        store = &AssetStore::Install(engine, o);
    }
    // Declared before the engine, so the folder outlives the store that reads from it.
    Torvane::Test::ScratchDir content;
    Engine engine;
    AssetStore* store = nullptr;
};

TEST_F(SkeletonAssetTest, APlayerFindsItsSkeletonInTheStore) {
    content.Write("Cat/red.skel", SkeletonTesting::TestSkeleton().dump(2));
    // Settings as a template gives them, read before the component wakes.
    Node* n = engine.GetScene().CreateNode("cat2");
    // An inactive node keeps the component from waking inside AddComponent, before its key is set.
    n->SetActive(false);
    auto* keyed = n->AddComponent<SkeletonAnimation>();
    const TypeInfo& type = TypeRegistry::Instance().Register<SkeletonAnimation>("SkeletonAnimation");
    ReadContext ctx;
    type.ReadFields(keyed, Json{{"skeleton", "Cat/red.skel"}, {"animation", "idle"}}, ctx);
    n->SetActive(true);
    ASSERT_NE(keyed->Data(), nullptr);
    EXPECT_EQ(keyed->CurrentClip(), "idle");
    // The player shares the cached object and holds no copy of its own.
    EXPECT_EQ(store->Cached<SkeletonData>("Cat/red.skel").get(), keyed->Data());
}

TEST_F(SkeletonAssetTest, ABadFileFailsWithKeyLineAndPath) {
    Json j = SkeletonTesting::TestSkeleton();
    j["slots"][1]["bone"] = "paw";
    // Written over several lines, so the line number in the error has something to point at.
    content.Write("Cat/bad.skel", j.dump(2));
    std::string error;
    bool done = false;
    store->Load<SkeletonData>(
        "Cat/bad.skel", [&](AssetPtr<SkeletonData>) { done = true; }, [&](const LoadError& e) { error = e.what(); });
    engine.Frame(1.0 / 120);
    engine.Frame(1.0 / 120);
    EXPECT_FALSE(done);
    EXPECT_NE(error.find("Cat/bad.skel"), std::string::npos) << error;
    EXPECT_NE(error.find("line "), std::string::npos) << error;
    EXPECT_NE(error.find("/slots/1/bone: unknown bone 'paw'"), std::string::npos) << error;
}

}  // namespace
