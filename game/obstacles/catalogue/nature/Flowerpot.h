#pragma once
// A flower pot: its sprite shows the pot with the flower of its type (none, red, blue, green),
// and its fruit (a FlowerpotCell, hidden until ShowFruit) recolours a cat that touches it to the
// flower's colour. The pot's box follows the sprite shown, standing on the node's origin.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/nature/FlowerpotCell.h"
#include "game/obstacles/catalogue/nature/FlowerpotType.h"
#include "game/player/CatColor.h"

namespace Torvane::Game {

class Flowerpot : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::BoxCollider2D> _collider2D;
    Engine::Ref<FlowerpotCell> _flowerpotCell;
    std::vector<std::string> _sprites;  // by FlowerpotType: the bare pot, then red, blue, green
    FlowerpotType _flowerpotType = FlowerpotType::None;

    std::string GetObsTag() const override { return ObsConstant::Flowerpot; }
    void OnObsAwake() override;

    void InitState();
    void FixSprite();
    void ShowFlower(FlowerpotType type);
    void ShowFruit();
    FlowerpotType GetFlowerpotType() const { return _flowerpotType; }
    // The cat colour a fruit of `type` gives; false for None.
    static bool ColorOf(FlowerpotType type, CatColor& color);

    static void Reflect(Engine::Reflector<Flowerpot>& r) {
        r.Base<ObsBase>();
        r.Field("_renderer", &Flowerpot::_renderer);
        r.Field("_collider2D", &Flowerpot::_collider2D);
        r.Field("_flowerpotCell", &Flowerpot::_flowerpotCell);
        r.Field("_sprites", &Flowerpot::_sprites);
        r.Field("_flowerpotType", &Flowerpot::_flowerpotType);
    }

private:
    void OnFruitContact(ObsBase* other, bool isEnter);
};

}  // namespace Torvane::Game
