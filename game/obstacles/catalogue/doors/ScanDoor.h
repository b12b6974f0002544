#pragma once
// The colour-coded exit: it lets through only cats of its colour. Its three parts show the
// sprite of that colour.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/doors/PassCheck.h"

namespace Torvane::Game {

// A different order from the cats' colours; cats and doors pair by name.
enum class ScanDoorColor : int32_t { Red = 0, Blue = 1, Green = 2 };

class ScanDoor : public PassCheck {
public:
    // --- Template settings: the door ---
    ScanDoorColor _doorColor = ScanDoorColor::Red;
    Engine::Ref<Engine::SpriteRenderer> _leftRenderer, _rightRenderer, _scanRenderer;
    std::vector<std::string> _leftSprites, _rightSprites, _scanSprites;  // by colour

    std::string GetObsTag() const override { return ObsConstant::ScanDoor; }
    void OnObsAwake() override { InitState(); }

    void InitState();
    // Whether a character is a cat of this door's colour.
    bool IsSameColor(const BasePlayer* cat) const;

    static void Reflect(Engine::Reflector<ScanDoor>& r) {
        r.Base<PassCheck>();
        r.Field("_doorColor", &ScanDoor::_doorColor);
        r.Field("_leftRenderer", &ScanDoor::_leftRenderer);
        r.Field("_rightRenderer", &ScanDoor::_rightRenderer);
        r.Field("_scanRenderer", &ScanDoor::_scanRenderer);
        r.Field("_leftSprites", &ScanDoor::_leftSprites);
        r.Field("_rightSprites", &ScanDoor::_rightSprites);
        r.Field("_scanSprites", &ScanDoor::_scanSprites);
    }

protected:
    // Only cats of the door's colour are heard at all, arriving or leaving.
    BasePlayer* ReportedPlayer(Engine::Node* other) const override;
};

}  // namespace Torvane::Game
