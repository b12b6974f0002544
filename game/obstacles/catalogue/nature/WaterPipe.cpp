/*
 * Moves water between a pipe and its partner. Waking lays out the sprite and ends, then hooks a
 * press handler onto one end of a connected pipe. Finger down and up reach OnClickPipeChange, a
 * long press OnLongClickPipe. FixOutWaterState sets flag, water node and sound together, for this
 * pipe and the partner alike.
 */
#include "game/obstacles/catalogue/nature/WaterPipe.h"

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/obstacles/AnimationUtil.h"

namespace Torvane::Game {

void WaterPipe::TouchEvent::OnPointerDownCallback() {
    TouchObsEvent::OnPointerDownCallback();
    if (WaterPipe* pipe = _waterPipe.Get()) pipe->OnClickPipeChange(true);
}

void WaterPipe::TouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (WaterPipe* pipe = _waterPipe.Get()) pipe->OnClickPipeChange(false);
}

void WaterPipe::TouchEvent::OnLongClickCallback() {
    TouchObsEvent::OnLongClickCallback();
    if (WaterPipe* pipe = _waterPipe.Get()) pipe->OnLongClickPipe();
}

void WaterPipe::OnObsAwake() {
    InitState();
    if (_isConnect) AddTouchObsEvent();
    _sequence = Util::AnimationUtil::PlayFrameAnimation(_waterTf.Get(), kFrameSeconds);
    FixOutWaterState(_isOutWater);
}

void WaterPipe::InitState() {
    const auto index = static_cast<size_t>(_waterPipeType);
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) {
        if (index < _sprites.size()) sprite->SetSprite(_sprites[index]);
        const Engine::Vec2 size = sprite->Size();
        // Comes after SetSprite so that the height is that of the sprite shown; only the width is
        // replaced.
        sprite->SetSize({_pipeLength, size.y});
    }
    // Ends are placed from the pipe's centre: a length of 2.6 puts them at -1.1 and 1.1.
    const float end = _pipeLength * 0.5f - kEndInset;
    if (Engine::Node* left = _leftTf.Get()) left->SetLocalPosition({-end, 0, left->LocalPosition().z});
    if (Engine::Node* right = _rightTf.Get()) right->SetLocalPosition({end, 0, right->LocalPosition().z});
}

void WaterPipe::AddTouchObsEvent() {
    // One handler per pipe: a repeated call changes nothing.
    if (_touchEvent) return;
    Engine::Node* end = (_clickPosition == ClickPosition::Left ? _leftTf : _rightTf).Get();
    if (!end) {
        Util::LogUtil::LogError("WaterPipe", "no end to press on the pipe " + GetNode()->Name());
        return;
    }
    if (!_connectWaterPipe) Util::LogUtil::LogError("WaterPipe", "the pipe " + GetNode()->Name() + " leads nowhere");
    _touchEvent = std::make_shared<TouchEvent>(this);
    _touchEvent->_touchType = TouchType::Long;
    _touchEvent->OnAwake(end);
}

void WaterPipe::FixOutWaterState(bool out) {
    _isOutWater = out;
    if (Engine::Node* water = _waterTf.Get()) water->SetActive(out);
    if (Engine::AudioSource* source = _audioSource.Get()) {
        // Sound starts only while the level runs. Water turned on before that leaves the source
        // untouched; turning it off stops the source in either case.
        if (out && isGameStart)
            PlayClip(source, bc_water, true);
        else if (!out)
            Manager::AudioManager::StopSound(source);
    }
}

// The two pipes get opposite states. Without a partner, this pipe still runs dry while held.
void WaterPipe::OnClickPipeChange(bool isDown) {
    if (WaterPipe* other = _connectWaterPipe.Get()) other->FixOutWaterState(isDown);
    FixOutWaterState(!isDown);
}

// The listener called is the partner's, not this pipe's; with no partner or no listener nothing
// happens.
void WaterPipe::OnLongClickPipe() {
    WaterPipe* other = _connectWaterPipe.Get();
    if (other && other->_waterPipeOutThing) other->_waterPipeOutThing();
}

void WaterPipe::OnObsStopState() { _sequence.Pause(); }

void WaterPipe::OnObsRecoverState() { _sequence.Play(); }

}  // namespace Torvane::Game
