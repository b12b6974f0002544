#pragma once
// One spike of a row. It starts (isStart) once its released body falls faster than 0.1 units a
// second, and reports itself landed to its group whenever it has started and stopped falling.
// It hurts while it has not started, and while its body is dynamic.
#include <functional>

#include "engine/physics/Rigidbody2D.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"

namespace Torvane::Game {

class Spikes;
using OnSpikesBumpListener = std::function<void(Spikes* spikes)>;

class Spikes : public ObsRigidbodyBase {
public:
    OnSpikesBumpListener callback;
    bool isStart = false;

    static constexpr float kStartSpeed = 0.1f;  // world units per second, downward
    static constexpr float kRestSpeed = 0.01f;

    std::string GetObsTag() const override { return ObsConstant::Spikes; }
    void OnObsUpdate() override;
    void OnDisable() override { isStart = false; }

    void SetOnSpikesBumpListener(OnSpikesBumpListener listener) { callback = std::move(listener); }
    bool IsHurt();
    // Makes the spike's body static, dynamic (it falls) or kinematic.
    void SetBodyType(Engine::RigidbodyType2D type);

    static void Reflect(Engine::Reflector<Spikes>& r) { r.Base<ObsRigidbodyBase>(); }
};

}  // namespace Torvane::Game
