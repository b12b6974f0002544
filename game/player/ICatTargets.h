#pragma once
// What the cat asks of the level objects it eats, breaks, fights or drowns in. Those objects
// implement these beside their level object base, and the cat finds them on the object it met
// (after checking the object's tag where the cat's rules name one).
#include <cstdint>

#include "ui/registry/OnCallback.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class BasePlayer;

// The kind of a can; kinds 0 to 3 turn the cat into the form numbered one higher. Stored in
// level templates as integers.
enum class TinType : int32_t { Drill = 0, Muscle = 1, Float = 2, Height = 3, Empty = 4 };

// A can the cat may eat.
class ICatTin {
public:
    virtual ~ICatTin() = default;
    virtual TinType GetTinType() const = 0;
    virtual bool CanConsume(BasePlayer* player) = 0;
    // Uses the can up; false when it cannot be eaten after all.
    virtual bool onConsume() = 0;
};

// A brick wall a drilling cat breaks.
class ICatBrickWall {
public:
    virtual ~ICatBrickWall() = default;
    virtual void ShowBroken() = 0;
    virtual void OnHide() = 0;
};

// A guard dog as the cat meets it.
class ICatGuard {
public:
    virtual ~ICatGuard() = default;
    // The dog bites (its state is HasAttack or Irritable).
    virtual bool IsBiting() const = 0;
    // Attacks `target`; `onEnd` when the attack is over.
    virtual void DoAttack(Engine::Node* target, HomeUI::OnCallback onEnd) = 0;
    virtual void StopRun() = 0;
    virtual void GoDie() = 0;
};

// A piranha as the cat meets it.
class ICatPiranha {
public:
    virtual ~ICatPiranha() = default;
    // False for a dead fish: it answers no bite, so the cat must not wait for one.
    virtual bool IsBiting() const = 0;
    virtual void DoAttack(Engine::Node* target, HomeUI::OnCallback onEnd) = 0;
};

// A pool of water: the world y of its surface.
class ICatWater {
public:
    virtual ~ICatWater() = default;
    virtual float GetPoorMaxY() const = 0;
};

}  // namespace Torvane::Game
