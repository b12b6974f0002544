/*
 * Runs a key from locked to taken. For a ZoomSplit key, OnObsAwake pins the body and attaches the
 * gesture; pinches and taps both reach OnZoomChange, which frees the key once and splits the
 * crate. TakeKey and HideKey are separate steps that check nothing themselves, so the caller must
 * consult IsCanTake first.
 */
#include "game/obstacles/catalogue/doors/KeyObs.h"

#include "bridge/LogUtil.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/ISplitWoonden.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"

namespace Torvane::Game {

void KeyObs::OnObsAwake() {
    if (_keyPlayType != KeyPlayType::ZoomSplit) return;
    auto* body = GetNode()->GetComponent<Engine::Rigidbody2D>();
    if (!body) body = GetNode()->AddComponent<Engine::Rigidbody2D>();
    // A static body isn't moved by gravity, which holds the key in place until OnZoomChange makes
    // it dynamic.
    body->SetBodyType(Engine::RigidbodyType2D::Static);
    _rigidbody2D.Reset(body);
    // Without its crate the key still comes free; nothing splits.
    if (!_splitWoonden) Util::LogUtil::LogError("KeyObs", "no crate", GetNode()->Path());
    AddTouchObsEvent();
}

void KeyObs::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Click;
    _touchEvent->_isZoomLimit = true;
    _touchEvent->_minScale = _minScale;
    _touchEvent->_maxScale = _maxScale;
    // A pinch grows the key from the size the template gave it.
    _touchEvent->_curScale = GetNode()->LocalScale().x;
    _touchEvent->OnAwake(GetNode());
}

void KeyObs::TouchEvent::OnZoom(float dstScale) {
    TouchObsEvent::OnZoom(dstScale);
    // The gesture is of the Click type, so the scaling is applied here; a Zoom gesture skips this
    // extra step.
    if (_touchType != TouchType::Zoom && IsLevelPlaying()) ApplyZoom(dstScale);
}

void KeyObs::TouchEvent::OnZoomCallback(bool isInit, Engine::Vec3 dstScale) {
    TouchObsEvent::OnZoomCallback(isInit, dstScale);
    if (KeyObs* key = _keyObs.Get()) key->OnZoomChange(dstScale.x);
}

void KeyObs::TouchEvent::OnMoreClickCallback() {
    TouchObsEvent::OnMoreClickCallback();
    if (KeyObs* key = _keyObs.Get()) key->OnZoomChange(kTapScale);
}

// With `_maxScale` 2 the threshold is 1.7, so a tap's scale of 2 splits the crate; with 2.5 it is
// 2.125 and the tap does nothing. The negated comparison also turns away NaN.
void KeyObs::OnZoomChange(float scale) {
    if (_isDone || _keyPlayType != KeyPlayType::ZoomSplit || !(scale > kSplitShare * _maxScale)) return;
    // Set before OnSplit is called, so a further zoom report cannot split the crate again.
    _isDone = true;
    // The box is fitted to the sprite before it turns solid and the body starts to fall.
    FixColliderSize();
    if (auto* box = GetNode()->GetComponent<Engine::BoxCollider2D>()) box->SetTrigger(false);
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (Engine::Node* crate = _splitWoonden.Get())
        for (auto& c : crate->Components())
            if (auto* split = dynamic_cast<ISplitWoonden*>(c.get()); split && !c->IsDestroying()) {
                split->OnSplit();
                // Only the first live component that can split is told.
                break;
            }
}

void KeyObs::FixColliderSize() {
    auto* box = GetNode()->GetComponent<Engine::BoxCollider2D>();
    auto* sprite = GetNode()->GetComponentInChildren<Engine::SpriteRenderer>();
    if (!box || !sprite) return;
    box->SetSize(sprite->Size());
    box->SetOffset({0, 0});
}

void KeyObs::TakeKey() {
    // The door and the spikes are independent: either may be unset and the other still reacts.
    if (KeyDoor* door = _keyDoor.Get()) door->SwitchDoorState(true);
    if (SpikesGroup* spikes = _spikesGroup.Get()) spikes->RunFall();
}

void KeyObs::HideKey() { GetNode()->SetActive(false); }

}  // namespace Torvane::Game
