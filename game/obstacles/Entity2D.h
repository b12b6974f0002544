#pragma once
// The touch receiver on a touched node. It takes the event system's pointer events for the node
// (down, drag, up; up to two fingers count), turns screen positions into world positions with
// the main camera, and hands its handler (IEntity2DEvent) one-finger drags and two-finger pinch
// and twist steps. Added at run time by TouchObsEvent::OnAwake, never from a template.
//
// A finger that lands on nothing while another finger holds this node joins the node's gesture
// (IPointerJoinHandler), so a pinch works when the second finger misses a small object, as the
// desktop's emulated second finger often does.
//
// Units: screen positions in pixels (bottom-left origin), world positions in world units,
// angles in degrees, `gestureRotateSpeed` in degrees per second.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "game/obstacles/IEntity2DEvent.h"

namespace Torvane::Game {

class Entity2D : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerJoinHandler {
public:
    static constexpr float kUnset = std::numeric_limits<float>::lowest();

    // The fingers down on the node, in press order (copies, refreshed from the event system).
    std::vector<Engine::PointerEventData> pointerEventDatas;
    // Screen positions of the two fingers at the previous two-finger move.
    Engine::Vec2 touch00Postion{}, touch01Postion{};
    // Node position minus the finger's world position, fixed when the first finger goes down.
    Engine::Vec2 pressOffSet{};
    float gestureMoveThreshold = 0.1f;       // world units a drag must ask for before the node follows
    float gestureRotateSpeed = 100;          // degrees per second
    float gestureRotateThreshold = 0.3f;     // degrees; smaller twists are ignored
    float _startTwoFingerDistance = kUnset;  // pixels; the current pinch's reference distance

    void SetIEntity2DEvent(std::shared_ptr<IEntity2DEvent> handler) { _entity2DEvent = std::move(handler); }
    IEntity2DEvent* GetIEntity2DEvent() const { return _entity2DEvent.get(); }
    int PointerCount() const { return static_cast<int>(pointerEventDatas.size()); }

    // World point of a screen point through the main camera (the point itself without a camera).
    static Engine::Vec2 ScreenToWorld(Engine::Vec2 screen);

    // --- Pointer events ---
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    // Every finger on the node reports every move: the gesture thresholds are the receiver's own.
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(Engine::PointerEventData& e) override;
    bool AcceptsJoiningPointer() const override { return !pointerEventDatas.empty(); }

    // A node switched off keeps no fingers: the event system stops talking to it.
    void OnDisable() override;

private:
    Engine::PointerEventData* Record(int pointerId);
    void RefreshRecords();
    void TwoFingerMove();
    Engine::Vec2 NodePosition() const;

    std::shared_ptr<IEntity2DEvent> _entity2DEvent;
};

}  // namespace Torvane::Game
