/*
 * Shows one level at a time, frames it with the camera and plays its scripted stories.
 * ShowGameLayer destroys the old level, then text, trigger list and level instance follow in that
 * order, and the level root answers with OnGameStart when it is ready. From then on the root's
 * reports are matched against the remaining triggers; the first match runs its events one after
 * another, each completion starting the next. Asynchronous steps remember _levelEpoch, which
 * DestroyGame raises, so a step belonging to an older level drops out. Stories pause and resume
 * the level through its root, except after a win, when it stays stopped.
 */
#include "game/play/GameControl.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "bridge/LogUtil.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/catalogue/ResConfig.h"
#include "game/play/BaseRescue.h"
#include "game/play/CameraUtil.h"
#include "game/play/ILevelActors.h"
#include "game/play/LevelPhysics.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Game {

using Bean::EventType;
using Bean::TriggerBean;
using Bean::TriggerEvent;
using Bean::TriggerType;
using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using HomeUI::OnCallback;
using HomeUI::UIManager;
using Util::LogUtil;

// One running event sequence. The trigger is copied so the sequence outlives a level that is
// destroyed under it; `epoch` tells whether that happened.
struct GameControl::Run {
    TriggerBean trigger;
    // Called after the last event, or at once when there are no events. A run that is dropped does
    // not call it.
    OnCallback onCallback;
    uint64_t epoch = 0;
    // A game-pass trigger runs after the level root has stopped for the win: its events run
    // without the running check and without stopping or resuming the level.
    bool afterResult = false;
};

namespace {
// Both screens are asked for on each use and may be null, so callers test the result before using
// it.
HomeUI::IControlUi* ControlUi() { return UIManager::GetIControlUi(); }
HomeUI::IMainUi* MainUi() { return UIManager::GetIMainUi(); }
}  // namespace

// --- Play field ---

int GameControl::GetBannerHeight() {
    // In pixels, counted like the design size at 100 per world unit; zero without a banner, so
    // callers can add it unconditionally.
    return NativeBridge::NativeBridgeManager::IsShowBanner() ? NativeBridge::NativeBridgeManager::GetBannerHeight() : 0;
}

// The banner counts as extra content height. Where height decides the fit, a banner of 100 pixels
// enlarges the half-height by 0.5 units.
float GameControl::GetCameraSize(const Engine::Camera*) {
    return Util::CameraUtil::GetCameraSize(Engine::Screen::Aspect(), kDesignWidth,
                                           kDesignHeight + static_cast<float>(GetBannerHeight()));
}

// Called from Awake and from ShowGameLayer, so whichever comes first does the work. The flag keeps
// the two listeners from being registered twice.
void GameControl::EnsureInit() {
    if (_initDone) return;
    _initDone = true;
    _cameraSize = GetCameraSize(GameCamera.Get());
    Config::ResConfig::AddGameFloorTypeChange(this);
    Manager::AudioManager::AddVideoRewardedCallback(this);
}

void GameControl::Awake() { EnsureInit(); }

// In debug mode the level already sits below the holder as its first child. This path reads the
// text directly and loads no trigger asset, so the level starts with its root and its texts alone.
void GameControl::Start() {
    if (!isDebug) return;
    Node* holder = GameTf.Get();
    if (!holder || holder->ChildCount() == 0) return;
    if (!_textAsset.empty()) {
        if (auto* store = Engine::AssetStore::Current()) {
            try {
                // A failed load or parse is logged and the level still starts, only without its
                // texts.
                ParseLevelText(*store->LoadNow<Engine::TextAsset>(_textAsset));
            } catch (const Engine::LoadError& e) {
                LogUtil::LogError("no found text", e);
            }
        }
    }
    _rescueGame.Reset(holder->Child(0)->GetComponent<BaseRescue>());
    if (BaseRescue* root = _rescueGame.Get())
        root->BindPlayerKeyboard(ControlUi() ? ControlUi()->GetKeyboardInput() : nullptr);
}

void GameControl::OnDestroy() {
    // The registries hold this object's pointer, so it has to be withdrawn before the object goes.
    Config::ResConfig::RemoveGameFloorTypeChange(this);
    Manager::AudioManager::RemoveVideoRewardedCallback(this);
    // Cleared only if it still points here; a controller registered since then stays in place.
    if (UIManager::GetIGameControl() == this) UIManager::SetIGameControl(nullptr);
}

void GameControl::Update() {
    Vec2 screen{static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    if (screen != _screen) {
        _screen = screen;
        // Recomputed even while a zoom or a tour owns the camera, so that later zooms and the
        // return from a tour use the size for the new screen. It is applied right away only in
        // automatic mode.
        _cameraSize = GetCameraSize(GameCamera.Get());
        if (_autoCamera) {
            if (auto* c = GameCamera.Get()) c->SetOrthographicSize(_cameraSize);
            if (auto* c = GameMaskCamera.Get()) c->SetOrthographicSize(_cameraSize);
        }
    }
    // The countdown advances only while _isPlaying is set. Clearing the flag on expiry makes the
    // animation start once for each OnGameStart.
    if (_isPlaying && _isShowTipAnimation) {
        _tipShowTime -= Engine::Time::DeltaTime();
        if (_tipShowTime < 0) {
            _isShowTipAnimation = false;
            if (auto* ui = ControlUi()) ui->OnFixTipButtonAnimation(true);
        }
    }
}

void GameControl::SetGameCenterPosition(Vec2 center) {
    _cameraCenter = center;
    for (auto* cam : {GameCamera.Get(), GameMaskCamera.Get()}) {
        if (!cam) continue;
        // Both cameras keep their own z, so centring does not alter their depth.
        Vec3 p = cam->GetNode()->LocalPosition();
        cam->GetNode()->SetLocalPosition({center.x, center.y, p.z});
    }
    _cameraSize = GetCameraSize(GameCamera.Get());
}

// Moves and zooms for dur seconds, then holds for delay seconds before calling back. With dur 2
// and delay 1, a zoom from 4 to 8 stands at 7 after one second (t 0.5, e 0.75), arrives after two
// and calls back after three. Without a camera the time still passes and the callback still comes.
void GameControl::ReallyRunCameraAnimation(float size, Vec2 dst, float dur, float delay, OnCallback onCallback) {
    // There is one camera animation at a time; the callback of a replaced one is not called.
    KillCameraAnimation();
    Engine::Camera* cam = GameCamera.Get();
    const float fromSize = cam ? cam->OrthographicSize() : size;
    const Vec3 fromPos = cam ? cam->GetNode()->LocalPosition() : Vec3{};
    // The engine copies a routine's step for each call, so its state lives outside it.
    struct State {
        float elapsed = 0;
        bool placed = false;
    };
    auto st = std::make_shared<State>();
    Engine::Ref<GameControl> self(this);
    _cameraSequence = RunEveryFrame([=, cb = std::move(onCallback)](float dt) {
        GameControl* me = self.Get();
        if (!me) return false;
        float& elapsed = st->elapsed;
        bool& placed = st->placed;
        elapsed += dt;
        if (!placed) {
            // A duration of zero arrives on the first step and avoids dividing by zero.
            float t = dur > 0 ? std::min(elapsed / dur, 1.0f) : 1.0f;
            float e = 1 - (1 - t) * (1 - t);  // the tween facility's default easing, out-quad
            if (Engine::Camera* c = me->GameCamera.Get()) {
                c->SetOrthographicSize(fromSize + (size - fromSize) * e);
                c->GetNode()->SetLocalPosition(
                    {fromPos.x + (dst.x - fromPos.x) * e, fromPos.y + (dst.y - fromPos.y) * e, fromPos.z});
            }
            placed = t >= 1;
        }
        if (elapsed + 1e-6f < dur + delay) return true;
        // Cleared before the callback, which often starts the next animation. Done afterwards, it
        // would wipe the id of that new routine.
        me->_cameraSequence = 0;
        if (cb) cb();
        return false;
    });
}

void GameControl::KillCameraAnimation() {
    if (_cameraSequence) StopRoutine(_cameraSequence);
    _cameraSequence = 0;
}

// A larger scale shows less of the level: with a base size of 5 and a scale of 2 the camera size
// becomes 2.5. The walls shrink to half as well, so they keep their place at the edges of the
// view.
void GameControl::OnScaleCameraSize(bool isInit, bool autoCamera, float scale) {
    _autoCamera = autoCamera;
    // Zero means that no size has been computed yet.
    if (_cameraSize == 0) _cameraSize = GetCameraSize(GameCamera.Get());
    if (scale == 0) return;  // a degenerate pinch must not divide by zero
    if (Node* walls = WallTf.Get()) walls->SetLocalScale({1 / scale, 1 / scale, 0});
    if (auto* c = GameCamera.Get()) c->SetOrthographicSize(_cameraSize / scale);
    // The mask camera takes the initial scale only; live pinches leave it as it is.
    if (isInit)
        if (auto* c = GameMaskCamera.Get()) c->SetOrthographicSize(_cameraSize / scale);
}

void GameControl::OnGameFloorTypeChange() {
    if (auto* c = GameCamera.Get()) c->SetBackgroundColor(Config::ResConfig::GetFloorColor());
    Node* adorn = _adorn.Get();
    if (!adorn) return;
    // The old decoration goes before the style is checked, so a style without a decoration leaves
    // the place empty.
    for (auto& child : adorn->Children()) child->Destroy();
    adorn->SetLocalPosition({1, 1, 0});
    float x = Engine::Random::Range(-4.5f, 4.5f);
    int style = Config::ResConfig::GetGameFloorType();
    // Styles count from 1: style 1 uses entry 0 of _gameAdorn, while 0 or a number beyond the list
    // has no decoration.
    if (style <= 0 || static_cast<size_t>(style) > _gameAdorn.size()) return;
    if (Node* proto = _gameAdorn[static_cast<size_t>(style - 1)].Get()) {
        Node* copy = Engine::Instantiate(*proto, adorn);
        if (copy) {
            copy->SetActive(true);
            copy->SetLocalPosition({x, 0, 0});
        }
    }
}

void GameControl::OnSoundStateChange(bool open) {
    BaseRescue* root = _rescueGame.Get();
    if (!root) return;
    open ? root->ResumeAllSound() : root->StopAllSound();
}

// --- Showing and destroying a level ---

void GameControl::ShowGameLayer(std::shared_ptr<const Engine::TemplateAsset> levelTemplate, const Bean::LevelInfo& levelInfo,
                                OnCallback callback) {
    // Needed here because the layer can be shown before Awake has run.
    EnsureInit();
    _isShowBannerState = false;
    // A banner of 100 pixels moves the view down by 0.5 units. Where height decides the fit, the
    // view is also one unit taller, so all the extra room ends up at the bottom.
    SetGameCenterPosition({0, -static_cast<float>(GetBannerHeight()) / 100 * 0.5f});
    LevelPhysics::SetGyroEnabled(false);
    // Cancels this component's waits and camera moves left over from the previous level, including
    // a result page not yet shown. The stored id is then reset because its routine is gone.
    StopAllRoutines();
    _cameraSequence = 0;
    // Raises _levelEpoch, so it has to run before the epoch for the new level is captured below.
    DestroyGame();
    FixWallCollider(false);
    FixSwitchRoleUi(false);
    FixControlUi(true);
    if (Node* walls = WallTf.Get()) walls->SetLocalScale({1, 1, 1});
    if (_cameraSize != 0)
        if (auto* c = GameMaskCamera.Get()) c->SetOrthographicSize(_cameraSize);
    // The last level left the camera under a zoom or a tour. A move of zero length restores size
    // and centre, and its callback hands the camera back to automatic fitting.
    if (!_autoCamera) {
        Engine::Ref<GameControl> self(this);
        ReallyRunCameraAnimation(_cameraSize, _cameraCenter, 0, 0, [self] {
            if (GameControl* me = self.Get()) me->_autoCamera = true;
        });
    }
    OnGameFloorTypeChange();
    // A visible layer waits 0.01 seconds before loading, and the epoch check drops that wait if
    // another level is shown meanwhile. A hidden layer loads straight away.
    if (IsControlActive()) {
        Engine::Ref<GameControl> self(this);
        const uint64_t epoch = _levelEpoch;
        WaitCallback(0.01f, [self, epoch, levelTemplate, levelInfo, callback] {
            GameControl* me = self.Get();
            if (me && me->_levelEpoch == epoch) me->LoadLevelRes(levelTemplate, levelInfo, callback);
        });
    } else {
        LoadLevelRes(std::move(levelTemplate), levelInfo, std::move(callback));
    }
}

void GameControl::LoadLevelRes(std::shared_ptr<const Engine::TemplateAsset> levelTemplate, Bean::LevelInfo levelInfo,
                               OnCallback callback) {
    Engine::Ref<GameControl> self(this);
    const uint64_t epoch = _levelEpoch;
    // Gives the controller only while it exists and still shows the level this load was started
    // for. Each stage asks again, since a load may finish much later.
    auto alive = [self, epoch]() -> GameControl* {
        GameControl* me = self.Get();
        return me && me->_levelEpoch == epoch ? me : nullptr;
    };
    // Text and triggers come before the instance because the level root may start, and ask for
    // both, soon after it is created. Both loaders also go on after a failure, so a missing file
    // does not block the level.
    LoadLevelText(levelInfo, [alive, levelInfo, levelTemplate, callback] {
        GameControl* me = alive();
        if (!me) return;
        me->LoadGameConfig(levelInfo, [alive, levelTemplate, callback] {
            GameControl* me2 = alive();
            if (me2 && levelTemplate) me2->InstantiateLevel(*levelTemplate, callback);
        });
    });
}

void GameControl::LoadLevelText(const Bean::LevelInfo& levelInfo, std::function<void()> next) {
    const std::string type = Bean::LevelTypeName(levelInfo._LevelType);
    const std::string res = levelInfo.resName;
    Engine::Ref<GameControl> self(this);
    Util::LoadUtil::LoadRes<Engine::TextAsset>(
        Config::PathConstant::GetGameTextPath(levelInfo),
        [self, next, type, res](std::shared_ptr<const Engine::TextAsset> text) {
            GameControl* me = self.Get();
            if (!me) return;
            try {
                me->ParseLevelText(*text);
            } catch (const Engine::LoadError& e) {
                // A broken text file costs the level its texts, not its start.
                me->_levelText.reset();
                LogUtil::LogError("no found text", type, res, e);
            }
            next();
        },
        [self, next, type, res](const Engine::LoadError& e) {
            GameControl* me = self.Get();
            if (!me) return;
            me->_textAsset.clear();
            // The load's message names the file, the line and what is wrong.
            LogUtil::LogError("no found text", type, res, e);
            next();
        });
}

// The source may hold text or raw data; data is used when the text is empty. Parsing can throw,
// which the callers catch.
void GameControl::ParseLevelText(const Engine::TextAsset& text) {
    const Config::Language language = Config::BuildConfig::GetLanguage();
    _levelText = text.Text().empty() ? std::make_unique<LevelText>(text.Data(), language)
                                     : std::make_unique<LevelText>(std::string_view(text.Text()), language);
}

void GameControl::LoadGameConfig(const Bean::LevelInfo& levelInfo, std::function<void()> next) {
    const std::string type = Bean::LevelTypeName(levelInfo._LevelType);
    const std::string res = levelInfo.resName;
    Engine::Ref<GameControl> self(this);
    Util::LoadUtil::LoadRes<Asset::GameAsset>(
        Config::PathConstant::GetGameGuidePath(levelInfo),
        [self, next](std::shared_ptr<const Asset::GameAsset> asset) {
            GameControl* me = self.Get();
            if (!me) return;
            // _triggerBeans will hold pointers into this asset, so it must stay in place for as
            // long as that list is in use.
            me->_gameAsset = std::move(asset);
            next();
        },
        [self, next, type, res](const Engine::LoadError& e) {
            GameControl* me = self.Get();
            if (!me) return;
            me->_gameAsset.reset();
            LogUtil::LogError("no found GameAsset", type, res, e);
            next();
        });
}

void GameControl::InstantiateLevel(const Engine::TemplateAsset& levelTemplate, OnCallback callback) {
    Node* holder = GameTf.Get();
    if (!holder) {
        Engine::Log::Error("GameControl: no level holder (GameTf) in the scene");
        return;
    }
    Node* level = Engine::Instantiate(levelTemplate.Root(), holder);
    if (!level) return;
    _rescueGame.Reset(level->GetComponent<BaseRescue>());
    level->SetLocalPosition({0, 0, 0});
    // Has to come before the keyboard is bound: the marker may arrive quickly, and StartGame
    // returns without effect in an inactive hierarchy.
    GetNode()->SetActive(true);
    if (BaseRescue* root = _rescueGame.Get())
        root->BindPlayerKeyboard(ControlUi() ? ControlUi()->GetKeyboardInput() : nullptr);
    else
        Engine::Log::Error("GameControl: the level template '" + levelTemplate.Key() + "' has no level root");
    if (callback) callback();
    // Remembers whether a banner was up when the level appeared; FixBannerState later shows one
    // only if this is true.
    _isShowBannerState = NativeBridge::NativeBridgeManager::IsShowBanner();
    FixBannerState(true);
}

void GameControl::HideGameLayer() {
    GetNode()->SetActive(false);
    DestroyGame();
}

void GameControl::DestroyGame() {
    // Raised first, so a callback set off by the teardown below already counts as belonging to an
    // old level.
    ++_levelEpoch;
    KillCameraAnimation();
    if (Node* holder = GameTf.Get())
        for (auto& child : holder->Children()) child->Destroy();
    // The cover copy lives below its own holder, not below the level, so it needs its own
    // clean-up.
    if (Node* cover = _frontCover.Get()) {
        for (auto& child : cover->Children()) child->Destroy();
        cover->SetActive(false);
    }
    _rescueGame.Reset();
    _gameAsset.reset();
    _levelText.reset();
    // These are pointers into the asset released above and must not outlive it.
    _triggerBeans.clear();
    _isPlotting = false;
    _isPlaying = false;  // no level runs until the next one starts
}

// Copies the level's cover into the controller's own holder; DestroyGame empties and hides that
// holder again.
void GameControl::ShowFrontCover(const Node& front) {
    Node* cover = _frontCover.Get();
    if (!cover) return;
    if (Node* copy = Engine::Instantiate(front, cover)) copy->SetLocalPosition({0, 0, 0});
    cover->SetActive(true);
}

// --- Controls and the result ---

void GameControl::OnMutualCallback() {
    // The button can only agree. It answers the latest offer, because ShowMutualUi replaces the
    // stored callback.
    if (curCallback) curCallback(MutualResult::AGREE);
}

bool GameControl::OnResetStateCallback() {
    BaseRescue* root = _rescueGame.Get();
    return root ? root->OnResetPlayState() : false;
}

void GameControl::OnPauseGame() {
    BaseRescue* root = _rescueGame.Get();
    if (!root) return;
    FixBannerState(false);
    root->StopAllState();
}

void GameControl::OnRecoverGame() {
    BaseRescue* root = _rescueGame.Get();
    if (!root) return;
    FixBannerState(true);
    // The root decides whether this has any effect; after a win or a loss it stays stopped.
    root->RecoverAllState();
}

bool GameControl::IsControlActive() { return GetNode() && GetNode()->ActiveInHierarchy(); }

void GameControl::OnSwitchRole() {
    if (BaseRescue* root = _rescueGame.Get()) root->OnSwitchPlayer();
}

void GameControl::OnShowGameTip() {
    if (BaseRescue* root = _rescueGame.Get()) root->OnShowGameTip();
}

void GameControl::ShowMutualUi(ObsBase*, Game::OnMutualCallback callback) {
    curCallback = std::move(callback);
    if (auto* ui = ControlUi()) ui->OnFixMutualState(true);
}

void GameControl::HideMutualUi() {
    if (auto* ui = ControlUi()) ui->OnFixMutualState(false);
}

void GameControl::ShowResetStartUi() {
    if (auto* ui = ControlUi()) ui->OnFixResetState(true);
}

void GameControl::HideResetStartUi() {
    if (auto* ui = ControlUi()) ui->OnFixResetState(false);
}

void GameControl::FixControlUi(bool show) {
    if (auto* ui = ControlUi()) ui->OnSeparateFixControl(show, show);
}

void GameControl::FixSwitchRoleUi(bool show) {
    if (auto* ui = ControlUi()) ui->OnFixSwitchRoleButtonState(show);
}

// As triggers the walls no longer block, which the root uses while it slides or zooms the scene.
void GameControl::FixWallCollider(bool isTrigger) { LevelPhysics::SetWallTrigger(WallTf.Get(), isTrigger); }

void GameControl::FixBannerState(bool show) {
    // Hiding is always passed on, but showing is refused when the level began without a banner.
    if (show && !_isShowBannerState) return;
    if (auto* ui = MainUi()) ui->FixBannerState(show);
}

void GameControl::OnGameStart() {
    if (auto* ui = ControlUi()) ui->OnFixTipButtonAnimation(false);
    _tipShowTime = kTipDelay;
    _isPlotting = false;
    _isShowTipAnimation = true;
    // The list is rebuilt for each start and holds pointers only. Removing a trigger that has
    // fired therefore changes this list and not the loaded asset.
    _triggerBeans.clear();
    if (_gameAsset)
        for (const TriggerBean& t : _gameAsset->_triggerBeans) _triggerBeans.push_back(&t);
    CheckGameStartTriggerEvent();
}

// A win first offers itself to a game-pass trigger, which then shows the result page when its last
// event ends. A loss, or a win without such a trigger, goes to the page directly.
void GameControl::OnGameResult(bool result, const std::string& obsName) {
    if (result) {
        Engine::Ref<GameControl> self(this);
        if (CheckGamePassTriggerEvent([self, obsName] {
                if (GameControl* me = self.Get()) me->ShowOverPage(true, obsName);
            }))
            return;
    }
    ShowOverPage(result, obsName);
}

void GameControl::ShowOverPage(bool result, const std::string& obsName) {
    if (isDebug) return;
    // The controls go at once while the page waits for kOverPageDelay. If another level replaces
    // this one in between, the epoch check drops the page.
    if (auto* ui = ControlUi()) ui->OnChangeControlUi(false);
    const uint64_t epoch = _levelEpoch;
    Engine::Ref<GameControl> self(this);
    WaitCallback(kOverPageDelay, [self, epoch, result, obsName] {
        GameControl* me = self.Get();
        if (!me || me->_levelEpoch != epoch) return;
        if (auto* ui = MainUi()) ui->OnGameOver(result, obsName);
    });
}

void GameControl::OnPlayerStateChange(Node* target, Bean::RoleState roleState) {
    CheckPlayerStateTriggerEvent(target, roleState);
}

void GameControl::OnTargetMutualEnd(MutualResult result, Node*, Node* src) {
    // Only an agreed interaction counts, and it is the source node that is compared with the
    // trigger's targets.
    if (result == MutualResult::AGREE) CheckTargetTriggerEvent(src);
}

void GameControl::OnSwitchPlayer(BasePlayer* player) {
    if (!player) return;
    // Characters without ICatLook leave the control colours as they are but can still fire a
    // role-switch trigger.
    if (auto* look = dynamic_cast<ICatLook*>(player))
        if (auto* ui = ControlUi()) ui->OnRoleChange(look->GetCatColor());
    CheckSwitchPlayerEvent(player->GetNode());
}

void GameControl::OnPlayerControlChange(PlayerControlState, Vec2 playerPos) { CheckPositionTriggerEvent(playerPos); }

// --- Trigger checks ---

Node* GameControl::FindInLevel(const std::string& path) const {
    BaseRescue* root = _rescueGame.Get();
    // An empty path gives null and not the level root, so an unset name matches nothing.
    if (!root || path.empty()) return nullptr;
    return root->GetNode()->Find(path);
}

bool GameControl::TargetsContain(const TriggerBean& trigger, const Node* target) const {
    // The target names are resolved on every check, so objects created or removed during play are
    // taken into account. Names that lead nowhere are skipped.
    if (!target) return false;
    for (const std::string& name : trigger._targets)
        if (Node* n = FindInLevel(name); n && n == target) return true;
    return false;
}

// Runs the trigger first and removes it afterwards unless it repeats. It is searched for again by
// pointer, because events that finish immediately can fire and remove other triggers and so shift
// the index.
void GameControl::FireTrigger(size_t index, OnCallback onCallback) {
    const TriggerBean* trigger = _triggerBeans[index];
    // Compared after the call and before the trigger is read again: if its events destroyed the
    // level, the asset behind the pointer may be gone.
    const uint64_t epoch = _levelEpoch;
    RunTriggerEvent(*trigger, std::move(onCallback));
    // The first events ran inside the call; the list is the same unless the level went with it.
    if (_levelEpoch != epoch || trigger->_isRepeat) return;
    auto it = std::find(_triggerBeans.begin(), _triggerBeans.end(), trigger);
    if (it != _triggerBeans.end()) _triggerBeans.erase(it);
}

// Only the first match in asset order fires. The loop must end there, as in the other checks,
// because firing can change the list it walks.
void GameControl::CheckGameStartTriggerEvent() {
    for (size_t i = 0; i < _triggerBeans.size(); ++i)
        if (_triggerBeans[i]->_triggerType == TriggerType::GAME_START) return FireTrigger(i, {});
}

void GameControl::CheckTargetTriggerEvent(Node* target) {
    for (size_t i = 0; i < _triggerBeans.size(); ++i)
        if (_triggerBeans[i]->_triggerType == TriggerType::TARGET && TargetsContain(*_triggerBeans[i], target))
            return FireTrigger(i, {});
}

// Runs for each position report, so a repeating trigger matches again as long as the character
// reports from inside its area.
void GameControl::CheckPositionTriggerEvent(Vec2 pos) {
    for (size_t i = 0; i < _triggerBeans.size(); ++i)
        if (_triggerBeans[i]->_triggerType == TriggerType::POSITION && _triggerBeans[i]->Contains(pos))
            return FireTrigger(i, {});
}

// True means that the trigger has taken over the callback and the caller must not show the result
// page itself. It builds its own run instead of using FireTrigger, since these events must go on
// although the level is stopped.
bool GameControl::CheckGamePassTriggerEvent(OnCallback onCallback) {
    for (size_t i = 0; i < _triggerBeans.size(); ++i) {
        if (_triggerBeans[i]->_triggerType != TriggerType::GAME_PASS) continue;
        const TriggerBean* trigger = _triggerBeans[i];
        auto run = std::make_shared<Run>();
        // Copied before the entry is erased; the run works on its own copy from here on.
        run->trigger = *trigger;
        run->onCallback = std::move(onCallback);
        run->epoch = _levelEpoch;
        if (!trigger->_isRepeat) _triggerBeans.erase(_triggerBeans.begin() + static_cast<std::ptrdiff_t>(i));
        RunEvents(run, true);
        return true;
    }
    return false;
}

void GameControl::CheckPlayerStateTriggerEvent(Node* target, Bean::RoleState roleState) {
    for (size_t i = 0; i < _triggerBeans.size(); ++i) {
        const TriggerBean& t = *_triggerBeans[i];
        // State and node must both match, so the same state reported by a different character does
        // not fire it.
        if (t._triggerType == TriggerType::ROLE_STATE && t._RoleState == roleState && TargetsContain(t, target))
            return FireTrigger(i, {});
    }
}

void GameControl::CheckSwitchPlayerEvent(Node* target) {
    for (size_t i = 0; i < _triggerBeans.size(); ++i)
        if (_triggerBeans[i]->_triggerType == TriggerType::ROLE_SWITCH && TargetsContain(*_triggerBeans[i], target))
            return FireTrigger(i, {});
}

// --- Running events ---

void GameControl::RunTriggerEvent(const TriggerBean& triggerBean, OnCallback onCallback) {
    // Also reached from the level root's ShowGameGuide with a trigger that need not be in the
    // list, so nothing here relies on _triggerBeans.
    auto run = std::make_shared<Run>();
    run->trigger = triggerBean;
    run->onCallback = std::move(onCallback);
    run->epoch = _levelEpoch;
    RunEvents(run, false);
}

void GameControl::RunEvents(std::shared_ptr<Run> run, bool afterResult) {
    run->afterResult = afterResult;
    LogUtil::LogInfo("RunTrigger", Bean::TriggerTypeName(run->trigger._triggerType), run->trigger._events.size());
    // Without events the run completes on the spot and _isPlotting is left untouched.
    if (run->trigger._events.empty()) {
        if (run->onCallback) run->onCallback();
        // The callback may have replaced the level, so the epoch is checked again before the hook
        // is called on its root.
        if (BaseRescue* root = _rescueGame.Get(); root && RunAlive(*run)) root->OnRunTriggerEventEnd(run->trigger);
        return;
    }
    _isPlotting = true;
    ReallyRunTriggerEvent(run, 0);
}

bool GameControl::RunAlive(const Run& run) const { return run.epoch == _levelEpoch; }

void GameControl::StopLevel(const Run& run) {
    // After a win the level is already stopped and has to stay so; both this and RecoverLevel then
    // do nothing.
    if (BaseRescue* root = _rescueGame.Get(); root && !run.afterResult) root->StopAllState();
}

void GameControl::RecoverLevel(const Run& run) {
    if (BaseRescue* root = _rescueGame.Get(); root && !run.afterResult) root->RecoverAllState();
}

void GameControl::ShowIfAllowed(const TriggerEvent& e) {
    // Acts only for events that allow control. Controls hidden for an event without _canControl
    // stay hidden until a later event shows them.
    if (e._canControl) FixControlUi(true);
}

void GameControl::NextEvent(std::shared_ptr<Run> run, size_t index) {
    if (!RunAlive(*run)) return;
    // With three events, index 0 leads to 1 and 1 to 2; at index 2 the test 3 < 3 fails and the
    // run ends.
    if (index + 1 < run->trigger._events.size()) return ReallyRunTriggerEvent(run, index + 1);
    // Cleared before the callback, which may start another run that sets it again.
    _isPlotting = false;
    if (run->onCallback) run->onCallback();
    if (BaseRescue* root = _rescueGame.Get(); root && RunAlive(*run)) root->OnRunTriggerEventEnd(run->trigger);
}

void GameControl::ReallyRunTriggerEvent(std::shared_ptr<Run> run, size_t index) {
    if (!RunAlive(*run)) return;
    BaseRescue* root = _rescueGame.Get();
    if (!run->afterResult && (!root || !root->IsPlaying())) {
        // Dropped, without its completion; the story is over, so pause and back work again.
        _isPlotting = false;
        return;
    }
    // Refers into the run's own copy of the trigger. Callbacks keep the run and the index and look
    // the event up again, so they do not depend on this reference.
    const TriggerEvent& e = run->trigger._events[index];
    // Guide, ShowControlUI and DoMutual are exempt from the automatic hiding; the first two set
    // the controls themselves below.
    if (e._eventType != EventType::Guide && e._eventType != EventType::ShowControlUI &&
        e._eventType != EventType::DoMutual && !e._canControl)
        FixControlUi(false);
    LogUtil::LogInfo("TriggerEvent", index, Bean::EventTypeName(e._eventType));
    Engine::Ref<GameControl> self(this);
    auto next = [self, run, index] {
        if (GameControl* me = self.Get()) me->NextEvent(run, index);
    };
    switch (e._eventType) {
        case EventType::Talk:
        case EventType::Introduce: {
            StopLevel(*run);
            auto closed = [self, run, index, next] {
                GameControl* me = self.Get();
                if (!me || !me->RunAlive(*run)) return;
                // The level must be running again before next(), because the following event is
                // dropped when the root is not playing.
                me->RecoverLevel(*run);
                me->ShowIfAllowed(run->trigger._events[index]);
                next();
            };
            if (auto* ui = MainUi())
                ui->OnShowGamePlot(e, _levelText.get(), closed);
            else
                closed();  // no screen to show it on: the story is skipped, the level goes on
            break;
        }
        case EventType::Action: RunActionEvent(run, index); break;
        case EventType::Camera:
            if (e._cameraFocusBeans.empty()) {
                ShowIfAllowed(e);
                next();
                break;
            }
            // Keeps Update from refitting the camera during the tour if the screen size changes.
            _autoCamera = false;
            StopLevel(*run);
            // The level stays stopped through all steps and the way back. The return goes to the
            // standard size and centre, and only then do automatic fitting and play resume.
            RunCameraAnimation(run, index, 0, [self, run, index, next] {
                GameControl* me = self.Get();
                if (!me || !me->RunAlive(*run)) return;
                me->ReallyRunCameraAnimation(me->_cameraSize, me->_cameraCenter, kCameraReturnTime, 0,
                                             [self, run, index, next] {
                                                 GameControl* me2 = self.Get();
                                                 if (!me2 || !me2->RunAlive(*run)) return;
                                                 me2->_autoCamera = true;
                                                 me2->RecoverLevel(*run);
                                                 me2->ShowIfAllowed(run->trigger._events[index]);
                                                 next();
                                             });
            });
            break;
        case EventType::UFO: {
            Node* n = FindInLevel(e._Ufo);
            IUfoAction* ufo = n ? n->GetComponent<IUfoAction>() : nullptr;
            if (!ufo) {
                Engine::Log::Error("trigger event: no UFO at '" + e._Ufo + "'");
                ShowIfAllowed(e);
                next();
                break;
            }
            n->SetActive(true);
            // Set before PlayAnimation, so that even an immediate completion is reported. The
            // level is not stopped while the UFO flies.
            ufo->SetCompleteCallback([self, run, index, next] {
                GameControl* me = self.Get();
                if (!me || !me->RunAlive(*run)) return;
                me->ShowIfAllowed(run->trigger._events[index]);
                next();
            });
            ufo->PlayAnimation(false);
            break;
        }
        case EventType::Guide:
            // A guide can allow movement and action separately, for example moving only. The level
            // keeps running while the guide is shown.
            if (auto* ui = ControlUi()) ui->OnSeparateFixControl(e._canMove, e._canAction);
            if (auto* ui = MainUi())
                ui->OnShowGameGuide(e, _levelText.get(), next);
            else
                next();
            break;
        case EventType::ShowControlUI:
            FixControlUi(e._canControl);
            next();
            break;
        case EventType::DoMutual:
            // The setting outlasts this run and holds until something sets it again.
            if (root) root->SetCanMutual(e._canMutual);
            next();
            break;
        case EventType::FixGameState:
            // If this stops the level, the next event finds it not playing and the run is dropped.
            // As the last event it still completes normally.
            if (root && !run->afterResult) root->FixGameState(e._isStartGame);
            next();
            break;
        default:
            // A value no event type has (the asset's load should have refused it): skipped, so
            // the story goes on and never hangs.
            Engine::Log::Error("trigger event: unknown event type " + std::to_string(static_cast<int>(e._eventType)));
            ShowIfAllowed(e);
            next();
            break;
    }
}

void GameControl::RunActionEvent(std::shared_ptr<Run> run, size_t index) {
    const TriggerEvent& e = run->trigger._events[index];
    // The deciding action: the largest walk time, the first of equal ones.
    int deciding = -1;
    float best = -1;
    // Walk times of 0, 2 and 2 pick index 1: 0 beats the starting -1, 2 beats 0, and the second 2
    // is not larger. If all are 0, the first action decides.
    for (size_t i = 0; i < e._ActionBeans.size(); ++i)
        if (e._ActionBeans[i]._moveTime > best) {
            best = e._ActionBeans[i]._moveTime;
            deciding = static_cast<int>(i);
        }
    Engine::Ref<GameControl> self(this);
    auto finished = [self, run, index] {
        GameControl* me = self.Get();
        if (!me || !me->RunAlive(*run)) return;
        const TriggerEvent& ev = run->trigger._events[index];
        auto go = [self, run, index] {
            GameControl* me2 = self.Get();
            if (!me2 || !me2->RunAlive(*run)) return;
            me2->ShowIfAllowed(run->trigger._events[index]);
            me2->NextEvent(run, index);
        };
        // The event's own delay comes after the deciding action has ended, not before the actions
        // start.
        if (ev._delay > 0)
            me->WaitCallback(ev._delay, go);
        else
            go();
    };
    for (size_t i = 0; i < e._ActionBeans.size(); ++i) {
        const Bean::ActionBean& a = e._ActionBeans[i];
        Node* n = FindInLevel(a._objectName);
        ICatAction* cat = n ? n->GetComponent<ICatAction>() : nullptr;
        if (!cat) continue;
        // The actions start together, but only the deciding one carries the completion, so the run
        // moves on once and not once per character.
        OnCallback end = static_cast<int>(i) == deciding ? OnCallback(finished) : OnCallback();
        if (a._actionType == Bean::ActionType::Static) {
            cat->PlayAnimation(a._actionName, a._loop, end);
        } else {
            // The clip gets no completion of its own here; for a walk, arriving is what counts.
            cat->PlayAnimation(a._actionName, a._loop, {});
            cat->MovePosition(a._Posx, a._moveTime, end);
        }
    }
}

// Plays step curIndex and calls itself for the next one when that step has ended. With two steps
// it runs 0 and 1, and the call with 2 passes the end and reports the tour as done.
void GameControl::RunCameraAnimation(std::shared_ptr<Run> run, size_t index, size_t curIndex, OnCallback callback) {
    const auto& beans = run->trigger._events[index]._cameraFocusBeans;
    if (curIndex >= beans.size()) {
        if (callback) callback();
        return;
    }
    const Bean::CameraFocusBean& step = beans[curIndex];
    Engine::Ref<GameControl> self(this);
    auto after = [self, run, index, curIndex, callback] {
        GameControl* me = self.Get();
        if (me && me->RunAlive(*run)) me->RunCameraAnimation(run, index, curIndex + 1, callback);
    };
    // Looked up when the step begins, so an object that has moved since the tour started is
    // centred where it is now.
    Node* target = FindInLevel(step._targetName);
    Engine::Camera* cam = GameCamera.Get();
    if (!target || !cam) {
        Engine::Log::Error("trigger event: no camera target '" + step._targetName + "'");
        // A step that cannot be shown is logged and skipped without its hold time, so the rest of
        // the tour still plays.
        return after();
    }
    // The destination is a local position, so the target is expressed in the frame of the
    // camera's parent; taken in the camera's own frame, every step after the first would be
    // offset by where the previous step left the camera.
    Node* frame = cam->GetNode()->Parent();
    Vec2 p = target->Position().xy();
    Vec2 dst = frame ? frame->InverseTransformPoint(p) : p;
    // The move takes _animationTime and the hold _waitTime, so a step with 0.5 and 1 hands over to
    // the next after 1.5 seconds.
    ReallyRunCameraAnimation(step._cameraSize, dst, step._animationTime, step._waitTime, after);
}

}  // namespace Torvane::Game
