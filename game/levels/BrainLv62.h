#pragma once
// Pick a number: four numbers (25, 60, 80 and 1000) hang in the game's top UI layer over four
// spots of the level, and stepping into any of the sensing areas takes the cat down. The cat is
// centred on the area it entered, the controls go still and hide, `_wallBoxColl2d` lets it
// through, and `_roadTf` sinks to local y -6.513 in 0.5 s; then the controls come back and the
// wall is solid again.
//
// Lists from the template are taken as they come: a missing text node or area is logged and the
// level plays on with the others.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/levels/TopLayerPin.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

class BrainLv62 : public BaseRescue {
public:
    static constexpr std::array<int, 4> kNumbers{25, 60, 80, 1000};
    static constexpr float kRoadY = -6.513f;
    static constexpr float kRideSeconds = 0.5f;

    // --- Template settings ---
    std::vector<Engine::Ref<Engine::Node>> _textTf;  // the four spots the numbers hang over
    Engine::Ref<Engine::Node> _textObj;              // an inactive label of the template, copied for each
    std::vector<Engine::Ref<WarnArea>> _warnAreas;
    Engine::Ref<Engine::BoxCollider2D> _wallBoxColl2d;
    Engine::Ref<Engine::Node> _roadTf;

    void OnBaseAwake() override;
    void OnBaseDestroy() override;
    void OnAreaEnter(WarnArea* area, Engine::Node* cat);
    bool IsRiding() const { return _riding; }
    // The number labels placed (for tests and the log).
    size_t LabelCount() const { return _labels.Count(); }

    static void Reflect(Engine::Reflector<BrainLv62>& r) {
        r.Base<BaseRescue>();
        r.Field("_textTf", &BrainLv62::_textTf);
        r.Field("_textObj", &BrainLv62::_textObj);
        r.Field("_warnAreas", &BrainLv62::_warnAreas);
        r.Field("_wallBoxColl2d", &BrainLv62::_wallBoxColl2d);
        r.Field("_roadTf", &BrainLv62::_roadTf);
    }

private:
    void PlaceNumbers();
    void EndRide();

    TopLayerCopies _labels;
    bool _riding = false;
    Engine::Tween _ride;
};

}  // namespace Torvane::Game
