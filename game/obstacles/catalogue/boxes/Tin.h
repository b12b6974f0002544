#pragma once
// A can that changes the form of the cat that eats it (a drilling, a strong, a floating or a
// tall cat; an `Empty` can is never eaten). Eaten, it fades out; with `isRepeat` it comes back
// `recoverTime` seconds later, once one of `players` is in its normal form again. It never tilts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/player/ICatTargets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

class Tin : public ObsBase, public ICatTin {
public:
    // --- Template settings ---
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;  // by TinType
    TinType _tinType = TinType::Drill;
    bool isDrag = false;
    std::vector<Engine::Ref<BasePlayer>> players;  // empty: anybody
    bool isRepeat = true;
    float recoverTime = 0;  // seconds

    // --- Runtime ---
    bool isConsume = false;
    float curRecoverTime = 0;
    std::function<void()> _onConsumeCallback;
    std::shared_ptr<TouchObsEvent> _touchEvent;

    static constexpr float kFadeSeconds = 0.38f;

    std::string GetObsTag() const override { return ObsConstant::Tin; }
    void OnObsAwake() override;
    void OnObsUpdate() override;

    void SetTinType(TinType type);
    TinType GetTinType() const override { return _tinType; }
    bool CanConsume(BasePlayer* player) override;
    bool onConsume() override;
    void SetConsumeCallback(std::function<void()> listener) { _onConsumeCallback = std::move(listener); }
    void FixState(bool show);
    bool CanShowTin() const;
    void FixSprite();
    void AddTouchObsEvent();

    static void Reflect(Engine::Reflector<Tin>& r) {
        r.Base<ObsBase>();
        r.Field("_renderer", &Tin::_renderer);
        r.Field("_sprites", &Tin::_sprites);
        r.Field("_tinType", &Tin::_tinType);
        r.Field("isDrag", &Tin::isDrag);
        r.Field("players", &Tin::players);
        r.Field("isRepeat", &Tin::isRepeat);
        r.Field("recoverTime", &Tin::recoverTime);
    }
};

}  // namespace Torvane::Game
