/*
 * Routes engine callbacks to the hooks that level objects override. Awake also brings an object
 * created during a pause into that pause, and Update adds the shake after the object's own step.
 * The four collision and trigger callbacks meet in NotifyContact, which tells the listener only
 * about contacts with another level object.
 */
#include "game/obstacles/ObsBase.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/play/BaseRescue.h"
#include "game/play/IGameControl.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

BaseRescue* ObsBase::GetRescueGame() {
    IGameControl* gc = HomeUI::UIManager::GetIGameControl();
    return gc ? gc->GetRescueGame() : nullptr;
}

ObsBase* ObsBase::ObsOn(const Engine::Component* collider) {
    Engine::Node* n = collider ? collider->GetNode() : nullptr;
    return n ? n->GetComponent<ObsBase>() : nullptr;
}

void ObsBase::PlayClip(Engine::AudioSource* source, const std::string& clipKey, bool loop) {
    if (!source || clipKey.empty()) return;
    Engine::AudioService* audio = Engine::AudioService::Current();
    if (!audio) return;
    if (Engine::AudioClipPtr clip = audio->Clips().Get(clipKey)) Manager::AudioManager::PlaySound(source, clip, loop);
}

void ObsBase::Awake() {
    OnObsAwake();
    // Made while its level is paused: it waits for the resume with everything else.
    BaseRescue* root = GetRescueGame();
    // Applies only to objects below the level root; one created elsewhere keeps running. Outside a
    // level the root is null and the test stops there.
    if (root && root->_gameState == -2 && root->GetNode() && GetNode()->IsChildOf(root->GetNode())) {
        root->AdoptNewObstacles();
        // Comes after OnObsAwake, so the object's OnObsStopState hook can rely on what its awake
        // hook set up.
        PauseGame();
    }
}

void ObsBase::Update() {
    OnObsUpdate();
    // The shake stops with isGameStart, while the hook above runs during a pause too.
    if (_isShake && isGameStart) _shakeEvent.OnShake(GetNode());
}

void ObsBase::NotifyContact(const Engine::Component* other, bool isEnter) {
    if (!_onCollider2DState) return;
    if (ObsBase* obs = ObsOn(other)) _onCollider2DState(obs, isEnter);
}

void ObsBase::OnCollisionEnter2D(const Engine::Collision2D& c) { NotifyContact(c.collider, true); }
void ObsBase::OnCollisionExit2D(const Engine::Collision2D& c) { NotifyContact(c.collider, false); }
void ObsBase::OnTriggerEnter2D(Engine::Collider2D& other) { NotifyContact(&other, true); }
void ObsBase::OnTriggerExit2D(Engine::Collider2D& other) { NotifyContact(&other, false); }

}  // namespace Torvane::Game
