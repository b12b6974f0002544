#pragma once
// The player character: a BasePlayer drawn by one of its skeletons. Five forms (a can changes
// the form, the reset button changes it back) and three colours of the default form, each a
// skeleton of its own under `_content`; the animation and sound of every movement state and
// scripted action; every way the cat dies, reported to the level root as one loss naming the
// killer's tag; keys, brick walls, guard dogs and piranhas as the cat meets them; the
// current-player marker above its head and the marker saying it may leave through the exit.
//
// `_content`'s horizontal scale sign is the facing. The visible skeleton's node is scaled by a
// per-form factor times `_catScale` and the pinch scale, and the colliders follow its drawn
// bounds: 0.6 x 0.92 of its width by 0.92 of its height, standing on the cat's origin.
#include <climits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/ObsConstant.h"
#include "game/play/ILevelActors.h"
#include "game/player/BasePlayer.h"
#include "game/player/CatColor.h"
#include "game/player/ICatTargets.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Game {

enum class CatDirection : int32_t { Right = 0, Left = 1 };

class Cat : public BasePlayer, public ICatAction, public ICatLook {
public:
    using Skeletons = std::vector<Engine::Ref<Engine::SkeletonAnimation>>;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _content;                             // visual root; its x scale sign is the facing
    Engine::Ref<Engine::Node> _passFlag;                            // shown while the cat may leave through the exit
    Engine::Ref<Engine::SkeletonAnimation> _showSkeletonAnimation;  // the change effect
    Skeletons _defaultSks;                                          // [0] red, [1] blue, [2] green
    Skeletons _drillSks, _muscleSks, _floatSks, _heightSks;
    Engine::Ref<Engine::AudioSource> _audioSource;
    // Clip keys: walking (looped), death, jump, pushing (looped), attack.
    std::string bc_walk, bc_die, bc_jump, bc_push, bc_break;
    // Heard over the death when a platform, box or mirror comes down on the cat.
    std::string bc_crush;
    float _catScale = 1;
    CatColor _catColor = CatColor::Red;
    CatType _catType = CatType::Default;
    CatDirection _direction = CatDirection::Right;

    // --- Runtime ---
    Engine::Ref<Engine::SkeletonAnimation> _curSke;  // the visible skeleton
    int _sortingOrder = 10;
    bool _isAnimation = false;  // a scripted animation runs: player control is suspended
    int _layerMask = INT_MAX;   // drawing layer as a physics layer number; INT_MAX: unset
    bool _isDie = false;

    static constexpr float kColliderWidthShare = 0.92f * 0.6f;
    static constexpr float kColliderHeightShare = 0.92f;
    static constexpr float kPassFlagDrop = 0.2f;  // world units below the current-player marker
    static constexpr float kChangeDelay = 0.1f;   // seconds from eating a can to the new form
    static constexpr float kCrushSpeed = 0.1f;    // downward speed of a box or platform that kills
    static constexpr float kStoneSpeed = 0.01f;   // speed of a stone piece that kills
    static constexpr float kPushProbe = 0.001f;   // how near a pushed body still counts
    // World units below the level root at which a falling cat is lost: three play-field heights,
    // far below any floor a level has, long before the physics loses its precision.
    static constexpr float kFallDepth = 32.4f;

    std::string GetObsTag() const override { return ObsConstant::Cat; }

    // --- Colour and form ---
    CatColor GetCatColor() const override { return _catColor; }
    // The same colour again does nothing; a new one rebuilds the look.
    void SetCatColor(CatColor color);
    CatType GetCatType() const { return _catType; }
    // Kinds 0 to 3 give the form one higher; the look is rebuilt in every case.
    void SetCatType(TinType kind);
    static CatType TranslateType(TinType kind);
    bool IsDie() const { return _isDie; }
    // The change effect is showing.
    bool IsChangeCatType() const;
    void PlayShowAnimation();

    // --- Actions ---
    // Faces `target` and attacks; `callback` when the attack ends.
    void DoAttack(Engine::Node* target, HomeUI::OnCallback callback);
    // Pulls a lever, or works a machine, facing `target`; idle again at the end.
    void DoOpenHandler(Engine::Node* target);
    void DoOpenMachine(Engine::Node* target);
    // Dies once (later calls are ignored); `callback` when the death clip ends.
    void OnDie(Engine::Node* target, bool fixDirection, HomeUI::OnCallback callback);
    // Faces right when `target` is to the right, left when to the left.
    void FixDirection(const Engine::Node* target);
    // Scripted clips and walks of level events.
    void PlayAnimation(const std::string& name, bool loop, HomeUI::OnCallback callback) override;
    void MovePosition(float posX, float time, HomeUI::OnCallback callback) override;

    // --- Look ---
    void FixSprite();
    void UpRendererSize();
    // The form's factor of the skeleton's scale.
    static float FormScale(CatType type);
    Engine::SkeletonAnimation* GetCurSkeleton() const { return _curSke.Get(); }
    // The visible skeleton's clip, "" when none.
    std::string CurrentClip() const;

    // --- Hooks ---
    void OnObsAwake() override;
    void OnObsUpdate() override;
    void OnObsDestroy() override;
    void OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* hit, bool focus) override;
    void OnJumpState() override;
    void OnRunState(int direction) override;
    void OnDirectionChange(int direction) override;
    void OnIdleState() override;
    void SetPlayerFlag(Engine::Node* flag) override;
    void SetSortLayer(int order) override;
    void SetLayerMask(int layer) override;
    void FixPassFlag(bool show) override;
    void OnZoomScaleChange(float scale) override;
    bool ResetState() override;
    bool IsDefaultState() override { return _catType == CatType::Default; }
    void OnObsTriggerExit2D(Engine::Collider2D& other) override;
    void OnObsTriggerEnter2D(Engine::Collider2D& other) override;
    void OnObsControllerColliderEnter(const Engine::Collision2D& collision, CollisionDirection dir) override;
    void OnObsControllerColliderExit(const Engine::Collision2D& collision) override;

    // --- Engine callbacks ---
    void FixedUpdate() override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;

    static void Reflect(Engine::Reflector<Cat>& r) {
        r.Base<BasePlayer>();
        r.Field("_content", &Cat::_content);
        r.Field("_passFlag", &Cat::_passFlag);
        r.Field("_showSkeletonAnimation", &Cat::_showSkeletonAnimation);
        r.Field("_defaultSks", &Cat::_defaultSks);
        r.Field("_drillSks", &Cat::_drillSks);
        r.Field("_muscleSks", &Cat::_muscleSks);
        r.Field("_floatSks", &Cat::_floatSks);
        r.Field("_heightSks", &Cat::_heightSks);
        r.Field("_audioSource", &Cat::_audioSource);
        r.Field("bc_walk", &Cat::bc_walk);
        r.Field("bc_die", &Cat::bc_die);
        r.Field("bc_jump", &Cat::bc_jump);
        r.Field("bc_push", &Cat::bc_push);
        r.Field("bc_break", &Cat::bc_break);
        r.Field("bc_crush", &Cat::bc_crush);
        r.Field("_catScale", &Cat::_catScale);
        r.Field("_catColor", &Cat::_catColor);
        r.Field("_catType", &Cat::_catType);
        r.Field("_direction", &Cat::_direction);
    }

private:
    // Starts a clip on the visible skeleton under the cat's own key.
    void Play(const std::string& name, bool loop, HomeUI::OnCallback onEnd = {});
    void PlaySound(const std::string& clipKey, bool loop);
    void StopSound();
    // A scripted animation takes over: control stops, and so does the run it interrupts.
    void BeginAnimation();
    // A lever or a machine: face it, play `clip` once, then idle.
    void DoWork(Engine::Node* target, const std::string& clip);
    void DoPush();
    void PlaceMarkers(float drawnHeight);
    Engine::SkeletonAnimation* PickSkeleton() const;
    // Pauses every object, then dies; the loss names `tag`.
    void Die(Engine::Node* killer, bool fixDirection, const std::string& tag);
    // Starts "die" on the visible skeleton; its end reports the death once.
    void PlayDeathClip();
    bool FellOut() const;
    // The sorting layer of `_layerMask`.
    int DrawingLayer() const;
    // The other body's velocity as the contact began (before the solver stopped it).
    Engine::Vec2 ImpactVelocity(const Engine::Collision2D& collision) const;
    void TakeKey(ObsBase* obs);
    bool EatTin(ObsBase* obs);

    Engine::Vec2 _preStepVelocity{};  // the body's velocity as the last physics step began
    bool _changePending = false;      // a can was eaten and the new form is not on yet
    bool _bitten = false;             // a dog or a piranha has started its deadly attack
    HomeUI::OnCallback _onDeathEnd;   // the death's report, until the death clip ends
    int64_t _deathKey = 0;            // the clip key the death clip's end is registered under
};

}  // namespace Torvane::Game
