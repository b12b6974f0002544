#pragma once
// The base of every level object. The engine's callbacks become overridable Obs* hooks (Awake ->
// OnObsAwake, Start -> OnObsStart, Update -> OnObsUpdate then the shake behaviour, OnDestroy ->
// OnObsDestroy), and the level root pauses and resumes every object together through PauseGame /
// ResumeGame. A paused object's per-frame hook still runs: each object checks isGameStart where
// it matters.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/obstacles/ObsTypes.h"
#include "game/obstacles/ShakeEvent.h"

namespace Torvane::Engine {
class AudioSource;
struct RaycastHit2D;
}  // namespace Torvane::Engine

namespace Torvane::Game {

class BaseRescue;
class IShine;
class ISmallSpeaker;

class ObsBase : public Engine::Component {
public:
    // --- Template settings ---
    bool _isShake = false;
    ShakeEvent _shakeEvent;

    // --- Runtime ---
    bool isGameStart = true;  // false while the level root has paused the object
    OnCollider2DState _onCollider2DState;

    // --- Hooks ---
    virtual std::string GetObsTag() const { return "Default"; }
    virtual void OnObsAwake() {}
    virtual void OnObsStart() {}
    virtual void OnObsDestroy() {}
    virtual void OnObsUpdate() {}
    virtual void OnObsStopState() {}
    virtual void OnObsRecoverState() {}
    // A light beam starts (focus) or stops shining on this object; `hit` is where it strikes,
    // when known.
    virtual void OnShineFocusChange(IShine* /*shine*/, const Engine::RaycastHit2D* /*hit*/, bool /*focus*/) {}
    // A loudspeaker bound to this object was switched.
    virtual void OnSmallSpeakerChange(ISmallSpeaker* /*smallSpeaker*/, bool /*open*/) {}

    // The level root held by the game controller, or null outside a level.
    static BaseRescue* GetRescueGame();
    bool isPlaying() const { return isGameStart; }
    void PauseGame() {
        isGameStart = false;
        _shakeEvent.Pause();
        OnObsStopState();
    }
    void ResumeGame() {
        isGameStart = true;
        _shakeEvent.Resume();
        OnObsRecoverState();
    }
    void OnShineChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) { OnShineFocusChange(shine, hit, focus); }
    void FixSmallSpeakerState(ISmallSpeaker* smallSpeaker, bool open) { OnSmallSpeakerChange(smallSpeaker, open); }
    void SetOnCollider2DState(OnCollider2DState listener) { _onCollider2DState = std::move(listener); }

    // The level object on a collider's own node, or null.
    static ObsBase* ObsOn(const Engine::Component* collider);
    // Plays the clip of `clipKey` on `source` under the saved sound switch; an empty key, a
    // missing source or an unknown clip plays nothing.
    static void PlayClip(Engine::AudioSource* source, const std::string& clipKey, bool loop = false);

    // --- Engine callbacks ---
    void Awake() override;
    void Start() override { OnObsStart(); }
    void Update() override;
    void OnDestroy() override { OnObsDestroy(); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<ObsBase>& r) {
        r.Field("_isShake", &ObsBase::_isShake);
        r.Field("_shakeEvent", &ObsBase::_shakeEvent);
    }

private:
    void NotifyContact(const Engine::Component* other, bool isEnter);
};

}  // namespace Torvane::Game
