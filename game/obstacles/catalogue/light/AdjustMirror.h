#pragma once
// A mirror head on a telescopic pole. The head's face (an AdjustMirrorCell) passes light on along
// the head's outgoing beam; with `Dynamic` a switch extends the pole (OPEN: the head at `endPos`)
// and retracts it (CLOSE: at `startPos`), a full stroke in `time` seconds and the matching share
// of a part stroke. Positions are offsets from the object in its own axes.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/light/Shine.h"
#include "game/obstacles/catalogue/light/ShineTypes.h"

namespace Torvane::Game {

class AdjustMirror : public ObsBindBase {
public:
    // --- Template settings ---
    Engine::Ref<Shine> _shine;
    ShineType _shineType = ShineType::Default;
    float lightY = 0;
    bool IsConductivity = true;
    float lightAngel = 0;  // degrees: the head's outgoing beam, local rotation
    Engine::Ref<Engine::Node> mirrorTf;
    Engine::Ref<Engine::Node> handleTf;
    Engine::Ref<Engine::SpriteRenderer> _handleSprite;  // its drawn height is the pole's length
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by AdjustMirrorColor
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_telescopic;
    AdjustMirrorColor _Color = AdjustMirrorColor::Red;
    bool Dynamic = false;
    Engine::Vec2 startPos{}, endPos{};
    Engine::Ease ease = Engine::Ease::Linear;
    float time = 0;

    // --- Runtime ---
    Engine::Vec3 recordHandleStartPos{}, recordHandleEndPos{};
    Engine::Vec3 recordMirrorStartPos{}, recordMirrorEndPos{};
    Engine::Tween handleAnimation;
    Engine::Tween mirrorAnimation;

    std::string GetObsTag() const override { return ObsConstant::AdjustMirror; }
    void OnObsAwake() override { InitState(); }
    void OnBindStateChange(BindState state) override;
    void OnObsStopState() override { StopAnimation(); }
    void OnObsRecoverState() override;
    void OnObsDestroy() override { StopAnimation(); }

    void InitState();
    void FixPosition();
    void FixState(BindState state, bool animate);
    void StopAnimation();

    static void Reflect(Engine::Reflector<AdjustMirror>& r) {
        r.Base<ObsBindBase>();
        r.Field("_shine", &AdjustMirror::_shine);
        r.Field("_shineType", &AdjustMirror::_shineType);
        r.Field("lightY", &AdjustMirror::lightY);
        r.Field("IsConductivity", &AdjustMirror::IsConductivity);
        r.Field("lightAngel", &AdjustMirror::lightAngel);
        r.Field("mirrorTf", &AdjustMirror::mirrorTf);
        r.Field("handleTf", &AdjustMirror::handleTf);
        r.Field("_handleSprite", &AdjustMirror::_handleSprite);
        r.Field("_renderer", &AdjustMirror::_renderer);
        r.Field("_sprites", &AdjustMirror::_sprites);
        r.Field("_audioSource", &AdjustMirror::_audioSource);
        r.Field("bc_telescopic", &AdjustMirror::bc_telescopic);
        r.Field("_Color", &AdjustMirror::_Color);
        r.Field("Dynamic", &AdjustMirror::Dynamic);
        r.Field("startPos", &AdjustMirror::startPos);
        r.Field("endPos", &AdjustMirror::endPos);
        r.Field("ease", &AdjustMirror::ease);
        r.Field("time", &AdjustMirror::time);
    }

private:
    void SetPoleLength(float length);
};

}  // namespace Torvane::Game
