/*
 * Shifts the decoration against the steering input once per drawn frame. The keyboard input is
 * taken from the control panel at start; without it, the game control or the decoration, a frame
 * moves nothing.
 */
#include "game/levels/BrainLv60.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/play/GameControl.h"
#include "game/player/KeyboardInput.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

void BrainLv60::OnBaseStart() {
    BaseRescue::OnBaseStart();
    if (HomeUI::IControlUi* panel = HomeUI::UIManager::GetIControlUi()) _keyboardInput.Reset(panel->GetKeyboardInput());
}

// Only the sign of `x` matters. With a half-width of 3, a decoration at 2.99 and `x` of -1, the
// step gives 3.005, past the edge, so it returns at -3.
float BrainLv60::NextX(float adornX, float x, float halfWidth) {
    if (x == 0) return adornX;
    float next = adornX + (x > 0 ? -kStep : kStep);
    // Zero means no camera: without this return the tests below would pin the decoration to 0.
    if (halfWidth <= 0) return next;
    if (next < -halfWidth)
        next = halfWidth;
    else if (next > halfWidth)
        next = -halfWidth;
    return next;
}

float BrainLv60::VisibleHalfWidth() const {
    GameControl* gc = GetGameControl();
    const Engine::Camera* cam = gc ? gc->GameCamera.Get() : nullptr;
    return cam ? cam->HalfWidth() : 0;
}

void BrainLv60::OnBaseUpdate() {
    BaseRescue::OnBaseUpdate();
    // The decoration travels only while the cat can: not behind the pause menu or a dialog.
    if (!IsPlaying()) return;
    KeyboardInput* input = _keyboardInput.Get();
    GameControl* gc = GetGameControl();
    Engine::Node* adorn = gc ? gc->GetAdornTf() : nullptr;
    if (!input || !adorn) return;
    const float x = input->GenerateInput().x;
    if (x == 0) return;
    Engine::Vec3 p = adorn->LocalPosition();
    p.x = NextX(p.x, x, VisibleHalfWidth());
    adorn->SetLocalPosition(p);
}

}  // namespace Torvane::Game
