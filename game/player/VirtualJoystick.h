#pragma once
// The on-screen stick of the control panel. The player drags its thumb; each frame the thumb's
// offset, divided by the travel radius, goes through the two axes (dead zone, inversion, speed)
// and comes out as the stick's events. The panel steers the cat with the horizontal speed value.
//
// Two appearance modes: a Static stick sits in its place and is always shown; a Dynamic stick is
// hidden until a finger lands in its appearance area (on nothing, or on the area's own marker),
// then appears centred under that finger, follows it, and hides again when no finger is down.
// One finger owns the stick from its press to its release; other fingers are ignored.
//
// Units: thumb offsets and the radius are canvas units (reference pixels of the 1920 x 1080
// design); finger positions are screen pixels, bottom-left origin, divided by the canvas scale.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchAxis.h"
#include "engine/ui/TouchControl.h"
#include "engine/ui/UiEvent.h"

namespace Torvane::Engine {
class RectTransform;
}

namespace Torvane::Game {

class VirtualJoystick : public Engine::TouchControl,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IInitializePotentialDragHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IPointerUpHandler {
public:
    enum class JoystickType { Dynamic = 0, Static = 1 };
    enum class JoystickArea {
        UserDefined = 0,
        FullScreen = 1,
        Left = 2,
        Right = 3,
        Top = 4,
        Bottom = 5,
        TopLeft = 6,
        TopRight = 7,
        BottomLeft = 8,
        BottomRight = 9
    };
    enum class RadiusBase { Width = 0, Height = 1, UserDefined = 2 };

    // --- Settings ---
    JoystickType joystickType = JoystickType::Static;
    RadiusBase radiusBase = RadiusBase::Width;
    float radiusBaseValue = 0;  // canvas units, with RadiusBase::UserDefined
    Engine::TouchAxis axisX = MakeAxis("Horizontal");
    Engine::TouchAxis axisY = MakeAxis("Vertical");
    Engine::Ref<Engine::Node> thumb;
    JoystickArea joystickArea = JoystickArea::FullScreen;
    Engine::Ref<Engine::Node> userArea;  // a rect node: the area, and its marker for the pointer test
    bool isNoReturnThumb = false;        // the thumb stays where it was released
    bool isNoOffsetThumb = false;        // the thumb jumps under the finger at the press

    static void Reflect(Engine::Reflector<VirtualJoystick>& r);

    // --- State ---
    Engine::Vec2 thumbPosition;  // offset from the stick's centre, canvas units
    Engine::Vec2 tmpAxis, OldTmpAxis;
    bool isDynamicActif = false;
    bool isOnTouch = false;
    Engine::Vec2 noReturnPosition;  // screen pixels
    Engine::Vec2 noReturnOffset;    // canvas units

    // --- Events ---
    Engine::UiEvent<> onMoveStart;
    Engine::UiEvent<Engine::Vec2> onMove;       // the two axis values
    Engine::UiEvent<Engine::Vec2> onMoveSpeed;  // the two axis speed values
    Engine::UiEvent<> onMoveEnd;
    Engine::UiEvent<> onTouchStart;
    Engine::UiEvent<> onTouchUp;
    // An axis crossed its threshold this frame.
    Engine::UiEvent<> OnDownUp, OnDownDown, OnDownLeft, OnDownRight;
    // An axis stays beyond its threshold.
    Engine::UiEvent<> OnPressUp, OnPressDown, OnPressLeft, OnPressRight;

    bool IsNoReturnThumb() const { return isNoReturnThumb; }
    void SetNoReturnThumb(bool v) { isNoReturnThumb = v; }
    bool IsNoOffsetThumb() const { return isNoOffsetThumb; }
    void SetNoOffsetThumb(bool v) { isNoOffsetThumb = v; }

    // Canvas units.
    float GetRadius() const;
    static int GetTouchCount();

    // Lets go of the finger: with `real`, the release events fire (a finger lifted); without, the
    // stick just goes back to rest (the panel hid it, the control was switched off).
    void OnUp(bool real = true);

    // --- Hooks ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void UpdateControlState() override;
    void SetVisible(bool show) override;
    void SetActivated() override;
    using Engine::TouchControl::SetActivated;

    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

protected:
    void CollectGraphics(std::vector<Engine::Graphic*>& out) const override;

private:
    static Engine::TouchAxis MakeAxis(const char* name) {
        Engine::TouchAxis a;
        a.name = name;
        return a;
    }
    Engine::RectTransform* Rect() const;
    float CanvasScale() const;
    Engine::Vec2 ScreenCentre() const;
    void TouchDown(int pointerId, Engine::Vec2 position);
    void DragTo(Engine::Vec2 position);
    void PlaceThumb();
    void StickUpdate();
    void DirectionEvents(Engine::TouchAxis& axis, float old, bool horizontal);
    void UpdateDynamic();
    bool InArea(Engine::Vec2 screen) const;
    void ShowDynamicAt(Engine::Vec2 screen);

    Engine::Vec2 pressPosition_;  // screen pixels
    bool tracksFinger_ = false;   // a Dynamic stick follows its finger itself (no press reached it)
};

}  // namespace Torvane::Game
