#pragma once
// An electric fan that starts when its plug is pushed into the socket. The plug (`_lineTf`, at
// the end of the cord) is dragged by finger; let go with its local position strictly inside the
// socket's box (-2 < x < -1.36, -0.3 < y < 0.2) it snaps home in 0.3 s, is no longer draggable,
// and the fan starts: the turning blades and the wind show in place of the still blades, and the
// listener is told. Let go anywhere else it stays where it lies and can be dragged again.
//
// The cord, when the template gives one, is redrawn from its anchor to the plug as the plug
// moves. Blades, wind and the snap stop with the level and go on where they were.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

using OnFanStateChange = std::function<void(bool open)>;

class FanObs : public ObsBase {
public:
    static constexpr float kFrameSeconds = 0.3f;
    static constexpr float kSnapSeconds = 0.3f;
    // The socket's box and the plug's place in it, fan-local.
    static constexpr Engine::Vec2 kSocketMin{-2.0f, -0.3f};
    static constexpr Engine::Vec2 kSocketMax{-1.36f, 0.2f};
    static constexpr Engine::Vec2 kPluggedAt{-1.61f, -0.121f};

    // The drag on the plug; the lift of the finger is the moment to check the socket.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(FanObs* fan) : _fanObs(fan) {}
        void OnPointerUpCallback() override;

    private:
        Engine::Ref<FanObs> _fanObs;
    };

    // --- Template settings ---
    Engine::Ref<Engine::Node> _fanBladeStaticTf;    // the still blades
    Engine::Ref<Engine::Node> _fanBladeTf;          // turning-blade frames
    Engine::Ref<Engine::Node> _windTf;              // wind frames
    Engine::Ref<Engine::Node> _lineTf;              // the plug
    Engine::Ref<Engine::SpriteRenderer> _cord;      // optional: the cord, drawn from its node to the plug
    Engine::Ref<Engine::AudioSource> _audioSource;  // optional: plays bc_fan while the fan runs
    std::string bc_fan;
    std::string bc_plug;  // optional: the click of the plug going home

    // --- Runtime ---
    bool _isLineDone = false;
    OnFanStateChange _onFanStateChange;

    std::string GetObsTag() const override { return ObsConstant::Fan; }
    void OnObsAwake() override;
    void OnObsUpdate() override;
    void OnObsDestroy() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;

    void SetOnFanStateChange(OnFanStateChange listener) { _onFanStateChange = std::move(listener); }
    void FixFanState(bool open);
    // The finger left the plug.
    void OnDragCallback();
    bool IsOpen() const { return _open; }
    // Whether a plug let go at fan-local `local` goes into the socket.
    static bool InSocket(Engine::Vec2 local);

    static void Reflect(Engine::Reflector<FanObs>& r) {
        r.Base<ObsBase>();
        r.Field("_fanBladeStaticTf", &FanObs::_fanBladeStaticTf);
        r.Field("_fanBladeTf", &FanObs::_fanBladeTf);
        r.Field("_windTf", &FanObs::_windTf);
        r.Field("_lineTf", &FanObs::_lineTf);
        r.Field("_cord", &FanObs::_cord);
        r.Field("_audioSource", &FanObs::_audioSource);
        r.Field("bc_fan", &FanObs::bc_fan);
        r.Field("bc_plug", &FanObs::bc_plug);
    }

private:
    void DrawCord();

    std::shared_ptr<TouchEvent> _touchEvent;
    Engine::Sequence _bladeSequence, _windSequence;
    Engine::Tween _snap;
    bool _open = false;
    Engine::Vec3 _cordDrawnFor{1e9f, 1e9f, 0};
};

}  // namespace Torvane::Game
