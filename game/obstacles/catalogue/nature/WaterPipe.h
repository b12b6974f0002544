#pragma once
// A water pipe. Its sprite is the blue or the red pipe drawn `_pipeLength` wide, with its two ends
// 0.2 in from the edges; its water (a flip-book, a frame every 0.3 s) pours while `_isOutWater`.
// A connected pipe (`_isConnect`) has a pressable end: while a finger holds it the water goes to
// `_connectWaterPipe` instead, and held for the long-press time (0.8 s) it is forced out there,
// which that pipe's listener hears. Lifting the finger brings the water back here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"

namespace Torvane::Game {

enum class WaterPipeType : int32_t { Blue = 0, Red = 1 };
enum class ClickPosition : int32_t { Left = 0, Right = 1 };

using OnWaterPipeOutThing = std::function<void()>;

class WaterPipe : public ObsBase {
public:
    static constexpr float kFrameSeconds = 0.3f;
    static constexpr float kEndInset = 0.2f;  // world units from each edge of the drawn pipe

    // The long press on the pressable end: finger down, finger up and the long press.
    class TouchEvent : public TouchObsEvent {
    public:
        explicit TouchEvent(WaterPipe* pipe) : _waterPipe(pipe) {}
        void OnPointerDownCallback() override;
        void OnPointerUpCallback() override;
        void OnLongClickCallback() override;

    private:
        Engine::Ref<WaterPipe> _waterPipe;
    };

    // --- Template settings ---
    Engine::Ref<Engine::Node> _waterTf;
    Engine::Ref<Engine::Node> _leftTf, _rightTf;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // [0] blue, [1] red
    WaterPipeType _waterPipeType = WaterPipeType::Blue;
    float _pipeLength = 2.6f;
    bool _isOutWater = false;
    bool _isConnect = false;
    Engine::Ref<WaterPipe> _connectWaterPipe;
    ClickPosition _clickPosition = ClickPosition::Left;
    Engine::Ref<Engine::AudioSource> _audioSource;  // optional: plays bc_water while it pours
    std::string bc_water;

    // --- Runtime ---
    OnWaterPipeOutThing _waterPipeOutThing;
    Engine::Sequence _sequence;

    std::string GetObsTag() const override { return ObsConstant::WaterPipe; }
    void OnObsAwake() override;
    void OnObsDestroy() override { _sequence.Kill(); }
    void OnObsStopState() override;
    void OnObsRecoverState() override;

    void InitState();
    void AddTouchObsEvent();
    void SetOnWaterPipeOutThing(OnWaterPipeOutThing listener) { _waterPipeOutThing = std::move(listener); }
    void FixOutWaterState(bool out);
    void OnClickPipeChange(bool isDown);
    void OnLongClickPipe();
    bool IsOutWater() const { return _isOutWater; }

    static void Reflect(Engine::Reflector<WaterPipe>& r) {
        r.Base<ObsBase>();
        r.Field("_waterTf", &WaterPipe::_waterTf);
        r.Field("_leftTf", &WaterPipe::_leftTf);
        r.Field("_rightTf", &WaterPipe::_rightTf);
        r.Field("_renderer", &WaterPipe::_renderer);
        r.Field("_sprites", &WaterPipe::_sprites);
        r.Field("_waterPipeType", &WaterPipe::_waterPipeType);
        r.Field("_pipeLength", &WaterPipe::_pipeLength);
        r.Field("_isOutWater", &WaterPipe::_isOutWater);
        r.Field("_isConnect", &WaterPipe::_isConnect);
        r.Field("_connectWaterPipe", &WaterPipe::_connectWaterPipe);
        r.Field("_clickPosition", &WaterPipe::_clickPosition);
        r.Field("_audioSource", &WaterPipe::_audioSource);
        r.Field("bc_water", &WaterPipe::bc_water);
    }

private:
    std::shared_ptr<TouchEvent> _touchEvent;
};

}  // namespace Torvane::Game
