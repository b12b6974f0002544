/*
 * Runs a level from its root node around one shared value, _gameState. Awake gathers what lies
 * below the root; the keyboard binding loads the player marker, and its arrival calls StartGame,
 * which picks a character and then lets GameControl begin its triggers. After that, characters and
 * obstacles report here and the root passes the news on to GameControl, which in turn stops and
 * resumes the level through StopAllState and RecoverAllState. The first win or loss sets a flag
 * that blocks a later resume. Obstacles, sounds and the controller are held in Refs checked at
 * use, while characters are raw pointers.
 */
#include "game/play/BaseRescue.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bridge/LogUtil.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsMutualBase.h"
#include "game/play/GameControl.h"
#include "game/play/ILevelActors.h"
#include "game/play/LevelKeys.h"
#include "game/play/LevelPhysics.h"
#include "game/player/KeyboardInput.h"

namespace Torvane::Game {

using Engine::Node;
using Util::LogUtil;

// The controller is looked up before the zoom area is built, because attaching that area already
// sends a scale report that goes through _gameControl.
void BaseRescue::OnBaseAwake() {
    LevelPhysics::SetGyroEnabled(true);
    LevelPhysics::SetGravity(LevelPhysics::kGravity);

    Node* node = GetNode();
    // The search starts at the parent, so the root's own node is left out. A root without a parent
    // gets no controller, and each later use tests for null.
    _gameControl.Reset(node->Parent() ? node->Parent()->GetComponentInParent<GameControl>() : nullptr);
    _obsList.clear();
    for (ObsBase* o : node->GetComponentsInChildren<ObsBase>(true)) _obsList.emplace_back(o);
    // StopAllSound and ResumeAllSound reach just the sources found here; a source created during
    // play does not join the list.
    _audioSources.clear();
    for (Engine::AudioSource* a : node->GetComponentsInChildren<Engine::AudioSource>(true)) {
        a->SetPlayOnAwake(false);
        _audioSources.emplace_back(a);
    }

    _players.clear();
    // Characters without isControl stay out of the switching list, but IgnorePlayersCollisions
    // below still covers them.
    for (BasePlayer* p : node->GetComponentsInChildren<BasePlayer>(true))
        if (p->isControl) _players.push_back(p);
    IgnorePlayersCollisions();

    // One controllable character hides the switch button, two or more show it. AddPlayer turns it
    // on later if a copy becomes the second one.
    if (GameControl* gc = _gameControl.Get()) gc->FixSwitchRoleUi(_players.size() > 1);
    if (isZoom) AddTouchObsEvent();
    if (_FrontCover)
        if (GameControl* gc = _gameControl.Get()) gc->ShowFrontCover(*_FrontCover.Get());
}

void BaseRescue::OnBaseDestroy() {
    // The current player may be gone already (a flicked character destroys itself): only one
    // still below the root is destroyed here.
    BasePlayer* alive = nullptr;
    // curPlayer is only compared here, not dereferenced, since its object may no longer exist. The
    // call below goes through the pointer found in the tree.
    for (BasePlayer* p : GetNode()->GetComponentsInChildren<BasePlayer>(true))
        if (p == curPlayer) alive = p;
    if (alive && !alive->IsDestroying()) alive->Destroy();
    _gameControl.Reset();
}

void BaseRescue::OnBaseUpdate() {
    if (LevelKeys::SwitchRolePressed()) OnSwitchPlayer();
}

// Goes over ordered pairs, so three characters make six calls, each pair seen from both sides.
// AddPlayer runs it again so that a character made in play is paired with the older ones.
void BaseRescue::IgnorePlayersCollisions() {
    std::vector<BasePlayer*> all = GetNode()->GetComponentsInChildren<BasePlayer>(true);
    for (BasePlayer* a : all)
        for (BasePlayer* b : all)
            if (a != b) LevelPhysics::IgnoreCollisions(a->GetNode(), b->GetNode());
}

void BaseRescue::AddTouchObsEvent() {
    Node* zoom = GetNode()->CreateChild("SceneZoom");
    zoom->SetSiblingIndex(0);
    int layer = Engine::Physics2D::NameToLayer("Trigger");
    if (layer >= 0) zoom->SetLayer(layer);
    auto* area = zoom->AddComponent<Engine::BoxCollider2D>();
    area->SetTrigger(true);
    // With an offset of 2.5 and a size of 10 by 20, the touch area spans x from -2.5 to 7.5 and y
    // from -10 to 10 around the root.
    area->SetOffset({2.5f, 0});
    area->SetSize({10, 20});
    // Its first report, made as it is attached, is the initial scale.
    _rescueTouchEvent = std::make_shared<RescueTouchEvent>(this);
    _rescueTouchEvent->_touchType = TouchType::Zoom;
    _rescueTouchEvent->_isZoomLimit = _isZoomLimit;
    _rescueTouchEvent->_initScale = _initScale;
    _rescueTouchEvent->_minScale = _minScale;
    _rescueTouchEvent->_maxScale = _maxScale;
    // Comes after the settings because the initial report is made inside this call. That report
    // reaches OnSceneZoom with isInit true.
    _rescueTouchEvent->OnAwake(zoom);
}

void BaseRescue::RescueTouchEvent::OnZoomCallback(bool isInit, Engine::Vec3 dstScale) {
    TouchObsEvent::OnZoomCallback(isInit, dstScale);
    if (BaseRescue* r = _baseRescue.Get()) r->OnSceneZoom(dstScale.x, isInit);
}

void BaseRescue::RescueTouchEvent::OnPointerUpCallback() {
    TouchObsEvent::OnPointerUpCallback();
    if (BaseRescue* r = _baseRescue.Get()) r->OnSceneZoomEnd();
}

// A live pinch turns the walls into triggers and OnSceneZoomEnd makes them solid again. The
// initial report skips this, as no finger lift follows to undo it. Passing false for autoCamera
// keeps GameControl from resizing the camera on a screen change while the zoom owns it.
void BaseRescue::OnSceneZoom(float scale, bool isInit) {
    GameControl* gc = _gameControl.Get();
    if (!isInit && gc) gc->FixWallCollider(true);
    if (gc) gc->OnScaleCameraSize(isInit, false, scale);
    OnZoomScaleChange(scale);
}

void BaseRescue::OnSceneZoomEnd() {
    if (GameControl* gc = _gameControl.Get()) gc->FixWallCollider(false);
}

// Once an input is stored, further calls return at once, so the marker is not loaded twice. A null
// input still loads the marker and starts the level, just without keyboard control.
void BaseRescue::BindPlayerKeyboard(KeyboardInput* input) {
    if (_keyboardInput) return;
    _keyboardInput = input;
    Engine::Ref<BaseRescue> self(this);
    Util::LoadUtil::LoadRes<Engine::TemplateAsset>(
        Config::PathConstant::PlayerFlag,
        [self](std::shared_ptr<const Engine::TemplateAsset> flag) {
            // The load may finish after the level was torn down, so the root is resolved through
            // its Ref instead of a captured pointer.
            BaseRescue* me = self.Get();
            if (!me || me->IsDestroying() || !flag) return;
            Engine::Scene* scene = me->GetScene();
            if (!scene) return;
            me->_playerFlag.Reset(Engine::Instantiate(flag->Root(), scene->Root()));
            me->StartGame();
        },
        [](const Engine::LoadError& e) { LogUtil::LogError("LoadRes", "PlayerFlag", e); });
}

// Does nothing while the level is hidden. The character is chosen before OnGameStart fills the
// controller's trigger list, so this first selection finds no role-switch trigger to fire.
void BaseRescue::StartGame() {
    if (!GetNode()->ActiveInHierarchy()) return;
    _started = true;
    if (!curPlayer) {
        for (BasePlayer* p : GetNode()->GetComponentsInChildren<BasePlayer>(true))
            if (p->isControl) {
                SwitchPlayer(p);
                break;
            }
    } else {
        // A character preset in curPlayer goes through SwitchPlayer as well, because that is where
        // it receives the input, the marker and the front sorting layer.
        SwitchPlayer(curPlayer);
    }
    if (GameControl* gc = _gameControl.Get()) {
        gc->OnGameStateChange(true);
        gc->OnGameStart();
    }
}

// Returns a snapshot without the destroyed entries, so a caller can loop over it even if _obsList
// grows meanwhile. The raw pointers are meant for immediate use, not for keeping.
std::vector<ObsBase*> BaseRescue::ObsList() const {
    std::vector<ObsBase*> live;
    live.reserve(_obsList.size());
    for (const auto& o : _obsList)
        if (ObsBase* p = o.Get()) live.push_back(p);
    return live;
}

// The state changes before the obstacles are paused, so code they call already sees a stopped
// level. New obstacles are adopted first so that they are part of the same pause.
void BaseRescue::StopAllState() {
    if (_gameState != 0) return;  // stopped already, or over
    _gameState = -2;
    if (GameControl* gc = _gameControl.Get()) gc->OnGameStateChange(false);
    LevelPhysics::SetGravity({0, 0});
    AdoptNewObstacles();
    for (ObsBase* o : ObsList()) o->PauseGame();
    // Finished tweens are dropped, then just those still playing are halted and remembered. A
    // tween that a script had paused itself is therefore not started by the resume.
    std::erase_if(_levelTweens, [](const auto& t) { return t->IsKilled() || t->IsComplete(); });
    for (const auto& t : _levelTweens)
        if (t->playing) {
            t->playing = false;
            _pausedTweens.push_back(t);
        }
}

void BaseRescue::AdoptNewObstacles() {
    // Objects made in play (a copied character's parts, a template instantiated by a script) were
    // not below the root when the list was taken; they pause with everything else.
    for (ObsBase* o : GetNode()->GetComponentsInChildren<ObsBase>(true))
        if (std::none_of(_obsList.begin(), _obsList.end(), [o](const Engine::Ref<ObsBase>& r) { return r == o; }))
            _obsList.emplace_back(o);
}

void BaseRescue::RecoverAllState() {
    // A finished level stays finished: closing a menu over it resumes nothing.
    if (HasResult() || (_gameState != 0 && _gameState != -2)) return;
    // Set before the obstacles resume, so IsPlaying() is already true for anything they call. A
    // call on a level that is already running repeats the resume but finds _pausedTweens empty.
    _gameState = 0;
    if (GameControl* gc = _gameControl.Get()) gc->OnGameStateChange(true);
    LevelPhysics::SetGravity(LevelPhysics::kGravity);
    for (ObsBase* o : ObsList()) o->ResumeGame();
    for (const auto& t : _pausedTweens) t->playing = true;
    _pausedTweens.clear();
}

Engine::Component::RoutineId BaseRescue::LevelWait(float seconds, std::function<void()> callback) {
    float left = seconds;
    Engine::Ref<BaseRescue> self(this);
    return RunEveryFrame([self, left, callback = std::move(callback)](float dt) mutable {
        BaseRescue* me = self.Get();
        if (!me) return false;
        if (me->_gameState != 0) return true;  // the level is stopped: the wait holds
        left -= dt;
        if (left > 1e-6f) return true;
        if (callback) callback();
        return false;
    });
}

void BaseRescue::FixControlState(bool can) {
    if (GameControl* gc = _gameControl.Get()) gc->FixControlUi(can);
}

// Pauses instead of stopping, so that ResumeAllSound can continue each source from where it was.
void BaseRescue::StopAllSound() {
    for (auto& a : _audioSources)
        if (Engine::AudioSource* s = a.Get()) s->Pause();
}

void BaseRescue::ResumeAllSound() {
    for (auto& a : _audioSources)
        if (Engine::AudioSource* s = a.Get()) s->UnPause();
}

void BaseRescue::OnGamePass() {
    // The first outcome wins: a cat that dies while entering the exit after the win (or wins
    // after dying) changes nothing.
    if (HasResult()) return;
    // Set first, so a second outcome or a resume arriving during the steps below is refused by
    // HasResult().
    _reportedPass = true;
    StopAllSound();
    LogUtil::LogInfo("Game play", "success");
    // Must precede the change of _gameState, because StopAllState acts only while the state is 0.
    // The controller is told last and so finds the level already stopped.
    StopAllState();
    _gameState = 1;
    if (GameControl* gc = _gameControl.Get()) gc->OnGameResult(true, "");
}

void BaseRescue::OnGameFail(const std::string& obsName) {
    if (HasResult()) return;
    _reportedFail = true;
    StopAllSound();
    LogUtil::LogInfo("Game play", "fail", obsName);
    // Same order as in OnGamePass: stop while the state is still 0, then store the result, then
    // report it.
    StopAllState();
    _gameState = -1;
    if (GameControl* gc = _gameControl.Get()) gc->OnGameResult(false, obsName);
}

void BaseRescue::SwitchPlayer(BasePlayer* player) {
    if (!player) return;
    if (curPlayer) {
        // The old character gives up the input before the new one gets it, so two never read the
        // same keyboard. Layer 11 against 10 draws the controlled one in front.
        curPlayer->SetKeyboardInput(nullptr);
        curPlayer->SetSortLayer(10);
    }
    // Clears the horizontal input so that the new character does not start walking on a direction
    // held for the old one.
    if (_keyboardInput) _keyboardInput->X = 0;
    curPlayer = player;
    player->SetKeyboardInput(_keyboardInput);
    player->SetPlayerFlag(_playerFlag.Get());
    player->SetSortLayer(11);
    GameControl* gc = _gameControl.Get();
    if (gc) gc->OnSwitchPlayer(player);
    if (gc) player->IsDefaultState() ? gc->HideResetStartUi() : gc->ShowResetStartUi();
}

// Walks the list as a ring from the current character. With three characters and the current at
// index 2, step 1 gives (2 + 1) % 3 = 0 and step 2 gives 1. isControl is read again here because
// it may have changed since the list was built. If nobody else qualifies, or curPlayer is not
// listed, nothing changes.
void BaseRescue::OnSwitchPlayer() {
    auto it = std::find(_players.begin(), _players.end(), curPlayer);
    if (it == _players.end()) return;
    const size_t n = _players.size();
    const size_t from = static_cast<size_t>(it - _players.begin());
    for (size_t step = 1; step < 2 * n; ++step) {
        BasePlayer* p = _players[(from + step) % n];
        if (p != curPlayer && p->isControl) {
            SwitchPlayer(p);
            return;
        }
    }
}

void BaseRescue::AddPlayer(BasePlayer* player) {
    if (player && std::find(_players.begin(), _players.end(), player) == _players.end()) _players.push_back(player);
    // A copy made in play was not below the root when the obstacle list was taken; without this
    // it would keep running while the level is paused.
    if (player)
        for (ObsBase* o : player->GetNode()->GetComponentsInChildren<ObsBase>(true))
            if (std::none_of(_obsList.begin(), _obsList.end(), [o](const Engine::Ref<ObsBase>& r) { return r == o; }))
                _obsList.emplace_back(o);
    // The copy is a new pair partner for every character below the root, so the pairs are set
    // again after it joins.
    IgnorePlayersCollisions();
    if (_players.size() > 1)
        if (GameControl* gc = _gameControl.Get()) gc->FixSwitchRoleUi(true);
}

// Does two separate jobs: the reset button follows the controlled character only, while role-state
// triggers accept any character that is an IGuardRole and has a state to report.
void BaseRescue::OnPlayerStateChange(Node* tf, BasePlayer* player) {
    GameControl* gc = _gameControl.Get();
    if (player && player == curPlayer && gc) player->IsDefaultState() ? gc->HideResetStartUi() : gc->ShowResetStartUi();
    if (!player) return;
    auto* guard = dynamic_cast<IGuardRole*>(player);
    Bean::RoleState state;
    if (!guard || !guard->GetTriggerRoleState(state)) return;
    if (gc) gc->OnPlayerStateChange(tf, state);
}

bool BaseRescue::OnResetPlayState() { return curPlayer ? curPlayer->ResetState() : false; }

void BaseRescue::OnFixResetState(bool show) {
    if (GameControl* gc = _gameControl.Get()) show ? gc->ShowResetStartUi() : gc->HideResetStartUi();
}

// Position triggers follow the controlled character alone; reports from the others end here.
void BaseRescue::OnPlayerControlStateChange(BasePlayer* player, PlayerControlState state, Engine::Vec2 pos) {
    if (player != curPlayer) return;
    if (GameControl* gc = _gameControl.Get()) gc->OnPlayerControlChange(state, pos);
}

void BaseRescue::OnMutualStart(ObsMutualBase* obsBase, MutualType mutualType, ObsBase* target) {
    if (mutualType != MutualType::Passive || !IsPlaying() || !obsBase) return;
    GameControl* gc = _gameControl.Get();
    if (!gc) return;
    // The player may answer after the obstacle or the target is gone. A lost obstacle swallows the
    // answer, and a lost target is handed on as null.
    Engine::Ref<ObsMutualBase> obs(obsBase);
    Engine::Ref<ObsBase> tgt(target);
    gc->ShowMutualUi(obsBase, [obs, tgt](MutualResult result) {
        if (ObsMutualBase* o = obs.Get()) o->OnMutualEnd(result, tgt.Get());
    });
}

// The callback is passed on as it is, so unlike in OnMutualStart the caller has to guard the
// lifetime of whatever it captures.
void BaseRescue::OnPlayerMutualStart(ObsBase* obsBase, std::function<void(MutualResult)> callback) {
    if (!IsPlaying()) return;
    if (GameControl* gc = _gameControl.Get()) gc->ShowMutualUi(obsBase, std::move(callback));
}

void BaseRescue::OnMutualExit() {
    if (GameControl* gc = _gameControl.Get()) gc->HideMutualUi();
}

void BaseRescue::OnTargetMutualEnd(MutualResult result, Node* target, Node* src) {
    if (GameControl* gc = _gameControl.Get()) gc->OnTargetMutualEnd(result, target, src);
}

void BaseRescue::ShowGameGuide(const Bean::TriggerBean& triggerBean, HomeUI::OnCallback onCloseCallback) {
    if (GameControl* gc = _gameControl.Get()) gc->RunTriggerEvent(triggerBean, std::move(onCloseCallback));
}

void BaseRescue::OnSceneMove(int direction) {
    if (!_isSceneMove || !_canMoveScene) return;
    // A new slide replaces the running one and starts from wherever the root is now.
    if (_sceneMoveRoutine) {
        StopRoutine(_sceneMoveRoutine);
        _sceneMoveRoutine = 0;
    }
    Node* node = GetNode();
    const float x = node->LocalPosition().x;
    float target;
    if (direction == 0 && x != _sceneLeftX)
        target = _sceneLeftX;
    else if (direction == 2 && x != _sceneRightX)
        target = _sceneRightX;
    else
        return;
    GameControl* gc = _gameControl.Get();
    if (gc) gc->FixWallCollider(true);
    // A slide of 5 units takes 1.5 seconds. Halfway through that time t is 0.5, eased is 1 - 0.25
    // = 0.75, and the root has covered 3.75 units.
    const float duration = std::fabs(target - x) * kSceneMoveSecondsPerUnit;
    auto elapsed = std::make_shared<float>(0.0f);  // the engine copies the step for each call
    Engine::Ref<BaseRescue> self(this);
    _sceneMoveRoutine = RunEveryFrame([self, x, target, duration, direction, elapsed](float dt) {
        BaseRescue* me = self.Get();
        if (!me) return false;
        // The slide holds while the level is stopped (the menu, a story dialog) and goes on with
        // the rest of its way in the rest of its time, as the level's tweens do.
        if (me->_gameState != 0) return true;
        *elapsed += dt;
        float t = duration > 0 ? std::min(*elapsed / duration, 1.0f) : 1.0f;
        float eased = 1 - (1 - t) * (1 - t);  // the tween facility's default, out-quad
        Engine::Vec3 p = me->GetNode()->LocalPosition();
        p.x = x + (target - x) * eased;
        me->GetNode()->SetLocalPosition(p);
        if (t < 1) return true;
        // Cleared before OnSceneMoveEnd, so the hook sees IsSceneMoving() as false and may start
        // another slide whose id is not overwritten.
        me->_sceneMoveRoutine = 0;
        if (GameControl* g = me->_gameControl.Get()) g->FixWallCollider(false);
        me->OnSceneMoveEnd(direction);
        return false;
    });
}

}  // namespace Torvane::Game
