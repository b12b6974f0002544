#pragma once
// A sensing box that tells its owner which bodies enter and leave it. `_ignoreType` chooses the
// colliders that count for trigger reports: -1 solid ones only, 1 trigger ones only, anything
// else all; solid contacts with the area always count.
#include <functional>

#include "engine/core/Math.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"

namespace Torvane::Engine {
class BoxCollider2D;
class Node;
}  // namespace Torvane::Engine

namespace Torvane::Game {

// `other` is the node of the collider that entered (true) or left (false).
using OnWarnAreaBumpListener = std::function<void(Engine::Node* other, bool isEnter)>;

class WarnArea : public ObsBase {
public:
    OnWarnAreaBumpListener callback;
    int _ignoreType = 0;  // template

    std::string GetObsTag() const override { return ObsConstant::WarnArea; }
    void SetIgnoreType(int type) { _ignoreType = type; }
    void SetOnWarnAreaBump(OnWarnAreaBumpListener listener) { callback = std::move(listener); }

    // The area's box, added as a trigger when the template gave none.
    Engine::BoxCollider2D* GetBox();
    // Sizes the box (|size|, in the area's units) and centres it on a world point.
    void PlaceBox(Engine::Vec2 size, Engine::Vec2 worldCenter);
    // Switches sensing on or off. Off ends the contacts at once (the owner hears everyone
    // leave); on again reports whoever stands inside as entering.
    void SetSensing(bool on);
    bool IsSensing() const;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<WarnArea>& r) {
        r.Base<ObsBase>();
        r.Field("_ignoreType", &WarnArea::_ignoreType);
    }

private:
    void Report(Engine::Collider2D* other, bool isEnter, bool fromTrigger);
};

}  // namespace Torvane::Game
