/*
 * Keeps the pot's sprite, box and fruit in step with one FlowerpotType. Waking subscribes to the
 * fruit's contacts and applies the template's type; ShowFlower changes the type later through the
 * same FixSprite. A contact comes back to OnFruitContact, which maps the pot's own type to a cat
 * colour.
 */
#include "game/obstacles/catalogue/nature/Flowerpot.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "game/player/Cat.h"

namespace Torvane::Game {

void Flowerpot::OnObsAwake() { InitState(); }

void Flowerpot::InitState() {
    if (FlowerpotCell* fruit = _flowerpotCell.Get()) {
        Engine::Ref<Flowerpot> self(this);
        fruit->SetOnCollider2DState([self](ObsBase* other, bool isEnter) {
            if (Flowerpot* me = self.Get()) me->OnFruitContact(other, isEnter);
        });
    } else {
        Util::LogUtil::LogError("Flowerpot", "no fruit on the pot " + GetNode()->Name());
    }
    FixSprite();
}

// `color` is written only when this returns true, so test the result before reading it. Values
// outside the enum also give false.
bool Flowerpot::ColorOf(FlowerpotType type, CatColor& color) {
    switch (type) {
        case FlowerpotType::Red: color = CatColor::Red; return true;
        case FlowerpotType::Blue: color = CatColor::Blue; return true;
        case FlowerpotType::Green: color = CatColor::Green; return true;
        default: return false;
    }
}

void Flowerpot::OnFruitContact(ObsBase* other, bool isEnter) {
    if (!isEnter || !other || other->GetObsTag() != ObsConstant::Cat) return;
    // A hidden fruit is not there to touch.
    FlowerpotCell* fruit = _flowerpotCell.Get();
    if (!fruit || !fruit->GetNode()->ActiveInHierarchy()) return;
    CatColor color;
    if (!ColorOf(_flowerpotType, color)) return;
    if (auto* cat = dynamic_cast<Cat*>(other)) cat->SetCatColor(color);
}

void Flowerpot::FixSprite() {
    const auto index = static_cast<size_t>(_flowerpotType);
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (sprite) {
        if (index < _sprites.size())
            sprite->SetSprite(_sprites[index]);
        else
            Util::LogUtil::LogError("Flowerpot", "no pot sprite for type " + std::to_string(index));
    }
    // The fruit gets the type even when the pot has no renderer or no sprite for it.
    if (FlowerpotCell* fruit = _flowerpotCell.Get()) fruit->SetFlowerpotType(_flowerpotType);
    Engine::BoxCollider2D* box = _collider2D.Get();
    Engine::Vec2 lo, hi;
    // Measured after SetSprite, so the box fits the new picture. With a height of 1.2 the offset
    // is 0.6, and the box spans 0 to 1.2 above the node.
    if (box && sprite && sprite->LocalBounds(lo, hi)) {
        const Engine::Vec2 size = hi - lo;
        box->SetSize(size);
        box->SetOffset({0, size.y * 0.5f});
    }
}

void Flowerpot::ShowFlower(FlowerpotType type) {
    _flowerpotType = type;
    FixSprite();
}

void Flowerpot::ShowFruit() {
    if (FlowerpotCell* fruit = _flowerpotCell.Get()) fruit->GetNode()->SetActive(true);
}

}  // namespace Torvane::Game
