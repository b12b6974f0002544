/*
 * Runs the number choice from setup to the end of the ride. Waking pins the number labels and
 * gives each area a callback; a cat's entry locks the controls, opens the wall and starts the
 * road's tween, whose completion undoes both. `_riding` spans that time, so entries in between are
 * ignored.
 */
#include "game/levels/BrainLv62.h"

#include <string>

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Label.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/KeyboardInput.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

using Util::LogUtil;

void BrainLv62::OnBaseAwake() {
    BaseRescue::OnBaseAwake();
    PlaceNumbers();
    Engine::Ref<BrainLv62> self(this);
    for (size_t i = 0; i < _warnAreas.size(); ++i) {
        WarnArea* area = _warnAreas[i].Get();
        if (!area) {
            LogUtil::LogError("BrainLv62", "no sensing area at " + std::to_string(i));
            continue;
        }
        Engine::Ref<WarnArea> areaRef(area);
        // The callback names only the node that came in, so the area is captured too: the cat is
        // centred on the one it entered.
        area->SetOnWarnAreaBump([self, areaRef](Engine::Node* other, bool isEnter) {
            BrainLv62* me = self.Get();
            if (me && isEnter && areaRef) me->OnAreaEnter(areaRef.Get(), other);
        });
    }
}

void BrainLv62::PlaceNumbers() {
    if (_textTf.size() != kNumbers.size()) {
        const std::string counts = std::to_string(_textTf.size()) + " spots for " + std::to_string(kNumbers.size());
        LogUtil::LogError("BrainLv62", counts + " numbers");
    }
    // Stops at the shorter list: with three spots, 25, 60 and 80 are placed and 1000 is left out.
    for (size_t i = 0; i < kNumbers.size() && i < _textTf.size(); ++i) {
        Engine::Node* copy = TopLayerPin::PinCopy("BrainLv62", _textObj.Get(), _textTf[i].Get());
        if (!copy) continue;
        // Kept before the label check, so a copy without a label is also destroyed with the level.
        _labels.Add(copy);
        auto labels = copy->GetComponentsInChildren<Engine::Label>(true);
        if (labels.empty()) {
            LogUtil::LogError("BrainLv62", "the number template has no label");
            continue;
        }
        labels.front()->SetText(std::to_string(kNumbers[i]));
    }
}

void BrainLv62::OnBaseDestroy() {
    _ride.Kill();
    _labels.DestroyAll();
    BaseRescue::OnBaseDestroy();
}

void BrainLv62::OnAreaEnter(WarnArea* area, Engine::Node* cat) {
    if (_riding || !area || !cat) return;
    ObsBase* obs = cat->GetComponent<ObsBase>();
    if (!obs || obs->GetObsTag() != ObsConstant::Cat) return;
    // Checked before anything is locked: without a road no tween would run to give the controls
    // back.
    Engine::Node* road = _roadTf.Get();
    if (!road) {
        LogUtil::LogError("BrainLv62", "no road to take the cat down");
        return;
    }
    _riding = true;
    // Centred on the spot, in world terms: the cat and the area need not share a parent.
    Engine::Vec3 p = cat->Position();
    p.x = area->GetNode()->Position().x;
    cat->SetPosition(p);
    HomeUI::IControlUi* panel = HomeUI::UIManager::GetIControlUi();
    if (panel) {
        // Clears the steering, so a direction still held does not carry on into the ride.
        if (KeyboardInput* input = panel->GetKeyboardInput()) input->SetX(0);
        panel->OnSeparateFixControl(false, false);
    }
    if (Engine::BoxCollider2D* wall = _wallBoxColl2d.Get()) wall->SetTrigger(true);
    Engine::Ref<BrainLv62> self(this);
    auto ride = Engine::Tween::LocalMoveY(road, kRoadY, kRideSeconds).SetEase(Engine::Ease::Linear);
    _ride = KeepWithLevel(ride.OnComplete([self] {
        if (BrainLv62* me = self.Get()) me->EndRide();
    }));
}

void BrainLv62::EndRide() {
    if (HomeUI::IControlUi* panel = HomeUI::UIManager::GetIControlUi()) panel->OnSeparateFixControl(true, true);
    if (Engine::BoxCollider2D* wall = _wallBoxColl2d.Get()) wall->SetTrigger(false);
    // Cleared last, so a new entry is taken only once the controls and the wall are back.
    _riding = false;
}

}  // namespace Torvane::Game
