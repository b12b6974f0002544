#pragma once
// A switch worked by ordinary light: lit, it sets its targets to CLOSE, dark to OPEN (the other
// way round without `IsFlip`). Stunning and killing light never switch it. It switches once per
// change of light, however many frames the light lasts. Its lamp face (optional) shows whether it
// is lit: [0] dark, [1] lit.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsSwitchBase.h"

namespace Torvane::Game {

class PhotosensitiveSwitch : public ObsSwitchBase {
public:
    // --- Template settings ---
    bool IsFlip = true;
    bool IsOpen = false;  // lit at the start
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_lit, bc_dark;  // clip keys heard as the light comes and goes

    std::string GetObsTag() const override { return ObsConstant::PhotosensitiveSwitch; }
    void OnObsAwake() override { SwitchState(IsOpen); }
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;
    // Light never comes by contact: nothing to do when a character walks in.
    void OnMutualStart(ObsBase* /*target*/, MutualType /*mutualType*/) override {}

    void SwitchState(bool open);

    static void Reflect(Engine::Reflector<PhotosensitiveSwitch>& r) {
        r.Base<ObsSwitchBase>();
        r.Field("IsFlip", &PhotosensitiveSwitch::IsFlip);
        r.Field("IsOpen", &PhotosensitiveSwitch::IsOpen);
        r.Field("_renderer", &PhotosensitiveSwitch::_renderer);
        r.Field("_sprites", &PhotosensitiveSwitch::_sprites);
        r.Field("_audioSource", &PhotosensitiveSwitch::_audioSource);
        r.Field("bc_lit", &PhotosensitiveSwitch::bc_lit);
        r.Field("bc_dark", &PhotosensitiveSwitch::bc_dark);
    }
};

}  // namespace Torvane::Game
