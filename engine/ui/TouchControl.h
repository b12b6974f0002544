#pragma once
// Base of the on-screen controls a touch game is played with (the stick, push buttons): whether
// the control is shown and takes the pointer, the finger that owns it, and the optional key
// simulation that lets a keyboard drive it. Each frame the base calls UpdateControlState, where a
// control turns its fingers (and simulated keys) into its events.
//
// `visible` is the control's own setting; SetVisible(show) draws its pictures only while both are
// true, so a control can be hidden for a moment (a floating stick between touches) without
// forgetting whether it is meant to be seen. `activated` decides whether it takes the pointer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class Graphic;

class TouchControl : public Component {
public:
    // --- Settings ---
    bool visible = true;
    bool activated = true;
    bool enableKeySimulation = false;
    // On the desktop, a control with key simulation may take `visibleOnStandalone` instead of
    // `visible` (a stick shown only on phones while the keyboard drives it on a computer).
    bool allowSimulationStandalone = false;
    bool visibleOnStandalone = true;

    static void Reflect(Reflector<TouchControl>& r) {
        r.Field("visible", &TouchControl::visible);
        r.Field("activated", &TouchControl::activated);
        r.Field("enableKeySimulation", &TouchControl::enableKeySimulation);
        r.Field("allowSimulationStandalone", &TouchControl::allowSimulationStandalone);
        r.Field("visibleOnStandalone", &TouchControl::visibleOnStandalone);
    }

    // --- State ---
    int pointId = -1;  // the owning pointer, -1 when none
    bool isOnDrag = false;

    void Update() override { UpdateControlState(); }
    virtual void UpdateControlState() {}

    // Draws the control's pictures only while `show` and `visible` both hold; the control takes
    // the pointer while `activated`.
    virtual void SetVisible(bool show);
    bool IsShown() const { return shown_; }
    // Applies `activated` (a control that stops taking the pointer lets go of its finger).
    virtual void SetActivated();
    void SetActivated(bool on) {
        activated = on;
        SetActivated();
    }

protected:
    // The pictures SetVisible switches: every graphic of the control's subtree.
    virtual void CollectGraphics(std::vector<Graphic*>& out) const;
    bool shown_ = true;

private:
    void ApplyRaycast();
};

}  // namespace Torvane::Engine
