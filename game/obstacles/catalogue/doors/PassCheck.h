#pragma once
// The pass check the three exit doors share: a sensing area in front of the door reports cats
// entering and leaving; when every listed cat is inside (or one, with any-pass in force) the door
// calls the level root's OnGamePass, which ignores repeats. The settings of the check are
// declared here once; each door says only how it differs (which cats it counts, whether it is
// open, what flag an arriving cat shows).
//
// The pass box is centred on the door's position plus `rbOffSet` along the area's own axes
// (rotation and scale apply); its size is |rbSize|, in the area's units.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

class PassCheck : public ObsBase {
public:
    using Players = std::vector<Engine::Ref<BasePlayer>>;

    // --- Template settings ---
    Engine::Ref<WarnArea> _warnArea;
    Players players;  // the cats that must reach this exit
    bool _isAnyPass = false;
    bool _isAnyPassAbTest = false;
    Engine::Vec2 rbOffSet{};
    Engine::Vec2 rbSize{};

    // --- Runtime ---
    std::unordered_set<int64_t> playerIn;  // identities of the listed cats inside

    // The pass area's report. A leaving cat loses its pass flag and its place inside (listed or
    // not); a listed cat entering for the first time shows its flag and is counted.
    void OnWarnAreaBumpListener(Engine::Node* other, bool isEnter);
    // Decides whether the level is won now.
    void CheckPass();

    // Any-pass is in force when set and, for an A/B-tested door, only while experiment "003"
    // answers "b".
    static bool IsAnyPass(bool isAnyPass, bool isAnyPassAbTest);
    static int64_t IdentityOf(const BasePlayer* player) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(player)); }

    static void Reflect(Engine::Reflector<PassCheck>& r) {
        r.Base<ObsBase>();
        r.Field("_warnArea", &PassCheck::_warnArea);
        r.Field("players", &PassCheck::players);
        r.Field("_isAnyPass", &PassCheck::_isAnyPass);
        r.Field("_isAnyPassAbTest", &PassCheck::_isAnyPassAbTest);
        r.Field("rbOffSet", &PassCheck::rbOffSet);
        r.Field("rbSize", &PassCheck::rbSize);
    }

protected:
    // Sizes and places the pass box and makes this door the area's listener.
    void PlacePassArea();
    // The character a report is about, or null when the door ignores it.
    virtual BasePlayer* ReportedPlayer(Engine::Node* other) const;
    // Whether an arriving listed cat shows its pass flag.
    virtual bool ShowsPassFlag() const { return true; }
    // Whether the door lets anyone through now.
    virtual bool IsPassable() const { return true; }

private:
    bool IsListed(const BasePlayer* player) const;
};

}  // namespace Torvane::Game
