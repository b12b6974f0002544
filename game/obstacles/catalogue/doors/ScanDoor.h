#pragma once
// The colour-coded exit: it lets through only cats of its colour. Its three parts show the
// sprite of that colour.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

// A different order from the cats' colours; cats and doors pair by name.
enum class ScanDoorColor : int32_t { Red = 0, Blue = 1, Green = 2 };

class ScanDoor : public ObsBase {
public:
    // --- Template settings: the pass check ---
    Engine::Ref<WarnArea> _warnArea;
    std::vector<Engine::Ref<BasePlayer>> players;  // cats
    bool _isAnyPass = false;
    bool _isAnyPassAbTest = false;
    Engine::Vec2 rbOffSet{};
    Engine::Vec2 rbSize{};
    // --- Template settings: the door ---
    ScanDoorColor _doorColor = ScanDoorColor::Red;
    Engine::Ref<Engine::SpriteRenderer> _leftRenderer, _rightRenderer, _scanRenderer;
    std::vector<std::string> _leftSprites, _rightSprites, _scanSprites;  // by colour

    // --- Runtime ---
    std::unordered_set<int64_t> playerIn;

    std::string GetObsTag() const override { return ObsConstant::ScanDoor; }
    void OnObsAwake() override { InitState(); }

    void InitState();
    void OnWarnAreaBumpListener(Engine::Node* other, bool isEnter);
    void CheckPass();
    // Whether a character is a cat of this door's colour.
    bool IsSameColor(const BasePlayer* cat) const;

    static void Reflect(Engine::Reflector<ScanDoor>& r) {
        r.Base<ObsBase>();
        r.Field("_warnArea", &ScanDoor::_warnArea);
        r.Field("players", &ScanDoor::players);
        r.Field("_isAnyPass", &ScanDoor::_isAnyPass);
        r.Field("_isAnyPassAbTest", &ScanDoor::_isAnyPassAbTest);
        r.Field("rbOffSet", &ScanDoor::rbOffSet);
        r.Field("rbSize", &ScanDoor::rbSize);
        r.Field("_doorColor", &ScanDoor::_doorColor);
        r.Field("_leftRenderer", &ScanDoor::_leftRenderer);
        r.Field("_rightRenderer", &ScanDoor::_rightRenderer);
        r.Field("_scanRenderer", &ScanDoor::_scanRenderer);
        r.Field("_leftSprites", &ScanDoor::_leftSprites);
        r.Field("_rightSprites", &ScanDoor::_rightSprites);
        r.Field("_scanSprites", &ScanDoor::_scanSprites);
    }
};

}  // namespace Torvane::Game
