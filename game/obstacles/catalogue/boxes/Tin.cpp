/*
 * Runs the can's cycle of being eaten and coming back. onConsume marks it eaten and fades the
 * sprite out, then OnObsUpdate counts play time until the can may fade in again, with isConsume
 * and curRecoverTime carrying the state between them. CanConsume does not look at isConsume; a
 * second eating is turned down by onConsume returning false.
 */
#include "game/obstacles/catalogue/boxes/Tin.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

void Tin::OnObsAwake() {
    FixSprite();
    if (isDrag) AddTouchObsEvent();
}

void Tin::AddTouchObsEvent() {
    if (_touchEvent) return;
    _touchEvent = std::make_shared<TouchObsEvent>();
    _touchEvent->_touchType = TouchType::Drag;
    _touchEvent->OnAwake(GetNode());
}

void Tin::SetTinType(TinType type) {
    if (type == _tinType) return;
    _tinType = type;
    FixSprite();
}

void Tin::FixSprite() {
    const auto index = static_cast<size_t>(_tinType);
    Engine::SpriteRenderer* sprite = _renderer.Get();
    // A type with no entry in _sprites leaves the current sprite showing.
    if (sprite && index < _sprites.size()) sprite->SetSprite(_sprites[index]);
}

bool Tin::CanConsume(BasePlayer* player) {
    if (_tinType == TinType::Empty) return false;
    return players.empty() ||
           std::any_of(players.begin(), players.end(), [player](const Engine::Ref<BasePlayer>& p) { return p == player; });
}

bool Tin::onConsume() {
    if (isConsume) return false;
    isConsume = true;
    curRecoverTime = 0;
    FixState(false);
    if (_onConsumeCallback) _onConsumeCallback();
    return true;
}

void Tin::FixState(bool show) {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) {
        // Ends the earlier fade first: with recoverTime under 0.38 s the fade-in starts while the
        // fade-out still runs, and both would drive the same alpha.
        Engine::Tween::Kill(sprite);
        Engine::TweenAlpha(sprite, show ? 1.0f : 0.0f, kFadeSeconds);
    }
}

bool Tin::CanShowTin() const {
    return std::any_of(players.begin(), players.end(),
                       [](const Engine::Ref<BasePlayer>& p) { return p && p->GetPlayerMode() == PlayerMode::Default; });
}

void Tin::OnObsUpdate() {
    // The wait for the can's return is play time: a pause does not count.
    if (isRepeat && isConsume && isGameStart) {
        curRecoverTime += static_cast<float>(Engine::Time::DeltaTime());
        // The timer runs on past recoverTime while each listed player is in another mode, so the
        // can returns on the first counted frame that finds one in Default.
        if (curRecoverTime >= recoverTime && CanShowTin()) {
            isConsume = false;
            curRecoverTime = 0;
            FixState(true);
        }
    }
    Engine::Vec3 e = GetNode()->LocalEulerAngles();
    if (e.z != 0) GetNode()->SetLocalEulerAngles({e.x, e.y, 0});
}

}  // namespace Torvane::Game
