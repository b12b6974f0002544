#pragma once
// The root component of every level template and the base of level scripts. It collects the
// level's obstacles and characters, starts the level once the player marker has loaded, keeps
// the running state (0 running, -2 stopped, 1 won, -1 lost), stops and resumes every obstacle
// together, switches characters, slides and zooms the scene, offers interactions, and reports a
// win or a loss to the game controller exactly once each.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"
#include "game/obstacles/MutualTypes.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/play/BaseGame.h"
#include "game/player/BasePlayer.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Engine {
class AudioSource;
}

namespace Torvane::Bean {
struct TriggerBean;
}

namespace Torvane::Game {

class GameControl;
class KeyboardInput;
class ObsBase;
class ObsMutualBase;

class BaseRescue : public BaseGame {
public:
    // The scene pinch on the "SceneZoom" area: reports each scale to the level root, and the
    // lift of the last finger.
    class RescueTouchEvent : public TouchObsEvent {
    public:
        explicit RescueTouchEvent(BaseRescue* rescue) : _baseRescue(rescue) {}
        void OnZoomCallback(bool isInit, Engine::Vec3 dstScale) override;
        void OnPointerUpCallback() override;
        Engine::Ref<BaseRescue> _baseRescue;
    };

    // --- Template settings ---
    bool isZoom = false;
    bool _isZoomLimit = false;
    float _initScale = 1;
    float _maxScale = 1;
    float _minScale = 1;
    bool _isSceneMove = false;
    float _sceneLeftX = 0;   // the root's local x when slid for the left side
    float _sceneRightX = 0;  // the root's local x when slid for the right side
    Engine::Ref<Engine::Node> _FrontCover;

    // --- Runtime ---
    BasePlayer* curPlayer = nullptr;
    std::vector<BasePlayer*> _players;
    int _gameState = 0;
    bool _canMutual = true;
    bool _canMoveScene = true;

    static void Reflect(Engine::Reflector<BaseRescue>& r) {
        r.Base<BaseGame>();
        r.Field("isZoom", &BaseRescue::isZoom);
        r.Field("_isZoomLimit", &BaseRescue::_isZoomLimit);
        r.Field("_initScale", &BaseRescue::_initScale);
        r.Field("_maxScale", &BaseRescue::_maxScale);
        r.Field("_minScale", &BaseRescue::_minScale);
        r.Field("_isSceneMove", &BaseRescue::_isSceneMove);
        r.Field("_sceneLeftX", &BaseRescue::_sceneLeftX);
        r.Field("_sceneRightX", &BaseRescue::_sceneRightX);
        r.Field("_FrontCover", &BaseRescue::_FrontCover);
    }

    // --- Hooks for level scripts ---
    virtual void OnShowGameTip() {}
    virtual void OnZoomScaleChange(float /*dstScale*/) {}
    virtual void OnSceneMoveEnd(int /*direction*/) {}
    virtual void OnRunTriggerEventEnd(const Bean::TriggerBean& /*triggerBean*/) {}

    void OnBaseAwake() override;
    void OnBaseDestroy() override;
    void OnBaseUpdate() override;

    // --- Start-up ---
    // Stores the input once and loads the player marker; its arrival starts the level.
    void BindPlayerKeyboard(KeyboardInput* input);
    void StartGame();
    // The level has started running (the marker loaded and StartGame went through).
    bool HasStarted() const { return _started; }

    // --- Running state ---
    bool IsPlaying() const { return _gameState == 0; }
    void StopAllState();
    void RecoverAllState();
    void FixGameState(bool isPlaying) { isPlaying ? RecoverAllState() : StopAllState(); }
    void FixControlState(bool can);
    void StopAllSound();
    void ResumeAllSound();
    bool CanMutual() const { return _canMutual; }
    void SetCanMutual(bool can) { _canMutual = can; }
    GameControl* GetGameControl() const { return _gameControl.Get(); }

    // --- Results ---
    void OnGamePass();
    void OnGameFail(const std::string& obsName);
    bool HasReportedPass() const { return _reportedPass; }
    bool HasReportedFail() const { return _reportedFail; }
    // The level has its result (won or lost); nothing changes it or resumes the level after.
    bool HasResult() const { return _reportedPass || _reportedFail; }

    // --- Characters ---
    void SwitchPlayer(BasePlayer* player);
    void OnSwitchPlayer();
    void AddPlayer(BasePlayer* player);
    void OnPlayerStateChange(Engine::Node* tf, BasePlayer* player);
    bool OnResetPlayState();
    void OnFixResetState(bool show);
    void OnPlayerControlStateChange(BasePlayer* player, PlayerControlState state, Engine::Vec2 playerPos);

    // --- Interactions ---
    void OnMutualStart(ObsMutualBase* obsBase, MutualType mutualType, ObsBase* target);
    void OnPlayerMutualStart(ObsBase* obsBase, std::function<void(MutualResult)> callback);
    void OnMutualExit();
    void OnTargetMutualEnd(MutualResult result, Engine::Node* target, Engine::Node* src);
    void ShowGameGuide(const Bean::TriggerBean& triggerBean, HomeUI::OnCallback onCloseCallback);

    // --- Scene movement ---
    // A cat touched an edge wall: 0 when the wall is left of it, 2 otherwise.
    void OnSceneMove(int direction);
    bool IsSceneMoving() const { return _sceneMoveRoutine != 0; }
    // Reports of the scene-zoom gesture: the new scale, and whether it is the initial report.
    void OnSceneZoom(float scale, bool isInit);
    // The last finger left the scene-zoom area.
    void OnSceneZoomEnd();
    // Seconds per world unit of the scene slide.
    static constexpr float kSceneMoveSecondsPerUnit = 0.3f;

    // --- Timed steps of level scripts ---
    // A script's tweens and waits stop with the level (the in-game menu, a story dialog, a camera
    // tour) and go on where they were when it resumes: a timer that ran out while the menu was
    // open would otherwise fire into a paused level or, worse, be lost to it.
    // Waits `seconds` of running play, then calls `callback`; a routine of this component, so
    // StopAllRoutines() cancels it like any wait.
    Engine::Component::RoutineId LevelWait(float seconds, std::function<void()> callback);
    // Puts a tween or sequence the script started under the level's pause; returns it.
    template <class Handle>
    Handle KeepWithLevel(Handle handle) {
        if (handle.Core()) {
            _levelTweens.push_back(handle.Core());
            if (!IsPlaying() && handle.Core()->playing) {
                handle.Core()->playing = false;
                _pausedTweens.push_back(handle.Core());
            }
        }
        return handle;
    }

    // The obstacles still alive (an obstacle may be destroyed during play: a flicked cat, the
    // model spike a row is built from).
    std::vector<ObsBase*> ObsList() const;
    // Adds the level objects below the root that are not listed yet.
    void AdoptNewObstacles();
    Engine::Node* GetPlayerFlag() const { return _playerFlag.Get(); }

private:
    void AddTouchObsEvent();
    void IgnorePlayersCollisions();

    Engine::Ref<GameControl> _gameControl;
    std::vector<Engine::Ref<ObsBase>> _obsList;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    KeyboardInput* _keyboardInput = nullptr;
    Engine::Ref<Engine::Node> _playerFlag;
    bool _reportedPass = false;
    bool _reportedFail = false;
    bool _started = false;
    Engine::Component::RoutineId _sceneMoveRoutine = 0;
    std::shared_ptr<RescueTouchEvent> _rescueTouchEvent;
    // The scripts' tweens under the level's pause, and those the pause stopped.
    std::vector<std::shared_ptr<Engine::TweenBase>> _levelTweens;
    std::vector<std::shared_ptr<Engine::TweenBase>> _pausedTweens;
};

}  // namespace Torvane::Game
