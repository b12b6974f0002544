#pragma once
// What trigger events ask of level objects that the level root does not own: a cat's scripted
// clips and walks, a UFO's flight, a guard's mood. The cat, the UFO and the guard implement these
// beside their component base, so the events find them on a node with GetComponent.
#include <string>

#include "game/play/TriggerTypes.h"
#include "game/player/CatColor.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Game {

class ICatAction {
public:
    virtual ~ICatAction() = default;
    // Plays a clip; `callback` when a non-looped clip ends.
    virtual void PlayAnimation(const std::string& animationName, bool loop, HomeUI::OnCallback callback) = 0;
    // Walks linearly to world x `posX` in `time` seconds, then calls `callback`.
    virtual void MovePosition(float posX, float time, HomeUI::OnCallback callback) = 0;
};

// A cat's colour, shown on the switch-character button when it becomes the current player.
class ICatLook {
public:
    virtual ~ICatLook() = default;
    virtual CatColor GetCatColor() const = 0;
};

class IUfoAction {
public:
    virtual ~IUfoAction() = default;
    virtual void SetCompleteCallback(HomeUI::OnCallback callback) = 0;
    virtual void PlayAnimation(bool fixControl) = 0;
};

// A guard: its current state as the trigger format names it, or false for a state that fires
// nothing.
class IGuardRole {
public:
    virtual ~IGuardRole() = default;
    virtual bool GetTriggerRoleState(Bean::RoleState& out) const = 0;
};

}  // namespace Torvane::Game
