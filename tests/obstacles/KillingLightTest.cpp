/*
 * Shines one beam across the cat, first as ordinary light and then as killing light, and checks
 * that only the second ends the level, with a single failed game over put down to the light.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/player/Cat.h"
#include "tests/player/CatFixture.h"

using namespace Torvane;
using namespace Torvane::Test;

namespace {

class KillingLightTest : public CatFixture {};

TEST_F(KillingLightTest, KillingBeamKillsTheCatOnceAndOrdinaryLightDoesNot) {
    ShowCatLevel("", {3, 0});
    Engine::Node* n = Make("Beam", {-2, 0.5f});
    n->SetActive(false);
    auto* beam = n->AddComponent<Game::Shine>();
    n->SetActive(true);
    StepSeconds(0.5);
    EXPECT_FALSE(cat->IsDie()) << "ordinary light is harmless";
    // The kind changes on a live beam that is not switched off in between.
    beam->SetShineType(Game::ShineType::Kill);
    StepSeconds(2);
    EXPECT_TRUE(cat->IsDie());
    EXPECT_EQ(mainUi.gameOvers, 1) << "lit every frame, the cat dies once";
    EXPECT_FALSE(mainUi.lastSuccess);
    EXPECT_EQ(mainUi.lastObs, Game::ObsConstant::Shine);
}

}  // namespace
