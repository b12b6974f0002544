#pragma once
// The rolling body of a boulder: it tells its boulder of every contact, solid or trigger, as it
// starts and as it ends. A stone that lies loose in a level (no boulder above it) is held still
// by itself while the level is paused, as a boulder holds its own.
#include <functional>

#include "game/obstacles/BodyFreeze.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"

namespace Torvane::Game {

using OnStoneBumpListener = std::function<void(Engine::Component* other, bool isEnter)>;

class StoneCell : public ObsRigidbodyBase {
public:
    OnStoneBumpListener callback;

    std::string GetObsTag() const override { return ObsConstant::StoneCell; }
    void SetOnStoneBumpListener(OnStoneBumpListener listener) { callback = std::move(listener); }
    // Gives the body `type` now or, while a pause holds the loose stone still, when it resumes.
    void SetBodyType(Engine::RigidbodyType2D type);

    void OnObsStopState() override;
    void OnObsRecoverState() override;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<StoneCell>& r) { r.Base<ObsRigidbodyBase>(); }

private:
    // A boulder above the stone pauses it.
    bool IsLoose() const;

    BodyFreeze _freeze;
};

}  // namespace Torvane::Game
