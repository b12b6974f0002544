#pragma once
// The rolling body of a boulder: it tells its boulder of every contact, solid or trigger, as it
// starts and as it ends.
#include <functional>

#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"

namespace Torvane::Game {

using OnStoneBumpListener = std::function<void(Engine::Component* other, bool isEnter)>;

class StoneCell : public ObsRigidbodyBase {
public:
    OnStoneBumpListener callback;

    std::string GetObsTag() const override { return ObsConstant::StoneCell; }
    void SetOnStoneBumpListener(OnStoneBumpListener listener) { callback = std::move(listener); }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<StoneCell>& r) { r.Base<ObsRigidbodyBase>(); }
};

}  // namespace Torvane::Game
