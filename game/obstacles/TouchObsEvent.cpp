/*
 * Turns pointer events from Entity2D into one configured gesture on a node. OnAwake must come
 * first, as it links the node and the receiver; after that each event method checks the gesture
 * type, updates the counters or the node's pose, and then calls the matching callback. Counters
 * and the reached scale last between events, so a gesture can build up over several of them.
 */
#include "game/obstacles/TouchObsEvent.h"

#include <algorithm>
#include <cmath>

#include "bridge/LogUtil.h"
#include "engine/core/Time.h"
#include "game/obstacles/TouchArea.h"
#include "game/play/IGameControl.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

using Engine::PointerEventData;
using Engine::Vec2;
using Engine::Vec3;
using Util::LogUtil;

void TouchObsEvent::OnAwake(Engine::Node* node) {
    // Yields nothing unless a shared_ptr already owns the handler, which the entity needs in order
    // to share ownership.
    std::shared_ptr<TouchObsEvent> self = weak_from_this().lock();
    if (!node || !self) {
        LogUtil::LogError("TouchObsEvent", "OnAwake", node ? "handler not shared" : "no node");
        return;
    }
    _transform.Reset(node);
    Entity2D* entity = node->AddComponent<Entity2D>();
    entity->SetIEntity2DEvent(self);
    _entity2D.Reset(entity);
    TouchArea::CoverDrawing(node);
    if (_touchType == TouchType::Zoom) {
        // The start scale is applied and reported as given; the limits first act in ApplyZoom.
        node->SetLocalScale({_initScale, _initScale, 1});
        _curScale = _initScale;
        OnZoomCallback(true, node->LocalScale());
    }
    if (Engine::Node* parent = node->Parent()) {
        // The corners are converted in place, so a second OnAwake on the same handler would
        // convert them twice. A node without a parent keeps them in world units, which are then
        // its local ones.
        _leftBottom = parent->InverseTransformPoint(_leftBottom);
        _rightTop = parent->InverseTransformPoint(_rightTop);
    }
}

Engine::Component::RoutineId TouchObsEvent::CallbackLongEvent(Engine::Component& owner, float seconds,
                                                              std::function<void()> callback) {
    return owner.WaitCallback(seconds, std::move(callback));
}

// Unscaled time keeps the measured length of a tap independent of the game's time scale.
int64_t TouchObsEvent::NowMillis() { return std::llround(Engine::Time::UnscaledTimeSinceStart() * 1000.0); }

bool TouchObsEvent::IsLevelPlaying() {
    IGameControl* gc = HomeUI::UIManager::GetIGameControl();
    return !gc || gc->IsPlaying();
}

void TouchObsEvent::OnPointerDown(const PointerEventData&, int pointerCount) {
    if (_touchType == TouchType::Long && pointerCount == 1)
        if (Entity2D* entity = _entity2D.Get()) {
            // The waiting routine holds only a weak link, so it does not keep the handler alive.
            std::weak_ptr<TouchObsEvent> weak = weak_from_this();
            CallbackLongEvent(*entity, _clickTime, [weak] {
                if (auto self = weak.lock()) self->OnLongClickCallback();
            });
        }
    if (_touchType == TouchType::Click) _curClickTime = NowMillis();
    if (pointerCount == 1) OnPointerDownCallback();
}

bool TouchObsEvent::IsDumpAccepted(Vec2 d) const {
    // The larger axis alone decides: (30, -50) can only be a Bottom flick, even when Right is
    // wanted. Equal movements count as vertical.
    if (std::abs(d.x) > std::abs(d.y))
        return std::abs(d.x) > _offset &&
               ((_direction == DumpDirection::Right && d.x > 0) || (_direction == DumpDirection::Left && d.x < 0));
    return std::abs(d.y) > _offset &&
           ((_direction == DumpDirection::Bottom && d.y < 0) || (_direction == DumpDirection::Top && d.y > 0));
}

void TouchObsEvent::OnPointerUp(const PointerEventData& eventData, int pointerCount) {
    // Swipe moves are counted within one touch; lifting a finger starts the count afresh.
    _recordSwipeCount = 0;
    if (_touchType == TouchType::Long)
        if (Entity2D* entity = _entity2D.Get()) entity->StopAllRoutines();
    if (_touchType == TouchType::Dump) {
        Vec2 d = eventData.position - eventData.pressPosition;
        LogUtil::LogInfo("OnPointerUp", TouchTypeName(_touchType), d.x, d.y);
        if (IsDumpAccepted(d)) OnDumpCallback();
    }
    if (_touchType == TouchType::Click) {
        // With the limit at 300, a press at 1000 released at 1250 counts, while one released at
        // 1300 clears the count. The pause between taps is not timed.
        if (NowMillis() - _curClickTime < static_cast<int64_t>(ClickTimeInterval)) {
            if (++_recordClickCount >= _clickCount) {
                _recordClickCount = 0;
                OnMoreClickCallback();
            }
        } else {
            _recordClickCount = 0;
        }
    }
    if (pointerCount == 0) OnPointerUpCallback();
}

void TouchObsEvent::OnDrag(const PointerEventData& eventData, Vec3 dst) {
    if (!IsLevelPlaying()) return;
    if (_touchType == TouchType::Swipe) {
        // Smaller moves are skipped without clearing the count.
        if (std::abs(eventData.delta.x) > _offset || std::abs(eventData.delta.y) > _offset) {
            if (++_recordSwipeCount > _swipeCount) {
                _recordSwipeCount = 0;
                OnSwipeCallback();
            }
        }
        return;
    }
    if (_touchType != TouchType::Drag) return;
    Engine::Node* node = _transform.Get();
    if (!node) return;
    // The corners were brought into the parent's space by OnAwake, so the finger's position must
    // be too before clamping.
    Vec2 p = node->Parent() ? node->Parent()->InverseTransformPoint(dst.xy()) : dst.xy();
    if (_isDragLimit) {
        // Sorting each pair lets the corners come in either order, also when the parent's rotation
        // or mirroring swaps them; std::clamp requires low not above high.
        p.x = std::clamp(p.x, std::min(_leftBottom.x, _rightTop.x), std::max(_leftBottom.x, _rightTop.x));
        p.y = std::clamp(p.y, std::min(_leftBottom.y, _rightTop.y), std::max(_leftBottom.y, _rightTop.y));
    }
    _target = p;
    node->SetLocalPosition({p.x, p.y, 0});
    OnDragCallback();
}

void TouchObsEvent::OnZoom(float dstScale) {
    if (!IsLevelPlaying() || _touchType != TouchType::Zoom) return;
    ApplyZoom(dstScale);
}

void TouchObsEvent::ApplyZoom(float f) {
    // The factor multiplies the scale kept in `_curScale`, so a single zero or NaN would spoil
    // every later step.
    if (!std::isfinite(f) || f <= 0) return;
    _curScale *= f;
    // At scale 2 with an upper limit of 2.5, a factor of 1.5 gives 3 and is held at 2.5. The
    // clamped value is stored, so pinching back takes effect at once.
    if (_isZoomLimit) _curScale = std::clamp(_curScale, std::min(_minScale, _maxScale), std::max(_minScale, _maxScale));
    Vec3 scale{_curScale, _curScale, 1};
    if (Engine::Node* node = _transform.Get()) node->SetLocalScale(scale);
    OnZoomCallback(false, scale);
}

void TouchObsEvent::OnRotate(Vec3 euler) {
    if (!IsLevelPlaying() || _touchType != TouchType::Rotate) return;
    Engine::Node* node = _transform.Get();
    if (!node) return;
    // Each twist step turns the node further, so the node follows the fingers round.
    Vec3 e = node->LocalEulerAngles() + euler;
    // `euler` is a step added to the present angles, while the callback gets the resulting total.
    node->SetLocalEulerAngles(e);
    OnRotateCallback(e);
}

}  // namespace Torvane::Game
