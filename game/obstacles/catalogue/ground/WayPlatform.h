#pragma once
// A road piece the player drags with a finger. While the finger holds it, it is a ghost every
// body passes through; with `_isFixPosition` it has a target zone, drawn where the piece belongs,
// and a piece let go strictly inside the zone glides to its snap position in 0.3 s. The piece
// stays draggable afterwards; with `bc_snap` it is heard settling there.
//
// Units: world units. `rbOffSet` (zone centre), `_dstPos` (snap position) and the drag box's
// corners are offsets from the piece along its local axes, taken where the piece starts.
#include <memory>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"

namespace Torvane::Game {

class WayPlatform : public ObsBase {
public:
    // Reports the finger going down and coming up; the gesture moves the piece itself.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(WayPlatform* owner) : _owner(owner) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;
        Engine::Ref<WayPlatform> _owner;
    };

    // --- Template settings ---
    Engine::Ref<WarnArea> _warnArea;  // the target zone; left where it starts when the piece moves
    bool _isDrag = false;
    bool _isDragLimit = false;
    Engine::Vec2 _leftBottom{}, _rightTop{};
    bool _isFixPosition = false;
    Engine::Vec2 rbOffSet{}, rbSize{};
    Engine::Vec2 _dstPos{};
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_snap;  // optional: the piece settling into place at the end of its glide

    // --- Runtime ---
    Engine::Vec2 _recordLocalEnd{}, _recordLocalDst{};  // zone centre, snap position: parent's space
    std::shared_ptr<TouchEvent> _touchEvent;

    static constexpr float kSnapSeconds = 0.3f;

    std::string GetObsTag() const override { return ObsConstant::WayPlatform; }
    void OnObsAwake() override;
    void OnObsStopState() override { _snap.Pause(); }
    void OnObsRecoverState() override { _snap.Play(); }

    virtual void InitState();
    void AddTouchObsEvent();
    void OnPointerClickChange(bool isDown);
    // Whether a local position (the parent's space) lies strictly inside the target zone.
    bool IsInsideZone(Engine::Vec2 local) const;
    bool IsSnapping() const { return _snap.IsActive(); }

    static void Reflect(Engine::Reflector<WayPlatform>& r) {
        r.Base<ObsBase>();
        r.Field("_warnArea", &WayPlatform::_warnArea);
        r.Field("_isDrag", &WayPlatform::_isDrag);
        r.Field("_isDragLimit", &WayPlatform::_isDragLimit);
        r.Field("_leftBottom", &WayPlatform::_leftBottom);
        r.Field("_rightTop", &WayPlatform::_rightTop);
        r.Field("_isFixPosition", &WayPlatform::_isFixPosition);
        r.Field("rbOffSet", &WayPlatform::rbOffSet);
        r.Field("rbSize", &WayPlatform::rbSize);
        r.Field("_dstPos", &WayPlatform::_dstPos);
        r.Field("_audioSource", &WayPlatform::_audioSource);
        r.Field("bc_snap", &WayPlatform::bc_snap);
    }

protected:
    Engine::Collider2D* PieceCollider() const;

private:
    Engine::Vec2 InParent(Engine::Vec2 offset) const;
    Engine::Tween _snap;
};

}  // namespace Torvane::Game
