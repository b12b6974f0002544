#pragma once
// The component of the game scene that hosts one level at a time: it owns the play field (game
// camera, mask camera, edge walls, floor decoration, front cover), loads the level's text and
// trigger asset, instantiates the level template, starts it, checks its triggers and runs their
// events, hands the result to the main UI 0.8 s after the end, and destroys the level again.
//
// Units: world units (play-field pixels / 100); the field is designed as 1920 x 1080 pixels, and
// a banner advert of h pixels below it adds h to the height that must be visible.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/ISoundState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/catalogue/IGameFloorTypeChange.h"
#include "game/obstacles/MutualTypes.h"
#include "game/play/GameAsset.h"
#include "game/play/IGameControl.h"
#include "game/play/LevelText.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Engine {
class TextAsset;
}

namespace Torvane::Game {

class ObsBase;

using OnMutualCallback = std::function<void(MutualResult)>;

class GameControl : public Engine::Component,
                    public IGameControl,
                    public Manager::ISoundState,
                    public Config::IGameFloorTypeChange {
public:
    // --- Scene settings ---
    Engine::Ref<Engine::Camera> GameCamera;
    Engine::Ref<Engine::Camera> GameMaskCamera;
    Engine::Ref<Engine::Node> WallTf;
    Engine::Ref<Engine::Node> GameTf;
    Engine::Ref<Engine::Node> _frontCover;
    Engine::Ref<Engine::Node> _adorn;
    // Decoration prototypes (inactive nodes of the scene) for floor styles 1..4.
    std::vector<Engine::Ref<Engine::Node>> _gameAdorn;
    bool isDebug = false;
    std::string _textAsset;  // debug mode: key of the level text of a level placed in the scene

    static void Reflect(Engine::Reflector<GameControl>& r) {
        r.Field("GameCamera", &GameControl::GameCamera);
        r.Field("GameMaskCamera", &GameControl::GameMaskCamera);
        r.Field("WallTf", &GameControl::WallTf);
        r.Field("GameTf", &GameControl::GameTf);
        r.Field("_frontCover", &GameControl::_frontCover);
        r.Field("_adorn", &GameControl::_adorn);
        r.Field("_gameAdorn", &GameControl::_gameAdorn);
        r.Field("isDebug", &GameControl::isDebug);
        r.Field("_textAsset", &GameControl::_textAsset);
    }

    static constexpr float kDesignWidth = 1920;
    static constexpr float kDesignHeight = 1080;
    static constexpr float kTipDelay = 7;  // seconds of running play before the hint wiggles
    static constexpr float kOverPageDelay = 0.8f;
    static constexpr float kCameraReturnTime = 0.8f;

    // --- Engine hooks ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- IGameControl ---
    void OnMutualCallback() override;
    bool OnResetStateCallback() override;
    void ShowGameLayer(std::shared_ptr<const Engine::TemplateAsset> levelTemplate, const Bean::LevelInfo& levelInfo,
                       HomeUI::OnCallback callback) override;
    void HideGameLayer() override;
    void OnPauseGame() override;
    void OnRecoverGame() override;
    bool IsControlActive() override;
    BaseRescue* GetRescueGame() override { return _rescueGame.Get(); }
    void OnSwitchRole() override;
    bool IsPlaying() override { return _isPlaying; }
    bool IsPlotting() override { return _isPlotting; }
    void OnGameStateChange(bool playing) override { _isPlaying = playing; }
    void OnShowGameTip() override;

    // --- Called by the level root ---
    void ShowFrontCover(const Engine::Node& front);
    void ShowMutualUi(ObsBase* obsBase, Game::OnMutualCallback callback);
    void HideMutualUi();
    void ShowResetStartUi();
    void HideResetStartUi();
    void FixControlUi(bool show);
    void FixSwitchRoleUi(bool show);
    void FixWallCollider(bool isTrigger);
    void OnScaleCameraSize(bool isInit, bool autoCamera, float scale);
    void OnGameStart();
    void OnGameResult(bool result, const std::string& obsName);
    void OnPlayerStateChange(Engine::Node* target, Bean::RoleState roleState);
    void OnTargetMutualEnd(MutualResult result, Engine::Node* target, Engine::Node* src);
    void OnSwitchPlayer(BasePlayer* player);
    void OnPlayerControlChange(PlayerControlState playerControlState, Engine::Vec2 playerPos);
    void RunTriggerEvent(const Bean::TriggerBean& triggerBean, HomeUI::OnCallback onCallback);
    Engine::Node* GetAdornTf() const { return _adorn.Get(); }

    // --- Trigger checks (each fires at most one trigger, the earliest in the working list) ---
    void CheckGameStartTriggerEvent();
    void CheckTargetTriggerEvent(Engine::Node* target);
    void CheckPositionTriggerEvent(Engine::Vec2 pos);
    bool CheckGamePassTriggerEvent(HomeUI::OnCallback onCallback);
    void CheckPlayerStateTriggerEvent(Engine::Node* target, Bean::RoleState roleState);
    void CheckSwitchPlayerEvent(Engine::Node* target);

    // --- Listeners ---
    void OnGameFloorTypeChange() override;
    void OnSoundStateChange(bool open) override;

    // --- Play field ---
    static int GetBannerHeight();
    static float GetCameraSize(const Engine::Camera* camera);
    void ReallyRunCameraAnimation(float size, Engine::Vec2 dst, float dur, float delay, HomeUI::OnCallback onCallback);
    void KillCameraAnimation();
    bool IsCameraAnimating() const { return _cameraSequence != 0; }

    // --- State, for the UI and tests ---
    const std::vector<const Bean::TriggerBean*>& WorkingTriggers() const { return _triggerBeans; }
    const Asset::GameAsset* GetGameAsset() const { return _gameAsset.get(); }
    const LevelText* GetLevelText() const { return _levelText.get(); }
    float CameraSize() const { return _cameraSize; }
    Engine::Vec2 CameraCenter() const { return _cameraCenter; }
    bool AutoCamera() const { return _autoCamera; }
    bool IsShowTipAnimation() const { return _isShowTipAnimation; }
    float TipShowTime() const { return _tipShowTime; }
    bool IsShowBannerState() const { return _isShowBannerState; }

private:
    struct Run;  // one trigger's event sequence in progress
    void EnsureInit();
    void SetGameCenterPosition(Engine::Vec2 center);
    void LoadLevelRes(std::shared_ptr<const Engine::TemplateAsset> levelTemplate, Bean::LevelInfo levelInfo,
                      HomeUI::OnCallback callback);
    void LoadLevelText(const Bean::LevelInfo& levelInfo, std::function<void()> next);
    void ParseLevelText(const Engine::TextAsset& text);
    void LoadGameConfig(const Bean::LevelInfo& levelInfo, std::function<void()> next);
    void InstantiateLevel(const Engine::TemplateAsset& levelTemplate, HomeUI::OnCallback callback);
    void DestroyGame();
    void FixBannerState(bool show);
    void ShowOverPage(bool result, const std::string& obsName);
    void FireTrigger(size_t index, HomeUI::OnCallback onCallback);
    bool TargetsContain(const Bean::TriggerBean& trigger, const Engine::Node* target) const;
    Engine::Node* FindInLevel(const std::string& path) const;
    void RunEvents(std::shared_ptr<Run> run, bool afterResult);
    void ReallyRunTriggerEvent(std::shared_ptr<Run> run, size_t index);
    void NextEvent(std::shared_ptr<Run> run, size_t index);
    void ShowIfAllowed(const Bean::TriggerEvent& e);
    void RunActionEvent(std::shared_ptr<Run> run, size_t index);
    void RunCameraAnimation(std::shared_ptr<Run> run, size_t index, size_t curIndex, HomeUI::OnCallback callback);
    bool RunAlive(const Run& run) const;
    void StopLevel(const Run& run);
    void RecoverLevel(const Run& run);

    std::shared_ptr<const Asset::GameAsset> _gameAsset;
    std::unique_ptr<LevelText> _levelText;
    std::vector<const Bean::TriggerBean*> _triggerBeans;
    Engine::Ref<BaseRescue> _rescueGame;
    Game::OnMutualCallback curCallback;
    bool _autoCamera = true;
    float _cameraSize = 0;
    Engine::Vec2 _screen{1, 1};
    Engine::Component::RoutineId _cameraSequence = 0;
    Engine::Vec2 _cameraCenter{0, 0};
    bool _isShowBannerState = false;
    bool _isPlaying = false;
    bool _isPlotting = false;
    bool _isShowTipAnimation = true;
    float _tipShowTime = kTipDelay;

    bool _initDone = false;
    uint64_t _levelEpoch = 0;  // rises with every level shown or destroyed; stale callbacks drop
};

}  // namespace Torvane::Game
