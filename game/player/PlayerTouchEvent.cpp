/*
 * Passes gestures on to the owning character: each handler runs the base class's handling first,
 * then stops if the owner reference is empty.
 */
#include "game/player/PlayerTouchEvent.h"

#include "game/player/BasePlayer.h"

namespace Torvane::Game {

PlayerTouchEvent::PlayerTouchEvent(BasePlayer* basePlayer) : _basePlayer(basePlayer) {}

void PlayerTouchEvent::OnLongClickCallback() {
    TouchObsEvent::OnLongClickCallback();
    BasePlayer* owner = _basePlayer.Get();
    if (!owner || !owner->_isCopy) return;
    // Cleared before CopyPlayer runs, so a second long press stops at the check above.
    owner->_isCopy = false;
    owner->RemoveTouch();  // no further gestures on this character
    owner->CopyPlayer();
}

void PlayerTouchEvent::OnZoomCallback(bool isInit, Engine::Vec3 dstScale) {
    TouchObsEvent::OnZoomCallback(isInit, dstScale);
    if (BasePlayer* owner = _basePlayer.Get()) owner->ZoomScaleChange(dstScale.x);
}

void PlayerTouchEvent::OnDumpCallback() {
    TouchObsEvent::OnDumpCallback();
    if (BasePlayer* owner = _basePlayer.Get()) owner->DumpOut(_direction);
}

}  // namespace Torvane::Game
