#pragma once
// A running level with a floor and one cat "Cat" standing on it at x = 3, built like the shipped
// cat template but with a plain box-shaped skeleton whose drawn size and clip lengths are known:
// 2 x 2.4 units at scale 1 (so 1 x 1.2 at the default form's 0.5), every clip 0.5 s long.
#include <string>

#include "game/player/Cat.h"
#include "game/player/ICatTargets.h"
#include "tests/obstacles/ObsFixture.h"

namespace Torvane::Test {

// A can of a given kind that counts how often it was eaten.
class TestTin : public Game::ObsBase, public Game::ICatTin {
public:
    Game::TinType kind = Game::TinType::Drill;
    bool canConsume = true;
    int eaten = 0;
    std::string GetObsTag() const override { return Game::ObsConstant::Tin; }
    Game::TinType GetTinType() const override { return kind; }
    bool CanConsume(Game::BasePlayer*) override { return canConsume; }
    bool onConsume() override {
        ++eaten;
        return true;
    }
};

class CatFixture : public ObsFixture {
protected:
    static constexpr float kClip = 0.5f;

    void SetUp() override;
    // `catSettings` are extra JSON settings of the Cat component ("" for none).
    void ShowCatLevel(const std::string& catSettings = "", Engine::Vec2 at = {3, 0});
    // A trigger box entering the cat: its node carries `T`.
    template <class T>
    T* Meet(Engine::Vec2 size = {0.5f, 0.5f}) {
        Engine::Node* n = Make("Met", cat->GetNode()->Position().xy() + Engine::Vec2{0, 0.5f});
        AddBox(n, size, true);
        T* t = n->AddComponent<T>();
        FixedSteps(1);
        return t;
    }
    Engine::Node* Skeleton(const std::string& name) const;

    Game::Cat* cat = nullptr;

private:
    int levels_ = 0;
};

}  // namespace Torvane::Test
