#pragma once
// A beam that is only its kind: enough to tell an object that light of that kind is on it.
#include "engine/core/Node.h"
#include "game/obstacles/IShine.h"

namespace Torvane::Test {

class FakeShine : public Game::IShine {
public:
    explicit FakeShine(Game::ShineType t = Game::ShineType::Static) : type(t) {}
    Game::ShineType type;
    Game::ShineType GetShineType() const override { return type; }
    void SetShineType(Game::ShineType t) override { type = t; }
    float GetLightSize() const override { return 1; }
    void SetLightSize(float) override {}
    void SetConductivity(bool) override {}
    bool HasConductivity() const override { return false; }
    void SetLightState(bool) override {}
    Engine::Node* GetShineNode() const override { return nullptr; }
};

}  // namespace Torvane::Test
