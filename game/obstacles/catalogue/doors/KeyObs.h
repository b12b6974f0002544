#pragma once
// A key. A cat touching it while it may be taken takes it (TakeKey then HideKey): that opens its
// door and drops its spike row. A ZoomSplit key starts locked in a crate; a pinch past 0.85 of
// `_maxScale`, or a tap (which counts as scale 2), splits the crate and lets the key fall.
//
// The key's gesture is a tap gesture that answers pinches too: the pinch scales the key within
// `_minScale`..`_maxScale`, so a crate whose `_maxScale` a tap cannot beat (above 2 / 0.85) is
// opened by pinching the key out.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Engine {
class Node;
class Rigidbody2D;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class KeyDoor;
class SpikesGroup;

enum class KeyPlayType : int32_t { None = 0, ZoomSplit = 1 };

class KeyObs : public ObsBase {
public:
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(KeyObs* key) : _keyObs(key) {}
        // Pinches scale the key although its gesture type is the tap.
        void OnZoom(float dstScale) override;
        void OnZoomCallback(bool isInit, Engine::Vec3 dstScale) override;
        void OnMoreClickCallback() override;
        Engine::Ref<KeyObs> _keyObs;
    };

    // --- Template settings ---
    KeyPlayType _keyPlayType = KeyPlayType::None;
    Engine::Ref<KeyDoor> _keyDoor;
    Engine::Ref<SpikesGroup> _spikesGroup;
    Engine::Ref<Engine::Node> _splitWoonden;  // the crate's node (a component with ISplitWoonden)
    float _maxScale = 1, _minScale = 1;
    bool _canTakeKey = true;

    // --- Runtime ---
    bool _isDone = false;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
    std::shared_ptr<TouchEvent> _touchEvent;

    static constexpr float kSplitShare = 0.85f;
    static constexpr float kTapScale = 2;

    std::string GetObsTag() const override { return ObsConstant::KeyObs; }
    void OnObsAwake() override;

    void TakeKey();
    void HideKey();
    void SetCanTakeState(bool can) { _canTakeKey = can; }
    bool IsCanTake() const { return _canTakeKey; }
    void OnZoomChange(float scale);
    void FixColliderSize();

    static void Reflect(Engine::Reflector<KeyObs>& r) {
        r.Base<ObsBase>();
        r.Field("_keyPlayType", &KeyObs::_keyPlayType);
        r.Field("_keyDoor", &KeyObs::_keyDoor);
        r.Field("_spikesGroup", &KeyObs::_spikesGroup);
        r.Field("_splitWoonden", &KeyObs::_splitWoonden);
        r.Field("_maxScale", &KeyObs::_maxScale);
        r.Field("_minScale", &KeyObs::_minScale);
        r.Field("_canTakeKey", &KeyObs::_canTakeKey);
    }

private:
    void AddTouchObsEvent();
};

}  // namespace Torvane::Game
