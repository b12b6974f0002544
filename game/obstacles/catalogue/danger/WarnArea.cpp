/*
 * Passes the engine's contact callbacks on to one listener. The four handlers differ only in the
 * direction and kind of contact they hand to Report, which applies _ignoreType to trigger contacts
 * alone.
 */
#include "game/obstacles/catalogue/danger/WarnArea.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"

namespace Torvane::Game {

Engine::BoxCollider2D* WarnArea::GetBox() {
    auto* box = GetNode()->GetComponent<Engine::BoxCollider2D>();
    if (!box) {
        box = GetNode()->AddComponent<Engine::BoxCollider2D>();
        box->SetTrigger(true);
    }
    return box;
}

void WarnArea::PlaceBox(Engine::Vec2 size, Engine::Vec2 worldCenter) {
    Engine::BoxCollider2D* box = GetBox();
    // A size given with negative sides still makes a valid box: (-2, 3) becomes (2, 3).
    box->SetSize({std::fabs(size.x), std::fabs(size.y)});
    // The offset is local to the node, so the world point is converted with the node's present
    // transform; if the node moves later, the box moves with it.
    box->SetOffset(GetNode()->InverseTransformPoint(worldCenter));
}

void WarnArea::SetSensing(bool on) {
    // Switches each collider on the node, not just the box, and adds none if there are none.
    for (Engine::Collider2D* c : GetNode()->GetComponents<Engine::Collider2D>()) c->SetEnabled(on);
}

bool WarnArea::IsSensing() const {
    auto* c = GetNode()->GetComponent<Engine::Collider2D>();
    return c && c->Enabled() && GetNode()->ActiveInHierarchy();
}

void WarnArea::Report(Engine::Collider2D* other, bool isEnter, bool fromTrigger) {
    if (!callback || !other) return;
    if (fromTrigger) {
        if (_ignoreType == -1 && other->IsTrigger()) return;
        if (_ignoreType == 1 && !other->IsTrigger()) return;
    }
    // The owner may replace the listener while it reacts.
    OnWarnAreaBumpListener cb = callback;
    cb(other->GetNode(), isEnter);
}

void WarnArea::OnCollisionEnter2D(const Engine::Collision2D& c) { Report(c.collider, true, false); }
void WarnArea::OnCollisionExit2D(const Engine::Collision2D& c) { Report(c.collider, false, false); }
void WarnArea::OnTriggerEnter2D(Engine::Collider2D& other) { Report(&other, true, true); }
void WarnArea::OnTriggerExit2D(Engine::Collider2D& other) { Report(&other, false, true); }

}  // namespace Torvane::Game
