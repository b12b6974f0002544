#pragma once
// The base of steerable characters as the level root sees them: whether the player may control
// it, its input source, the current-player marker, its draw order, its form reset, and the
// per-frame report of its motion that position triggers watch. Until the physics-driven movement
// model is in, a steered character walks by moving its node at `runSpeed` world units a second.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class KeyboardInput;

enum class PlayerControlState : int32_t { Static = 0, Move = 1 };
enum class PlayerMode : int32_t { Default = 0, Other = 1 };

class BasePlayer : public ObsBase {
public:
    float runSpeed = 3;
    bool isControl = true;
    KeyboardInput* keyboardInput = nullptr;
    PlayerMode _playerMode = PlayerMode::Default;
    PlayerControlState _playerControlState = PlayerControlState::Move;
    int sortLayer = 10;

    void SetKeyboardInput(KeyboardInput* input) { keyboardInput = input; }
    KeyboardInput* GetKeyboardInput() const { return keyboardInput; }
    bool IsControl() const { return isControl; }
    void SetCanControl(bool can) { isControl = can; }
    PlayerMode GetPlayerMode() const { return _playerMode; }
    void SetPlayerMode(PlayerMode mode) { _playerMode = mode; }

    // The marker is placed above the character and follows it.
    virtual void SetPlayerFlag(Engine::Node* flag);
    virtual void SetSortLayer(int order) { sortLayer = order; }
    // Turn to face -1 (left) or 1 (right).
    virtual void OnDirectionChange(int /*direction*/) {}
    // Show or hide the marker saying the character may leave through the exit door.
    virtual void FixPassFlag(bool /*show*/) {}
    virtual bool ResetState() { return false; }
    virtual bool IsDefaultState() { return true; }

    void OnObsUpdate() override;

    static void Reflect(Engine::Reflector<BasePlayer>& r) {
        r.Base<ObsBase>();
        r.Field("runSpeed", &BasePlayer::runSpeed);
        r.Field("isControl", &BasePlayer::isControl);
    }

protected:
    Engine::Ref<Engine::Node> _playerFlag;
};

}  // namespace Torvane::Game
