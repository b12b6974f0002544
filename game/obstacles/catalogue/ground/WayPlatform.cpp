/*
 * Places the target zone, sets up dragging and glides a released piece to its snap position.
 * TouchEvent hands finger down and up to OnPointerClickChange, which switches the collider and
 * stops or starts the glide held in `_snap`. The release test compares the piece's local position
 * with points recorded at awake, so both are kept in the parent's space.
 */
#include "game/obstacles/catalogue/ground/WayPlatform.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

void WayPlatform::OnObsAwake() {
    InitState();
    if (_isFixPosition) {
        // Recorded while the piece is still at its start: the offsets are measured from the piece,
        // so after a drag they would give other points.
        _recordLocalEnd = InParent(rbOffSet);
        _recordLocalDst = InParent(_dstPos);
        AddTouchObsEvent();
    } else if (_isDrag) {
        AddTouchObsEvent();
    }
}

Engine::Vec2 WayPlatform::InParent(Engine::Vec2 offset) const {
    const Engine::Node* self = GetNode();
    // With no rotation or scale, a piece at (2, 1) and an offset of (3, 0) give world (5, 1),
    // which a parent at (1, 1) sees as (4, 0).
    const Engine::Vec2 world = self->Position().xy() + self->TransformVector(offset);
    const Engine::Node* parent = self->Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void WayPlatform::InitState() {
    WarnArea* area = _warnArea.Get();
    if (!area) return;
    Engine::Node* zone = area->GetNode();
    if (!_isFixPosition) {
        zone->SetActive(false);
        return;
    }
    // The zone marks where the piece belongs: it must not travel with the piece.
    if (zone->IsChildOf(GetNode())) zone->SetParent(GetNode()->Parent(), true);
    zone->SetActive(true);
    const Engine::Vec2 size{std::fabs(rbSize.x), std::fabs(rbSize.y)};
    const Engine::Vec2 centre = GetNode()->Position().xy() + zone->TransformVector(rbOffSet);
    zone->SetPosition(centre);
    area->PlaceBox(size, centre);
    // The marker is drawn over the zone, in the zone's own units like its box.
    if (auto* marker = zone->GetComponent<Engine::SpriteRenderer>()) marker->SetSize(size);
}

void WayPlatform::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Drag;
    _touchEvent->_isDragLimit = _isDragLimit;
    const Engine::Node* self = GetNode();
    // The drag corners become world positions here, once, so the limits do not move along with the
    // piece.
    _touchEvent->_leftBottom = self->Position().xy() + self->TransformVector(_leftBottom);
    _touchEvent->_rightTop = self->Position().xy() + self->TransformVector(_rightTop);
    _touchEvent->OnAwake(GetNode());
}

void WayPlatform::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (WayPlatform* w = _owner.Get()) w->OnPointerClickChange(true);
}

void WayPlatform::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (WayPlatform* w = _owner.Get()) w->OnPointerClickChange(false);
}

Engine::Collider2D* WayPlatform::PieceCollider() const { return GetNode()->GetComponent<Engine::Collider2D>(); }

bool WayPlatform::IsInsideZone(Engine::Vec2 local) const {
    // A zone 2 wide accepts less than 1 to either side of its centre; exactly 1 is outside, and a
    // zone with a zero side accepts nothing.
    return std::fabs(local.x - _recordLocalEnd.x) < std::fabs(rbSize.x) / 2 &&
           std::fabs(local.y - _recordLocalEnd.y) < std::fabs(rbSize.y) / 2;
}

void WayPlatform::OnPointerClickChange(bool isDown) {
    // The piece is solid again from the moment of release, before any glide begins.
    if (Engine::Collider2D* c = PieceCollider()) c->SetTrigger(isDown);
    if (isDown) {
        _snap.Kill();  // picked up again while gliding: the finger has it
        return;
    }
    // With `_isDrag` set the piece stays where it is let go, even if it has a target zone.
    if (!_isFixPosition || _isDrag) return;
    const Engine::Vec3 at = GetNode()->LocalPosition();
    if (!IsInsideZone(at.xy())) return;
    Engine::Ref<WayPlatform> self(this);
    // The glide keeps the piece's own z. Its end callback goes through a Ref because the piece may
    // be destroyed before then.
    _snap = Engine::Tween::LocalMove(GetNode(), {_recordLocalDst, at.z}, kSnapSeconds).OnComplete([self] {
        if (WayPlatform* me = self.Get()) PlayClip(me->_audioSource.Get(), me->bc_snap);
    });
    // The finger may lift while the menu is open over the level: the glide waits for the resume.
    if (!isGameStart) _snap.Pause();
}

}  // namespace Torvane::Game
