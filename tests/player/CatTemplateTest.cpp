/*
 * Loads the cat prefab from the source content folder and checks what tests with made-up levels
 * can't: that each colour and form finds its skeleton and that the collider is derived from the
 * art. The fixture registers the types and installs the store and physics on its own engine.
 * MakeCat then turns the loaded template into a live cat for each test to question.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/GameTypes.h"
#include "game/player/Cat.h"

using namespace Torvane;
using namespace Torvane::Engine;

namespace {

// The shipped cat template, read from the real content folder and woken in a scene.
class CatTemplateTest : public ::testing::Test {
protected:
    // The types are registered before any load, because the template names its components by type.
    CatTemplateTest() {
        RegisterEngineTypes(TypeRegistry::Instance());
        Game::RegisterGameTypes(TypeRegistry::Instance());
        AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        store = &AssetStore::Install(engine, o);
        PhysicsWorld::Install(engine);
    }
    // Works on a clone, so the template held by the store keeps its own colour. The colour is set
    // before Attach, so it is already in place when the cat joins the scene.
    Game::Cat* MakeCat(Game::CatColor color) {
        auto prefab = store->LoadNow<TemplateAsset>("Assets/Prefabs/cat/Cat.prefab");
        EXPECT_TRUE(prefab);
        // EXPECT_TRUE only records the failure, so this return keeps the null from being
        // dereferenced below. Callers must check the result.
        if (!prefab) return nullptr;
        auto copy = CloneTree(prefab->Root());
        copy->GetComponent<Game::Cat>()->_catColor = color;
        Node* n = engine.GetScene().Attach(std::move(copy), engine.GetScene().Root());
        return n->GetComponent<Game::Cat>();
    }
    Torvane::Engine::Engine engine;
    AssetStore* store = nullptr;
};

TEST_F(CatTemplateTest, EachColourWearsItsOwnSkeletonAndTheColliderFollowsIt) {
    struct Case {
        Game::CatColor color;
        const char* skeleton;
    };
    for (const Case& c : {Case{Game::CatColor::Red, "Cat/CatRed.skel"}, Case{Game::CatColor::Green, "Cat/CatGreen.skel"},
                          Case{Game::CatColor::Blue, "Cat/CatBlue.skel"}}) {
        Game::Cat* cat = MakeCat(c.color);
        ASSERT_NE(cat, nullptr);
        SkeletonAnimation* ske = cat->GetCurSkeleton();
        ASSERT_NE(ske, nullptr);
        EXPECT_EQ(ske->SkeletonKey(), c.skeleton);
        const Vec2 drawn = ske->Bounds().Size();
        auto* box = cat->GetNode()->GetComponent<BoxCollider2D>();
        // The width is cut twice, to 0.6 * 0.92 = 0.552 of the drawn width, while the height keeps
        // 0.92 of it.
        EXPECT_NEAR(box->Size().x, drawn.x * 0.6f * 0.92f, 1e-4) << c.skeleton;
        EXPECT_NEAR(box->Size().y, drawn.y * 0.92f, 1e-4) << c.skeleton;
        EXPECT_NEAR(box->Offset().y, box->Size().y / 2, 1e-5) << "standing on the origin";
        // With the 0.92 share, these limits allow a drawn height of about 0.87 to 1.52 units.
        EXPECT_GT(box->Size().y, 0.8f) << "about the size the levels are laid out for";
        EXPECT_LT(box->Size().y, 1.4f);
    }
}

TEST_F(CatTemplateTest, EveryFormHasASkeletonAndTheChangeEffect) {
    Game::Cat* cat = MakeCat(Game::CatColor::Red);
    ASSERT_NE(cat, nullptr);
    // One cat goes through the forms in turn, so each skeleton is also checked as a replacement
    // for the one before.
    for (Game::TinType kind : {Game::TinType::Drill, Game::TinType::Muscle, Game::TinType::Float, Game::TinType::Height}) {
        cat->SetCatType(kind);
        ASSERT_NE(cat->GetCurSkeleton(), nullptr);
        EXPECT_NE(cat->GetCurSkeleton()->Data(), nullptr) << static_cast<int>(kind);
        EXPECT_NE(cat->GetCurSkeleton()->Data()->FindClip("gongji"), nullptr);
    }
    // Fatal, because the lines below dereference it.
    ASSERT_TRUE(cat->_showSkeletonAnimation);
    cat->PlayShowAnimation();
    EXPECT_EQ(cat->_showSkeletonAnimation->CurrentClip(), "huanzhuang2");
}

}  // namespace
