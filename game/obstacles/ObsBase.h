#pragma once
// The base of every level object: engine callbacks become overridable Obs* hooks, and the level
// root pauses and resumes the object through PauseGame / ResumeGame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Game {

class BaseRescue;

class ObsBase : public Engine::Component {
public:
    bool isGameStart = true;  // false while the level root has paused the object

    virtual std::string GetObsTag() const { return "Default"; }
    virtual void OnObsAwake() {}
    virtual void OnObsStart() {}
    virtual void OnObsDestroy() {}
    virtual void OnObsUpdate() {}
    virtual void OnObsStopState() {}
    virtual void OnObsRecoverState() {}

    // The level root held by the game controller, or null outside a level.
    static BaseRescue* GetRescueGame();
    bool isPlaying() const { return isGameStart; }
    void PauseGame() {
        isGameStart = false;
        OnObsStopState();
    }
    void ResumeGame() {
        isGameStart = true;
        OnObsRecoverState();
    }

    void Awake() override { OnObsAwake(); }
    void Start() override { OnObsStart(); }
    void Update() override { OnObsUpdate(); }
    void OnDestroy() override { OnObsDestroy(); }

    static void Reflect(Engine::Reflector<ObsBase>&) {}
};

}  // namespace Torvane::Game
