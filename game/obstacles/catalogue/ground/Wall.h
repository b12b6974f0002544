#pragma once
// An edge wall of the play field: it keeps characters on the screen, and a cat running into it
// asks the level root to slide the scene toward it (levels that allow sliding). Around a slide
// the game controller makes the walls let everything through (FixWallCollider).
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Game {

class Wall : public ObsBase {
public:
    // Scene-slide directions (the four-way move-direction numbers).
    static constexpr int kLeft = 0;
    static constexpr int kRight = 2;

    std::string GetObsTag() const override { return ObsConstant::Wall; }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    // Every collider of the wall becomes a trigger (true) or solid again (false).
    void FixWallCollider(bool isTrigger);

    static void Reflect(Engine::Reflector<Wall>& r) { r.Base<ObsBase>(); }
};

}  // namespace Torvane::Game
