#pragma once
// The pass check the three exit doors share: a sensing area in front of the door reports cats
// entering and leaving; when every listed cat is inside (or one, with any-pass in force) the door
// calls the level root's OnGamePass, which ignores repeats. Each door keeps its own template
// settings and hands them in here.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class BasePlayer;
class WarnArea;

class PassCheck {
public:
    using Players = std::vector<Engine::Ref<BasePlayer>>;

    // Sizes the area's box to |rbSize| and centres it on the door's position plus `rbOffSet`
    // along the area's axes (rotation and scale apply).
    static void PlaceBox(Engine::Node* door, WarnArea* area, Engine::Vec2 rbOffSet, Engine::Vec2 rbSize);
    // Any-pass is in force when set and, for an A/B-tested door, only while experiment "003"
    // answers "b".
    static bool IsAnyPass(bool isAnyPass, bool isAnyPassAbTest);
    static bool IsListed(const Players& players, const BasePlayer* player);
    static int64_t IdentityOf(const BasePlayer* player) {
        return static_cast<int64_t>(reinterpret_cast<intptr_t>(player));
    }

    // A report about `player`: a leaving cat loses its pass flag and its place inside (listed or
    // not); a listed cat entering for the first time shows its flag (`showFlag`) and is counted.
    // True when the door should run its pass check.
    static bool OnReport(BasePlayer* player, bool isEnter, const Players& players,
                         std::unordered_set<int64_t>& playerIn, bool showFlag);
    // True when the level is won by this door now.
    static bool ShouldPass(const Players& players, const std::unordered_set<int64_t>& playerIn, bool anyPass);
    // Calls the level root's OnGamePass.
    static void Pass();
};

}  // namespace Torvane::Game
