/*
 * Turns input states, contacts and triggers into the cat's form, clips, sounds and death. Form and
 * colour pick one skeleton; FixSprite shows it, carries the running clip over and has the
 * colliders and markers refitted to its drawn size. Two flags steer the rest: _isAnimation
 * suspends the base frame update during a one-off clip or scripted move, and _isDie makes the
 * contact and movement handlers return early. Deaths meet in OnDie, whose clip runs under the
 * skeleton's own key and reports its end once. Delayed callbacks hold Refs and test them again,
 * because the cat or its partner may be gone by then.
 */
#include "game/player/Cat.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/obstacles/IShine.h"
#include "game/obstacles/ObsUtil.h"
#include "game/obstacles/SkeletonUtil.h"
#include "game/obstacles/catalogue/danger/Spikes.h"
#include "game/obstacles/catalogue/danger/SpikesGroup.h"
#include "game/obstacles/catalogue/doors/KeyDoor.h"
#include "game/obstacles/catalogue/doors/KeyObs.h"  // its settings name the door and the spike row
#include "game/play/BaseRescue.h"
#include "game/play/GameControl.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::SkeletonAnimation;
using Engine::Vec2;
using Engine::Vec3;
using Util::ObsUtil;
using Util::SkeletonUtil;

namespace {

// Clip names double as the movement state: handlers compare CurrentClip() with them before
// starting anything, and FixSprite replays the same name on another form's skeleton.
const std::string kIdle = "idle", kWalk = "walk", kJump = "tiao", kPush = "tui", kAttack = "gongji", kDie = "die",
                  kLever = "layaogan", kMachine = "jiqi", kChange = "huanzhuang2";

// A null skeleton, or one without a node, counts as hidden, so callers can pass the result of
// Get() unchecked.
bool Visible(const SkeletonAnimation* s) { return s && s->GetNode() && s->GetNode()->ActiveSelf(); }

// The height the marker draws at, in world units.
float DrawnHeight(Node* marker) {
    // A sprite wins over a skeleton when the marker has both. The absolute value keeps the height
    // positive under a mirrored parent.
    if (auto* sprite = marker->GetComponentInChildren<Engine::SpriteRenderer>(true))
        return sprite->Size().y * std::fabs(sprite->GetNode()->LossyScale().y);
    if (auto* ske = marker->GetComponentInChildren<SkeletonAnimation>(true)) return ske->Bounds().Size().y;
    // With nothing drawn the marker adds no height of its own, and PlaceMarkers puts it right at
    // the cat's top.
    return 0;
}

}  // namespace

// --- Colour and form ------------------------------------------------------------------------

CatType Cat::TranslateType(TinType kind) {
    // Unlisted kinds map to Default. EatTin compares this result with the present form, so a cat
    // in its default form leaves such a can alone.
    switch (kind) {
        case TinType::Drill: return CatType::Drill;
        case TinType::Muscle: return CatType::Muscle;
        case TinType::Float: return CatType::Float;
        case TinType::Height: return CatType::Height;
        default: return CatType::Default;
    }
}

void Cat::SetCatColor(CatColor color) {
    // Setting the same colour again must not swap the skeleton, which would start the running clip
    // anew.
    if (color == _catColor) return;
    _catColor = color;
    FixSprite();
}

void Cat::SetCatType(TinType kind) {
    const int k = static_cast<int>(kind);
    // The cast relies on each form being numbered one above its can: kind 2 gives form 3. A kind
    // outside 0 to 3 keeps the present form.
    if (k >= 0 && k <= 3) _catType = static_cast<CatType>(k + 1);
    FixSprite();
}

// The effect's visibility is the flag itself: PlayShowAnimation switches the node on and the end
// of its clip switches it off. Water does not drown the cat in between.
bool Cat::IsChangeCatType() const { return Visible(_showSkeletonAnimation.Get()); }

void Cat::PlayShowAnimation() {
    SkeletonAnimation* effect = _showSkeletonAnimation.Get();
    if (!effect) return;
    effect->GetNode()->SetActive(true);
    Engine::Ref<SkeletonAnimation> ref(effect);
    // Keyed by the effect itself, so the cat's own clips do not cancel its end.
    SkeletonUtil::PlayAnimation(SkeletonUtil::HashOf(effect), effect, kChange, false, [ref] {
        if (SkeletonAnimation* e = ref.Get()) e->GetNode()->SetActive(false);
    });
}

// Base factor of each form, multiplied in UpRendererSize by the cat's scale and the zoom: a Drill
// cat at scale 1 and zoom 1.5 is drawn at 0.4 * 1 * 1.5 = 0.6.
float Cat::FormScale(CatType type) {
    switch (type) {
        case CatType::Drill: return 0.4f;
        case CatType::Muscle: return 0.4f;
        case CatType::Float: return 0.3f;
        case CatType::Height: return 0.5f;
        default: return 0.5f;
    }
}

// Form goes before colour: a changed cat uses slot 0 of its form's list whatever its colour. A
// list that is too short yields null, which FixSprite accepts.
SkeletonAnimation* Cat::PickSkeleton() const {
    auto first = [](const Skeletons& list, size_t i) -> SkeletonAnimation* {
        return i < list.size() ? list[i].Get() : nullptr;
    };
    switch (_catType) {
        case CatType::Drill: return first(_drillSks, 0);
        case CatType::Muscle: return first(_muscleSks, 0);
        case CatType::Float: return first(_floatSks, 0);
        case CatType::Height: return first(_heightSks, 0);
        default: break;
    }
    switch (_catColor) {
        case CatColor::Red: return first(_defaultSks, 0);
        case CatColor::Blue: return first(_defaultSks, 1);
        case CatColor::Green: return first(_defaultSks, 2);
    }
    // Reached only with a colour value outside the three; it falls back to the red slot.
    return first(_defaultSks, 0);
}

void Cat::FixSprite() {
    SkeletonAnimation* next = PickSkeleton();
    _playerMode = _catType == CatType::Default ? PlayerMode::Default : PlayerMode::Other;
    std::string clip;
    bool loop = false;
    // Without a visible skeleton the clip name stays empty and nothing is replayed. That is the
    // case on waking, where the first clip comes from a later movement state.
    if (SkeletonAnimation* cur = _curSke.Get(); Visible(cur)) {
        clip = cur->CurrentClip();
        loop = cur->CurrentLoop();
        cur->GetNode()->SetActive(false);
    }
    _curSke.Reset(next);
    // With no skeleton for this form the cat is left undrawn, and its colliders keep the size they
    // had.
    if (!next) return;
    next->GetNode()->SetActive(true);
    // The report empties _onDeathEnd, so a swap after the death was reported takes the ordinary
    // branch below.
    if (_isDie && _onDeathEnd) {
        // A form that changes as the cat dies (a can eaten just before): the death goes on, and
        // is reported, on the new skeleton.
        PlayDeathClip();
    } else if (!clip.empty()) {
        // Replaying under the cat's key cancels the end callback of a one-off clip, and that
        // callback would have cleared this flag. Left set, it would keep the cat frozen.
        _isAnimation = false;
        Play(clip, loop);
    }
    // Drawing layer and order live on each skeleton's renderer, so the newly shown one must be
    // given the current values.
    if (auto* renderer = next->GetNode()->GetComponent<Engine::SkeletonRenderer>()) {
        renderer->SetSortingLayer(DrawingLayer());
        renderer->SetSortingOrder(_sortingOrder);
    }
    UpRendererSize();
}

void Cat::UpRendererSize() {
    SkeletonAnimation* ske = _curSke.Get();
    if (!ske) return;
    Node* skeNode = ske->GetNode();
    // The scale has to be set before the bounds are read, since collider and markers are derived
    // from the size as drawn.
    const float s = FormScale(_catType) * _catScale * _zoomScale;
    skeNode->SetLocalScale({s, s, 1});
    const Vec2 drawn = ske->Bounds().Size();
    // Bounds are divided by the node's own scale to get local units: a drawn height of 1.2 under a
    // scale of 2 gives 0.6. The zero check guards that division.
    float sy = GetNode()->LocalScale().y;
    if (sy == 0) sy = 1;
    const float w = drawn.x / sy, h = drawn.y / sy;
    // Raising the box by half its height puts its bottom edge on the origin, where the ground rays
    // start.
    SetCollider2DSize({w * kColliderWidthShare, h * kColliderHeightShare}, {0, h * kColliderHeightShare / 2});
    PlaceMarkers(h);
    if (SkeletonAnimation* effect = _showSkeletonAnimation.Get()) {
        // The form factor is left out, so the change effect keeps one size across forms.
        const float e = _catScale * _zoomScale;
        effect->GetNode()->SetLocalScale({e, e, 1});
    }
}

// Takes the height in the cat's local units, as UpRendererSize computes it, and stacks the markers
// on the skeleton's own offset.
void Cat::PlaceMarkers(float drawnHeight) {
    SkeletonAnimation* ske = _curSke.Get();
    if (!ske) return;
    const Vec3 at = ske->GetNode()->LocalPosition();
    Node* flag = _playerFlag.Get();
    const float flagHeight = flag ? DrawnHeight(flag) : 0;
    // Two thirds of the flag's height are added above the cat: a flag 0.3 high is raised by 0.2.
    const Vec3 top{at.x, drawnHeight + at.y + flagHeight / 1.5f, 0};
    // The reference can outlast the handover of the flag to another character. Its position is
    // local to its parent, so it is moved only while it hangs on this cat.
    if (flag && flag->Parent() == GetNode()) flag->SetLocalPosition(top);
    if (Node* pass = _passFlag.Get()) pass->SetLocalPosition({top.x, top.y - kPassFlagDrop, 0});
}

// Gives an empty name for a hidden or missing skeleton. That equals none of the clip names, so the
// "already playing" checks let a new clip start.
std::string Cat::CurrentClip() const {
    SkeletonAnimation* s = _curSke.Get();
    return Visible(s) ? s->CurrentClip() : std::string();
}

// --- Clips and sounds -----------------------------------------------------------------------

void Cat::Play(const std::string& name, bool loop, HomeUI::OnCallback onEnd) {
    SkeletonAnimation* s = _curSke.Get();
    // Every clip started here shares the cat's key, so a new one cancels the end callback of the
    // one before. Code that relies on onEnd must allow for it never coming.
    SkeletonUtil::PlayAnimation(SkeletonUtil::HashOf(this), Visible(s) ? s : nullptr, name, loop, std::move(onEnd));
}

void Cat::PlaySound(const std::string& clipKey, bool loop) { PlayClip(_audioSource.Get(), clipKey, loop); }

void Cat::StopSound() {
    if (Engine::AudioSource* source = _audioSource.Get()) Manager::AudioManager::StopSound(source);
}

void Cat::BeginAnimation() {
    // The base update is skipped while this is set, so each caller must arrange an end that clears
    // it.
    _isAnimation = true;
    // Nothing brakes the cat once its frame update is suspended, so the sideways speed is dropped
    // here. The vertical speed stays, and a cat in the air goes on falling.
    if (Engine::Rigidbody2D* body = rb2d.Get(); body && body->IsDynamic()) body->SetVelocity({0, body->Velocity().y});
}

// --- Creation and the frame -----------------------------------------------------------------

void Cat::OnObsAwake() {
    BasePlayer::OnObsAwake();
    // INT_MAX marks a drawing layer nobody has set. It must be replaced before FixSprite below,
    // which turns it into a sorting layer.
    if (_layerMask == INT_MAX) _layerMask = GetNode()->Layer();
    OnDirectionChange(_direction == CatDirection::Left ? -1 : 1);
    // Whatever the template left switched on is hidden, so that only the skeleton FixSprite picks
    // is seen.
    for (const Skeletons* list : {&_defaultSks, &_drillSks, &_muscleSks, &_floatSks, &_heightSks})
        for (const auto& s : *list)
            if (SkeletonAnimation* ske = s.Get()) ske->GetNode()->SetActive(false);
    if (SkeletonAnimation* effect = _showSkeletonAnimation.Get()) effect->GetNode()->SetActive(false);
    if (Node* pass = _passFlag.Get()) pass->SetActive(false);
    FixSprite();
}

void Cat::OnObsUpdate() {
    // Tested ahead of the animation check, so a cat that drops out during a scripted clip still
    // dies.
    if (!_isDie && FellOut()) Die(nullptr, false, ObsConstant::Fall);
    // A scripted animation freezes control, ground probing and the motion report.
    if (!_isAnimation) BasePlayer::OnObsUpdate();
}

bool Cat::FellOut() const {
    // The limit is measured from the level root's height, not from world zero, and counts only in
    // game state 0, so a fall after the level has ended fails nothing.
    if (!isGameStart) return false;
    BaseRescue* root = GetRescueGame();
    if (!root || root->_gameState != 0) return false;
    return GetNode()->Position().y < root->GetNode()->Position().y - kFallDepth;
}

void Cat::OnObsDestroy() {
    // The death clip and the change effect are keyed by their skeletons, not by the cat.
    if (_deathKey) SkeletonUtil::UnRegisterAll(_deathKey);
    if (SkeletonAnimation* effect = _showSkeletonAnimation.Get()) SkeletonUtil::UnRegisterAll(SkeletonUtil::HashOf(effect));
    BasePlayer::OnObsDestroy();
}

void Cat::FixedUpdate() {
    BasePlayer::FixedUpdate();
    // Contact callbacks see velocities the collision has already changed. This keeps the speed the
    // cat took into the step, for ImpactVelocity.
    if (Engine::Rigidbody2D* body = rb2d.Get()) _preStepVelocity = body->Velocity();
}

// --- Movement states ------------------------------------------------------------------------

void Cat::OnRunState(int direction) {
    if (_isDie) return;
    OnDirectionChange(direction);
    const std::string clip = CurrentClip();
    // In the air the cat only turns and keeps its clip. The push clip is kept too, because running
    // input continues all the while the cat pushes.
    if (_isGrounded && clip != kWalk && clip != kPush) {
        _isAnimation = false;
        Play(kWalk, true);
        PlaySound(bc_walk, true);
    }
}

void Cat::OnIdleState() {
    // The base calls this on every idle frame, so a cat already idle returns before its sound and
    // clip are touched. Callers ending a scripted clip must clear _isAnimation first, or this does
    // nothing.
    if (_isDie || _isAnimation || CurrentClip() == kIdle) return;
    StopSound();
    Play(kIdle, true);
}

void Cat::OnJumpState() {
    if (_isDie || CurrentClip() == kJump) return;
    _isAnimation = false;
    Play(kJump, false);
    PlaySound(bc_jump, false);
}

void Cat::OnDirectionChange(int direction) {
    Node* content = _content.Get();
    if (!content) return;
    Vec3 s = content->LocalScale();
    // Starting from the absolute value makes repeated calls harmless: -0.5 stays -0.5 for left and
    // becomes 0.5 for right. Any value but -1 faces right.
    s.x = direction == -1 ? -std::fabs(s.x) : std::fabs(s.x);
    content->SetLocalScale(s);
}

void Cat::FixDirection(const Node* target) {
    if (!target) return;
    const float mine = GetNode()->Position().x, theirs = target->Position().x;
    // At equal x neither test holds, and the cat keeps the way it faces.
    if (mine < theirs) OnDirectionChange(1);
    if (mine > theirs) OnDirectionChange(-1);
}

// --- Markers and drawing --------------------------------------------------------------------

void Cat::SetPlayerFlag(Node* flag) {
    BasePlayer::SetPlayerFlag(flag);
    // The flag may arrive before a skeleton is chosen. UpRendererSize returns at once without one,
    // which would leave the flag unplaced.
    if (!_curSke) FixSprite();
    UpRendererSize();
}

void Cat::SetSortLayer(int order) {
    BasePlayer::SetSortLayer(order);
    // Stored before FixSprite can run, and kept so that later form changes hand the same order to
    // their renderer.
    _sortingOrder = order;
    if (!Visible(_curSke.Get())) FixSprite();
    if (SkeletonAnimation* s = _curSke.Get())
        if (auto* renderer = s->GetNode()->GetComponent<Engine::SkeletonRenderer>()) renderer->SetSortingOrder(order);
}

void Cat::SetLayerMask(int layer) {
    _layerMask = layer;
    if (!Visible(_curSke.Get())) FixSprite();
    if (SkeletonAnimation* s = _curSke.Get())
        if (auto* renderer = s->GetNode()->GetComponent<Engine::SkeletonRenderer>())
            renderer->SetSortingLayer(DrawingLayer());
}

int Cat::DrawingLayer() const {
    // The sorting layer named after the physics layer, as the engine's table defines it.
    return Engine::SortingLayers::ValueOf(Engine::Physics2D::LayerToName(_layerMask));
}

void Cat::FixPassFlag(bool show) {
    if (Node* pass = _passFlag.Get()) pass->SetActive(show);
}

void Cat::OnZoomScaleChange(float /*scale*/) { UpRendererSize(); }

bool Cat::ResetState() {
    // Refused during the death clip or a scripted one: the swap would replace that clip and cancel
    // its end.
    if (CurrentClip() == kDie || _isAnimation) return false;
    _catType = CatType::Default;
    // The question asked at a brick wall depends on the drill form, so it is taken down together
    // with the form.
    if (BaseRescue* root = GetRescueGame())
        if (GameControl* gc = root->GetGameControl()) gc->HideMutualUi();
    FixSprite();
    return true;
}

// --- Actions --------------------------------------------------------------------------------

void Cat::DoAttack(Node* target, HomeUI::OnCallback callback) {
    // A dying cat drops the request and the callback is not called.
    if (_isDie) return;
    FixDirection(target);
    PlaySound(bc_break, false);
    BeginAnimation();
    Engine::Ref<Cat> self(this);
    Play(kAttack, false, [self, callback] {
        // Cleared before the callback, so that the callback may start another animation without
        // having its flag wiped. The callback runs even if the cat has gone.
        if (Cat* me = self.Get()) me->_isAnimation = false;
        if (callback) callback();
    });
}

void Cat::DoOpenHandler(Node* target) { DoWork(target, kLever); }

void Cat::DoOpenMachine(Node* target) { DoWork(target, kMachine); }

void Cat::DoWork(Node* target, const std::string& clip) {
    if (_isDie) return;
    FixDirection(target);
    StopSound();
    BeginAnimation();
    Engine::Ref<Cat> self(this);
    Play(clip, false, [self] {
        if (Cat* me = self.Get()) {
            // Has to come before OnIdleState, which returns while the flag is set.
            me->_isAnimation = false;
            me->OnIdleState();
        }
    });
}

void Cat::PlayAnimation(const std::string& name, bool loop, HomeUI::OnCallback callback) {
    // A looping clip leaves control with the player, so the ordinary walk, jump and idle states
    // can replace it.
    if (!loop) BeginAnimation();
    Engine::Ref<Cat> self(this);
    Play(name, loop, [self, loop, callback] {
        if (Cat* me = self.Get(); me && !loop) {
            me->_isAnimation = false;
            me->OnIdleState();
        }
        if (callback) callback();
    });
}

void Cat::MovePosition(float posX, float time, HomeUI::OnCallback callback) {
    // Suspends the frame update so that running input does not work against the tween. The flag is
    // cleared when the move completes.
    BeginAnimation();
    Node* node = GetNode();
    OnDirectionChange(posX < node->Position().x ? -1 : 1);
    // posX is carried into the parent's axes as a vector: its rotation and scale apply, its
    // position does not.
    Node* parent = node->Parent();
    const float localX = parent ? parent->WorldMatrix().Inverse().ApplyVector({posX, 0}).x : posX;
    Engine::Ref<Cat> self(this);
    Engine::Tween::LocalMoveX(node, localX, time).SetEase(Engine::Ease::Linear).OnComplete([self, callback] {
        if (Cat* me = self.Get()) {
            me->_isAnimation = false;
            me->OnIdleState();
        }
        if (callback) callback();
    });
}

// --- Deaths ---------------------------------------------------------------------------------

void Cat::OnDie(Node* target, bool fixDirection, HomeUI::OnCallback callback) {
    // The first death wins: the flag is set before anything else, so further contacts, even in the
    // same step, change neither cause nor callback. Failing the level is left to the callback.
    if (_isDie) return;
    _isDie = true;
    if (fixDirection) FixDirection(target);
    PlaySound(bc_die, false);
    BeginAnimation();
    // Set even when empty, so the clip's end is awaited and reported once either way.
    _onDeathEnd = callback ? std::move(callback) : HomeUI::OnCallback([] {});
    PlayDeathClip();
}

void Cat::PlayDeathClip() {
    SkeletonAnimation* s = _curSke.Get();
    if (!Visible(s)) s = nullptr;
    // A death carried over to a new skeleton leaves nothing behind under the old one's key.
    if (_deathKey) SkeletonUtil::UnRegisterAll(_deathKey);
    // Keyed by the skeleton, so no later clip of the cat cancels the report.
    _deathKey = s ? SkeletonUtil::HashOf(s) : 0;
    Engine::Ref<Cat> self(this);
    SkeletonUtil::PlayAnimation(_deathKey, s, kDie, false, [self] {
        Cat* me = self.Get();
        // An empty callback means this death was already reported.
        if (!me || !me->_onDeathEnd) return;
        me->_isAnimation = false;
        // Moved out and emptied before the call, so the report cannot run twice and a form swap
        // made during it does not start the death clip again.
        HomeUI::OnCallback report = std::move(me->_onDeathEnd);
        me->_onDeathEnd = {};
        report();
    });
}

void Cat::Die(Node* killer, bool fixDirection, const std::string& tag) {
    // Checked here as well as in OnDie, so that a second cause does not stop the level again. The
    // level halts at once, but the failure with its tag is announced only when the death clip
    // ends.
    if (_isDie) return;
    if (BaseRescue* root = GetRescueGame()) root->StopAllState();
    OnDie(killer, fixDirection, [tag] {
        if (BaseRescue* root = GetRescueGame()) root->OnGameFail(tag);
    });
}

// Recovers the other body's speed as the contact began, taking the relative speed as the other's
// minus the cat's. A box at -5 meeting a cat at -2 has relative speed -3, and -3 + -2 = -5.
Vec2 Cat::ImpactVelocity(const Engine::Collision2D& c) const { return c.relativeVelocity + _preStepVelocity; }

void Cat::OnShineFocusChange(IShine* shine, const Engine::RaycastHit2D* /*hit*/, bool focus) {
    // Only the moment a killing ray gains the cat matters; losing it or meeting another kind
    // changes nothing.
    if (!focus || !shine || shine->GetShineType() != ShineType::Kill) return;
    Die(shine->GetShineNode(), true, ObsConstant::Shine);
}

// --- Contacts -------------------------------------------------------------------------------

void Cat::TakeKey(ObsBase* obs) {
    auto* key = dynamic_cast<KeyObs*>(obs);
    // A key meets both of the cat's colliders: only the first meeting takes it.
    if (!key || !key->IsCanTake() || !key->GetNode()->ActiveSelf()) return;
    key->TakeKey();
    key->HideKey();
}

bool Cat::EatTin(ObsBase* obs) {
    auto* tin = dynamic_cast<ICatTin*>(obs);
    // A can meets both of the cat's colliders, and the form changes only 0.1 s later: one can
    // at a time.
    if (!tin || _changePending) return false;
    const TinType kind = tin->GetTinType();
    // The order counts: onConsume comes last, so a can refused for its kind is not used up. A
    // Muscle cat leaves a Muscle can where it is.
    if (TranslateType(kind) == _catType || !tin->CanConsume(this) || !tin->onConsume()) return false;
    PlayShowAnimation();
    _changePending = true;
    Engine::Ref<Cat> self(this);
    WaitCallback(kChangeDelay, [self, kind] {
        Cat* me = self.Get();
        // Released before the early return, so a surviving cat can eat again even when no level
        // root is left.
        if (me) me->_changePending = false;
        BaseRescue* root = GetRescueGame();
        if (!me || !root) return;  // a can eaten as the level goes changes nothing
        // The form is set before the root is told, so the root's handler finds the new one.
        me->SetCatType(kind);
        root->OnPlayerStateChange(me->GetNode(), me);
    });
    return true;
}

void Cat::OnObsTriggerEnter2D(Engine::Collider2D& other) {
    if (_isDie) return;
    ObsBase* obs = ObsOn(&other);
    // Called before the null check because a cast from null gives null, and EatTin then returns
    // false.
    EatTin(obs);
    if (!obs) return;
    BaseRescue* root = GetRescueGame();
    const bool playing = root && root->_gameState == 0;
    const std::string tag = obs->GetObsTag();

    // Only the drill form raises the question. The answer comes later, so both cat and wall are
    // looked up again; on AGREE the wall is shown broken at once and hidden when the attack clip
    // ends.
    if (tag == ObsConstant::BrickWall && _catType == CatType::Drill && root) {
        Engine::Ref<Cat> self(this);
        Engine::Ref<ObsBase> wallRef(obs);
        root->OnPlayerMutualStart(obs, [self, wallRef](MutualResult result) {
            Cat* me = self.Get();
            ObsBase* wall = wallRef.Get();
            auto* brick = dynamic_cast<ICatBrickWall*>(wall);
            if (!me || !brick || result != MutualResult::AGREE) return;
            brick->ShowBroken();
            me->DoAttack(wall->GetNode(), [wallRef] {
                if (auto* b = dynamic_cast<ICatBrickWall*>(wallRef.Get())) b->OnHide();
            });
        });
    }
    auto* guard = tag == ObsConstant::Guard ? dynamic_cast<ICatGuard*>(obs) : nullptr;
    auto* piranha = tag == ObsConstant::Piranha ? dynamic_cast<ICatPiranha*>(obs) : nullptr;
    // A bite meets both of the cat's colliders: the first one bites.
    if ((guard || piranha) && _bitten) return;
    // The level is stopped before the dog's attack and the cat dies when that attack ends, so
    // OnDie is used rather than Die, which would stop the level a second time. A Muscle cat is
    // left to the branch further down.
    if (guard && playing && _catType != CatType::Muscle && guard->IsBiting()) {
        _bitten = true;
        root->StopAllState();
        Engine::Ref<Cat> self(this);
        Engine::Ref<ObsBase> dog(obs);
        guard->DoAttack(GetNode(), [self, dog, tag] {
            Cat* me = self.Get();
            if (!me) return;
            me->OnDie(dog ? dog->GetNode() : nullptr, true, [tag] {
                if (BaseRescue* r = GetRescueGame()) r->OnGameFail(tag);
            });
        });
        return;
    }
    // Unlike the guard's bite, this asks neither for the cat's form nor for the game state, so a
    // Muscle cat is bitten too.
    if (piranha && piranha->IsBiting()) {
        _bitten = true;
        if (root) root->StopAllState();
        Engine::Ref<Cat> self(this);
        Engine::Ref<ObsBase> fish(obs);
        piranha->DoAttack(GetNode(), [self, fish, tag] {
            Cat* me = self.Get();
            if (!me) return;
            me->OnDie(fish ? fish->GetNode() : nullptr, true, [tag] {
                if (BaseRescue* r = GetRescueGame()) r->OnGameFail(tag);
            });
        });
        return;
    }
    // A Muscle cat attacks a guard whether or not it is biting. The guard is halted first and dies
    // when the cat's clip ends.
    if (playing && _catType == CatType::Muscle && guard) {
        if (CurrentClip() != kAttack) {  // met by both colliders: one attack
            guard->StopRun();
            Engine::Ref<ObsBase> dog(obs);
            DoAttack(obs->GetNode(), [dog] {
                if (auto* g = dynamic_cast<ICatGuard*>(dog.Get())) g->GoDie();
            });
        }
        return;
    }
    if (tag == ObsConstant::KeyObs) {
        TakeKey(obs);
        return;
    }
    if (tag == ObsConstant::DieArea) Die(obs->GetNode(), false, ObsConstant::DieArea);
}

void Cat::OnObsTriggerExit2D(Engine::Collider2D& other) {
    ObsBase* obs = ObsOn(&other);
    if (!obs || obs->GetObsTag() != ObsConstant::BrickWall) return;
    // Walking away from the wall withdraws its question.
    if (BaseRescue* root = GetRescueGame())
        if (GameControl* gc = root->GetGameControl()) gc->HideMutualUi();
}

void Cat::OnTriggerStay2D(Engine::Collider2D& other) {
    if (_isDie) return;
    ObsBase* obs = ObsOn(&other);
    if (obs && obs->GetObsTag() == ObsConstant::WaterPoor) {
        BaseRescue* root = GetRescueGame();
        auto* water = dynamic_cast<ICatWater*>(obs);
        Engine::Collider2D* body = bCol2d.Get();
        // Drowning needs the whole body under: the collider's top must be below the water's
        // height. With the water at 1.5, a top at 1.2 dies and one at exactly 1.5 does not.
        if (water && body && root && root->_gameState == 0 && !IsChangeCatType() &&
            body->Bounds().Max().y < water->GetPoorMaxY()) {
            Die(obs->GetNode(), false, ObsConstant::WaterPoor);
            return;
        }
    }
    KeyboardInput* input = keyboardInput.Get();
    // A cat without an input source counts as having released the keys, so its push clip ends.
    const float x = input ? input->GenerateInput().x : 0;
    if (CurrentClip() == kPush && x == 0) OnIdleState();
}

void Cat::OnObsControllerColliderEnter(const Engine::Collision2D& collision, CollisionDirection dir) {
    if (_isDie) return;
    ObsBase* obs = ObsOn(collision.collider);
    if (!obs) return;
    const std::string tag = obs->GetObsTag();
    Node* node = obs->GetNode();
    const Vec2 impact = ImpactVelocity(collision);
    const Engine::Rigidbody2D* otherBody = collision.rigidbody;
    // The slower of the body's speed now and its speed as the contact began.
    const float fallSpeed = std::min(impact.y, otherBody ? otherBody->Velocity().y : impact.y);
    const bool below = GetNode()->Position().y < node->Position().y;

    if (tag == ObsConstant::Spikes) {
        if (auto* spikes = dynamic_cast<Spikes*>(obs); spikes && spikes->IsHurt()) {
            Die(node, true, tag);
            return;
        }
    }
    // The piece's own speed as the contact began: a stone lying still (or held still by a script)
    // that the cat walks into is harmless.
    const Vec2 stone = collision.otherVelocity;
    // Either axis is enough, so a stone rolling sideways kills as surely as a falling one.
    if (tag == ObsConstant::StoneCell && (std::fabs(stone.x) > kStoneSpeed || std::fabs(stone.y) > kStoneSpeed)) {
        Die(node, true, tag);
        return;
    }
    // Together these describe a cat caught between the ground and a falling load. One in the air,
    // or under a load that rests or sinks no faster than kCrushSpeed, survives.
    if (dir == CollisionDirection::Top && _isGrounded && below && fallSpeed < -kCrushSpeed &&
        (tag == ObsConstant::LargePlatform || tag == ObsConstant::TrackCellPlatform || tag == ObsConstant::WoodenBox ||
         tag == ObsConstant::WoodenMirror)) {
        // Over the death cry, which takes the cat's own source.
        if (Engine::AudioSource* source = _audioSource.Get();
            source && !bc_crush.empty() && Manager::AudioManager::IsPlayMusic())
            source->PlayOneShot(Manager::AudioManager::LoadClip(bc_crush));
        Die(node, false, tag);
        return;
    }
    // A key with a solid collider never reaches the trigger handler, so it is taken here as well.
    if (tag == ObsConstant::KeyObs) TakeKey(obs);
}

void Cat::OnCollisionStay2D(const Engine::Collision2D& collision) {
    if (_isDie || !collision.collider) return;
    ObsBase* obs = ObsOn(collision.collider);
    if (!obs) return;
    const std::string tag = obs->GetObsTag();
    if (tag != ObsConstant::WoodenBox && tag != ObsConstant::WoodenMirror && tag != ObsConstant::RoundStone) return;
    KeyboardInput* input = keyboardInput.Get();
    const float x = input ? input->GenerateInput().x : 0;
    Node* self = GetNode();
    Node* other = obs->GetNode();
    // Touching is not pushing: the input must point toward the object. On this side an object
    // under the cat's feet is ruled out too.
    if (_isGrounded && !ObsUtil::IsColliderBottom(self, other) && ObsUtil::IsColliderLeft(self, other, true) && x < 0)
        DoPush();
    else if (ObsUtil::IsColliderRight(self, other, true) && x > 0)  // to the right even off the ground
        DoPush();
}

void Cat::DoPush() {
    const std::string clip = CurrentClip();
    // Contact repeats this call while it lasts, so a running push is left alone instead of
    // restarting its clip and sound.
    if (clip == kDie || clip == kPush) return;
    PlaySound(bc_push, true);
    // Starting the push cancels the end of any one-off clip, which would otherwise have cleared
    // this flag.
    _isAnimation = false;
    Play(kPush, true);
}

void Cat::OnObsControllerColliderExit(const Engine::Collision2D& /*collision*/) {
    if (_isDie || CurrentClip() != kPush) return;
    KeyboardInput* input = keyboardInput.Get();
    const float x = input ? input->GenerateInput().x : 0;
    // Without input there is no direction to probe, so the cat goes straight to idle.
    if (x == 0) {
        OnIdleState();
        return;
    }
    Node* self = GetNode();
    // Losing one contact does not end the push if another object stands within kPushProbe on the
    // side the input points to, as with two boxes in a row.
    const bool free = x < 0 ? !ObsUtil::GetLeftCollider(self, kPushProbe, true)
                            : !ObsUtil::GetRightCollider(self, kPushProbe, true);
    if (!free) return;  // something is still there: keep pushing
    PlaySound(bc_walk, true);
    Play(kWalk, true);
}

}  // namespace Torvane::Game
