#pragma once
// The fruit of a flower pot: one sprite per colour (red, blue, green), and a box sized to the
// sprite shown. Its pot listens to its contacts and recolours the cat that touches it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/nature/FlowerpotType.h"

namespace Torvane::Game {

class FlowerpotCell : public ObsBase {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::BoxCollider2D> _collider2D;
    std::vector<std::string> _sprites;  // red, blue, green
    FlowerpotType _flowerpotType = FlowerpotType::None;

    std::string GetObsTag() const override { return ObsConstant::FlowerpotCell; }
    void SetFlowerpotType(FlowerpotType type);
    FlowerpotType GetFlowerpotType() const { return _flowerpotType; }

    static void Reflect(Engine::Reflector<FlowerpotCell>& r) {
        r.Base<ObsBase>();
        r.Field("_renderer", &FlowerpotCell::_renderer);
        r.Field("_collider2D", &FlowerpotCell::_collider2D);
        r.Field("_sprites", &FlowerpotCell::_sprites);
        r.Field("_flowerpotType", &FlowerpotCell::_flowerpotType);
    }
};

}  // namespace Torvane::Game
