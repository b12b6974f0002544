#pragma once
// An object that must learn of a character's duplicate (a button switch that counts the
// characters standing on it): the original's `_connectObs` hands it every copy.
namespace Torvane::Game {

class BasePlayer;

class IPlayerCopyTarget {
public:
    virtual ~IPlayerCopyTarget() = default;
    virtual void AddTarget(BasePlayer* copy) = 0;
};

}  // namespace Torvane::Game
