/*
 * Poses the cat's skeletons without drawing them and judges the art by the bounds that come out.
 * For each sample a pose goes back to setup, takes a clip at a time in seconds, updates its world
 * transforms and only then reports its bounds. The first test measures the standing figure this
 * way, and its size becomes the yardstick for the clips. The second samples the change effect once
 * and loads the flag and shape assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/render/ShapeDef.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "engine/skeleton/SkeletonPose.h"
#include "game/GameTypes.h"

using namespace Torvane::Engine;

namespace {

// The shipped cat art, read from the real content folder the way the game reads it.
class CatSkeletonTest : public ::testing::Test {
protected:
    CatSkeletonTest() {
        RegisterEngineTypes(TypeRegistry::Instance());
        Torvane::Game::RegisterGameTypes(TypeRegistry::Instance());
        AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        store = &AssetStore::Install(engine, o);
    }
    Engine engine;
    AssetStore* store = nullptr;
};

const std::vector<std::string> kForms = {"CatRed", "CatBlue", "CatGreen", "CatDrill", "CatMuscle", "CatFloat", "CatTall"};
const std::vector<std::string> kClips = {"idle", "walk", "tiao", "tui", "gongji", "die", "layaogan", "jiqi"};

// Every form has every clip the cat plays, draws something at every moment of each, and stands
// on its origin (the collider's bottom) with its art centred over it.
TEST_F(CatSkeletonTest, EveryFormHasEveryClipAndStandsOnItsOrigin) {
    for (const std::string& form : kForms) {
        SCOPED_TRACE(form);
        auto data = store->LoadNow<SkeletonData>("Cat/" + form + ".skel");
        ASSERT_TRUE(data);
        SkeletonPose pose(data);
        pose.SetToSetup();
        pose.UpdateWorld(Affine2{});
        const PoseBounds setup = pose.Bounds();
        ASSERT_FALSE(setup.empty);
        const Vec2 size = setup.Size();
        EXPECT_GT(size.y, 1.6f);
        EXPECT_LT(size.y, 5.0f);
        // Tolerances scale with the figure: one 2 units tall may have its lowest point anywhere
        // from -0.2 to 0.2.
        EXPECT_NEAR(setup.min.y, 0.0f, 0.1f * size.y);
        EXPECT_NEAR(setup.Center().x, 0.0f, 0.15f * size.x);
        for (const std::string& name : kClips) {
            const SkeletonClip* clip = data->FindClip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->duration, 0.2f) << name;
            // Shares of the clip's own length, both ends included: in a 0.6 s clip, 0.33 samples
            // at about 0.2 s.
            for (float share : {0.0f, 0.33f, 0.66f, 1.0f}) {
                // One pose object serves all the samples, so it starts from setup again each time;
                // otherwise values left by an earlier clip or moment could leak into this one.
                pose.SetToSetup();
                pose.Apply(*clip, clip->duration * share);
                pose.UpdateWorld(Affine2{});
                const PoseBounds b = pose.Bounds();
                EXPECT_FALSE(b.empty) << name << " at " << share;
                // Nothing flies off: every pose stays near the standing figure.
                EXPECT_LT(b.Size().x, size.x * 1.6f) << name << " at " << share;
                EXPECT_LT(b.Size().y, size.y * 1.4f) << name << " at " << share;
            }
        }
    }
}

TEST_F(CatSkeletonTest, TheChangeEffectAndTheMarkersLoad) {
    auto change = store->LoadNow<SkeletonData>("Cat/CatChange.skel");
    ASSERT_TRUE(change);
    const SkeletonClip* burst = change->FindClip("huanzhuang2");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->duration, 0.5f, 0.1f);
    SkeletonPose pose(change);
    pose.SetToSetup();
    // 0.15 s lies inside the burst, whose expected length is 0.4 to 0.6 s, so the sample shows it
    // under way.
    pose.Apply(*burst, 0.15f);
    pose.UpdateWorld(Affine2{});
    EXPECT_FALSE(pose.Bounds().empty);

    auto flag = store->LoadNow<SkeletonData>("Assets/Prefabs/flag/PlayerFlag.skel");
    ASSERT_TRUE(flag);
    EXPECT_NE(flag->FindClip("idle"), nullptr);
    EXPECT_TRUE(store->LoadNow<TemplateAsset>("Assets/Prefabs/flag/PlayerFlag.prefab"));
    auto pass = store->LoadNow<ShapeSet>("Cat/PassFlag.shape");
    ASSERT_TRUE(pass);
    EXPECT_FALSE(pass->shapes.empty());
}

}  // namespace
