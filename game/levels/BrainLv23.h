#pragma once
// Level 023, "Keep Jumping": the cat stands upstairs, and the only way down is a crate plugging a
// hole in the floor. Every entry of a cat into the area over the crate (a jump off the crate)
// counts: one more when it comes at most 2 s after the previous entry, a fresh start otherwise.
// Once six entries have followed each other that quickly, the next touch splits the crate and the
// cat drops through.
//
// The 2 s are timed on the level's running clock: the pause menu opened between two jumps is
// not a gap in the jumping.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/obstacles/catalogue/boxes/SplitWoonden.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class ObsBase;

class BrainLv23 : public BaseRescue {
public:
    static constexpr int64_t kQuickMillis = 2000;  // the longest gap between two entries that counts
    static constexpr int kSplitAbove = 4;          // the count the crate waits for: six quick entries

    // --- Template settings ---
    Engine::Ref<SplitWoonden> _splitWoonden;
    Engine::Ref<WarnArea> _warnArea;

    // --- Runtime ---
    int _enterCount = 0;
    bool _isDone = false;
    int64_t _jumpTime = -1;  // running-play milliseconds of the last entry; none yet

    void OnBaseAwake() override;
    void OnBaseUpdate() override;
    void OnAreaBump(Engine::Node* other, bool isEnter);
    void OnCrateContact(ObsBase* obs, bool isEnter);
    // Milliseconds of running play since the level started.
    int64_t PlayMillis() const { return static_cast<int64_t>(_playSeconds * 1000); }

    static void Reflect(Engine::Reflector<BrainLv23>& r) {
        r.Base<BaseRescue>();
        r.Field("_splitWoonden", &BrainLv23::_splitWoonden);
        r.Field("_warnArea", &BrainLv23::_warnArea);
    }

private:
    double _playSeconds = 0;
};

}  // namespace Torvane::Game
