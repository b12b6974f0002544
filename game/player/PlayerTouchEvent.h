#pragma once
// The gestures a character answers on itself, on its "Touch" child: a long press duplicates it
// (once), a pinch scales it, a flick throws it off the screen. The owner picks one gesture type.
#include "engine/core/Object.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

class BasePlayer;

class PlayerTouchEvent : public TouchObsEvent {
public:
    explicit PlayerTouchEvent(BasePlayer* basePlayer);

    Engine::Ref<BasePlayer> _basePlayer;

    void OnLongClickCallback() override;
    void OnZoomCallback(bool isInit, Engine::Vec3 dstScale) override;
    void OnDumpCallback() override;
};

}  // namespace Torvane::Game
