#pragma once
// Cats that remember their pass flag, and doors built in code below a running level.
#include "game/play/ILevelActors.h"
#include "game/player/BasePlayer.h"
#include "tests/obstacles/ObsFixture.h"

namespace Torvane::Test {

class PassCat : public Game::BasePlayer, public Game::ICatLook {
public:
    Game::CatColor color = Game::CatColor::Red;
    int flagShows = 0, flagHides = 0;
    bool flag = false;
    Game::CatColor GetCatColor() const override { return color; }
    void FixPassFlag(bool show) override {
        flag = show;
        show ? ++flagShows : ++flagHides;
    }
};

}  // namespace Torvane::Test
