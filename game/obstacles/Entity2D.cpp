#include "game/obstacles/Entity2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Torvane::Game {

using Engine::PointerEventData;
using Engine::Vec2;
using Engine::Vec3;

Vec2 Entity2D::ScreenToWorld(Vec2 screen) {
    Engine::Camera* cam = Engine::Camera::Main();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

Vec2 Entity2D::NodePosition() const { return GetNode()->Position().xy(); }

PointerEventData* Entity2D::Record(int pointerId) {
    for (auto& r : pointerEventDatas)
        if (r.pointerId == pointerId) return &r;
    return nullptr;
}

void Entity2D::RefreshRecords() {
    // The event system reports one finger at a time, before it has read the others' moves of
    // this frame; the frame's touches already hold every finger's position, so the other finger
    // is current when this one's move is handled.
    Engine::EventSystem* es = Engine::EventSystem::Current();
    for (auto& r : pointerEventDatas) {
        if (const Engine::Touch* t = Engine::Input::FindTouch(r.pointerId))
            r.position = t->position;
        else if (const PointerEventData* live = es ? es->Pointer(r.pointerId) : nullptr)
            r.position = live->position;
    }
}

void Entity2D::OnPointerDown(PointerEventData& e) {
    if (PointerEventData* old = Record(e.pointerId))
        *old = e;  // a finger id reused without its up
    else
        pointerEventDatas.push_back(e);
    Vec2 world = ScreenToWorld(e.pressPosition);
    if (pressOffSet == Vec2{}) pressOffSet = NodePosition() - world;
    if (_entity2DEvent) _entity2DEvent->OnPointerDown(e, PointerCount());
}

void Entity2D::OnDrag(PointerEventData& e) {
    PointerEventData* rec = Record(e.pointerId);
    if (!rec) return;  // a finger beyond the first two, or one that was never pressed here
    *rec = e;
    RefreshRecords();
    if (pointerEventDatas.size() == 1) {
        Vec2 w = ScreenToWorld(e.position) + pressOffSet;
        if (Vec2::Distance(NodePosition(), w) > gestureMoveThreshold && _entity2DEvent)
            _entity2DEvent->OnDrag(e, Vec3{w, 0});
        return;
    }
    if (pointerEventDatas.size() == 2) TwoFingerMove();
    // Three or more fingers: no gesture.
}

void Entity2D::TwoFingerMove() {
    Vec2 p0 = pointerEventDatas[0].position, p1 = pointerEventDatas[1].position;
    if (touch00Postion != Vec2{} || touch01Postion != Vec2{}) {
        // Twist: the turn of the line between the fingers since the previous move.
        Vec2 before = (touch00Postion - touch01Postion).Normalized(), now = (p0 - p1).Normalized();
        float ccw = std::atan2(Vec2::Cross(before, now), Vec2::Dot(before, now)) * Engine::kRad2Deg;
        float step = 0;
        if (ccw > gestureRotateThreshold)
            step = Engine::Time::DeltaTime() * gestureRotateSpeed;
        else if (ccw < -gestureRotateThreshold)
            step = -Engine::Time::DeltaTime() * gestureRotateSpeed;
        if (step != 0 && _entity2DEvent) _entity2DEvent->OnRotate(Vec3{0, 0, step});
        // Pinch: the finger distance against the pinch's reference distance.
        if (_startTwoFingerDistance == kUnset) _startTwoFingerDistance = Vec2::Distance(touch00Postion, touch01Postion);
        if (_startTwoFingerDistance > 0 && _entity2DEvent)
            _entity2DEvent->OnZoom(Vec2::Distance(p0, p1) / _startTwoFingerDistance);
    }
    touch00Postion = p0;
    touch01Postion = p1;
}

void Entity2D::OnPointerUp(PointerEventData& e) {
    auto it = std::find_if(pointerEventDatas.begin(), pointerEventDatas.end(),
                           [&](const PointerEventData& r) { return r.pointerId == e.pointerId; });
    if (it == pointerEventDatas.end()) return;
    pointerEventDatas.erase(it);
    RefreshRecords();
    if (pointerEventDatas.empty())
        pressOffSet = {};
    else if (pointerEventDatas.size() == 1)
        pressOffSet = NodePosition() - ScreenToWorld(pointerEventDatas[0].position);
    if (pointerEventDatas.size() <= 1) {
        // The pinch is over. Its last finger positions are forgotten too, so the next pinch
        // starts from its own fingers rather than jumping by the ratio to where this one ended.
        _startTwoFingerDistance = kUnset;
        touch00Postion = touch01Postion = {};
    }
    if (_entity2DEvent) _entity2DEvent->OnPointerUp(e, PointerCount());
}

void Entity2D::OnDisable() {
    pointerEventDatas.clear();
    pressOffSet = {};
    _startTwoFingerDistance = kUnset;
    touch00Postion = touch01Postion = {};
}

}  // namespace Torvane::Game
