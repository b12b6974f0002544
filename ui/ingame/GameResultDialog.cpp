/*
 * Fills the dialog that ends a level and keeps it moving until it is hidden. Open passes the
 * result and three callbacks to SetCallback, which switches to the win or the loss view, sets its
 * texts, starts the drifting background and picks the button that gets the focus. The buttons
 * bound in Awake hand one of the stored callbacks to Dismiss, so what happens next is up to the
 * caller. OnStart reads the chapter and level that SetCallback stored, so these must be in place
 * before it runs. HideEnd stops the clips, the waits and the endless tweens.
 */
#include "ui/ingame/GameResultDialog.h"

#include <unordered_map>

#include "audio/AudioManager.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/LangTextManager.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

using namespace Torvane::Engine;
using Config::BuildConfig;
using database::UIData;

namespace {
// One pass of the background's drift, with the same offset and duration as the one in LoadingPage.
constexpr Vec3 kScrollTo{-370, 339, 0};
constexpr float kScrollSeconds = 4;

// Null for an unknown chapter or an index outside it. The result points into the catalogue's own
// list, so it must not be kept beyond a change of that list.
const Bean::LevelInfo* LevelAt(int chapter, int index) {
    const Bean::LevelListBean* c = BuildConfig::GetChapterBean(chapter);
    if (!c || index < 0 || index >= static_cast<int>(c->levels.size())) return nullptr;
    return &c->levels[static_cast<size_t>(index)];
}
}  // namespace

// Registers the template settings only; the result, the place and the callbacks come from
// SetCallback at run time.
void GameResultDialog::Reflect(Reflector<GameResultDialog>& r) {
    r.Base<BaseDialog>();
    r.Field("_leftSkeletonAnimation", &GameResultDialog::_leftSkeletonAnimation);
    r.Field("_rightSkeletonAnimation", &GameResultDialog::_rightSkeletonAnimation);
    r.Field("_bgTfs", &GameResultDialog::_bgTfs);
    r.Field("_successUI", &GameResultDialog::_successUI);
    r.Field("_failUI", &GameResultDialog::_failUI);
    r.Field("_successTitle", &GameResultDialog::_successTitle);
    r.Field("_successContent", &GameResultDialog::_successContent);
    r.Field("_failTitle", &GameResultDialog::_failTitle);
    r.Field("_failContent", &GameResultDialog::_failContent);
    r.Field("_successBackButton", &GameResultDialog::_successBackButton);
    r.Field("_successNextButton", &GameResultDialog::_successNextButton);
    r.Field("_successAgainButton", &GameResultDialog::_successAgainButton);
    r.Field("_failAgainButton", &GameResultDialog::_failAgainButton);
    r.Field("_failBackButton", &GameResultDialog::_failBackButton);
    r.Field("_successClip", &GameResultDialog::_successClip);
}

// Names are matched whole and with their case: "Guard" gives "Finish_des_lose5", while "guard", an
// empty name or one not in the table gives the general text "Finish_des_lose11".
std::string GameResultDialog::GetFailTextId(const std::string& obsName) {
    static const std::unordered_map<std::string, std::string> table = {
        {"spikes", "Finish_des_lose1"},     {"TrackCellPlatform", "Finish_des_lose3"}, {"LargePlatform", "Finish_des_lose3"},
        {"wooden_box", "Finish_des_lose4"}, {"WoodenMirror", "Finish_des_lose4"},      {"Guard", "Finish_des_lose5"},
        {"Shine", "Finish_des_lose6"},      {"StoneCell", "Finish_des_lose8"},         {"WaterPoor", "Finish_des_lose10"},
    };
    auto it = table.find(obsName);
    return it == table.end() ? "Finish_des_lose11" : it->second;
}

void GameResultDialog::Open(Node* parent, bool isPass, const std::string& dieObs, int chapter, int curPlayLevel,
                            OnCallback refreshCallback, OnCallback nextCallback, OnCallback closeCallback) {
    // The lambda captures by value, so it holds its own copy of `dieObs` and of the callbacks and
    // does not depend on the caller's variables.
    DialogLoader::Open<GameResultDialog>(kName, parent, [=](GameResultDialog& d) {
        d.SetCallback(isPass, dieObs, chapter, curPlayLevel, refreshCallback, nextCallback, closeCallback);
    });
}

void GameResultDialog::Awake() {
    isClickBack = false;
    cantouchOutCancel = false;
    // The listeners hold a Ref and ask it on each click, so a click that comes after the dialog is
    // gone does nothing.
    Ref<GameResultDialog> self(this);
    // Skips a null node and a node without a Button, so a template may leave a button out.
    auto bind = [&](Node* n, void (GameResultDialog::*op)()) {
        if (Button* b = n ? n->GetComponent<Button>() : nullptr)
            b->onClick.AddListener([self, op] {
                if (GameResultDialog* me = self.Get()) (me->*op)();
            });
    };
    bind(_successBackButton.Get(), &GameResultDialog::OnClickBack);
    bind(_successNextButton.Get(), &GameResultDialog::OnClickNext);
    bind(_successAgainButton.Get() ? _successAgainButton->GetNode() : nullptr, &GameResultDialog::OnClickRefresh);
    bind(_failAgainButton.Get() ? _failAgainButton->GetNode() : nullptr, &GameResultDialog::OnClickRefresh);
    bind(_failBackButton.Get() ? _failBackButton->GetNode() : nullptr, &GameResultDialog::OnClickBack);
}

// With 20 levels this is true at index 19. An unknown chapter has no last level.
bool GameResultDialog::IsLastLevel() const {
    const Bean::LevelListBean* c = BuildConfig::GetChapterBean(_chapter);
    return c && _curLevel == static_cast<int>(c->levels.size()) - 1;
}

void GameResultDialog::SetCallback(bool isPass, const std::string& dieObs, int chapter, int curPlayLevel,
                                   OnCallback refreshCallback, OnCallback nextCallback, OnCallback closeCallback) {
    _isPass = isPass;
    _obsName = dieObs;
    _chapter = chapter;
    _curLevel = curPlayLevel;
    _refreshCallback = std::move(refreshCallback);
    _nextCallback = std::move(nextCallback);
    _closeCallback = std::move(closeCallback);
    // Exactly one of the two views is active, whatever state the template was saved in.
    if (Node* n = _successUI.Get()) n->SetActive(isPass);
    if (Node* n = _failUI.Get()) n->SetActive(!isPass);
    auto text = [](const Ref<Label>& l, const std::string& key) {
        if (Label* label = l.Get()) label->text = Res::LangTextManager::GetText(key);
    };
    if (isPass) {
        if (!_successClip.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(_successClip), false);
        NativeBridge::NativeBridgeManager::SetCurrentPlayInfo(chapter, curPlayLevel);
        // The size is checked for each view, so a template with one background still drifts on a
        // win and just stands still on a loss.
        if (_bgTfs.size() > 0) ScrollBackground(_bgTfs[0].Get());
        text(_successTitle, "Finish_title_win");
        bool last = IsLastLevel();
        text(_successContent, last ? "Finish_des_allwin" : "Finish_des_win");
        // After the last level of the chapter there is nothing to go on to: next disappears and
        // back moves to x = 0, keeping its height and depth.
        if (last) {
            if (Node* back = _successBackButton.Get()) {
                Vec3 p = back->LocalPosition();
                back->SetLocalPosition({0, p.y, p.z});
            }
            if (Node* next = _successNextButton.Get()) next->SetActive(false);
        }
        // Has to follow the same choice as above, because on the last level the next button is
        // inactive and could not take the focus.
        focusFirst.Reset(last ? _successBackButton.Get() : _successNextButton.Get());
        PlayCharacter(_leftSkeletonAnimation.Get());
        PlayCharacter(_rightSkeletonAnimation.Get());
    } else {
        if (_bgTfs.size() > 1) ScrollBackground(_bgTfs[1].Get());
        text(_failTitle, "Finish_title_lose");
        text(_failContent, GetFailTextId(dieObs));
        focusFirst.Reset(_failAgainButton.Get() ? _failAgainButton->GetNode() : nullptr);
    }
}

// Plays the clip once and lets its completion start the next round: clear the track, wait
// kClipPause seconds, play again. The listener is added a single time here and serves the replays
// too, so the replay only sets the animation.
void GameResultDialog::PlayCharacter(SkeletonAnimation* animation) {
    if (!animation) return;
    animation->SetAnimation(kClip, false);
    Ref<GameResultDialog> self(this);
    Ref<SkeletonAnimation> anim(animation);
    animation->AddCompleteListener([self, anim](const SkeletonCompletion&) {
        GameResultDialog* me = self.Get();
        SkeletonAnimation* a = anim.Get();
        // Once the dialog is closing, a finished clip must not begin another wait.
        if (!me || !a || me->isClose) return;
        a->ClearTrack();
        me->WaitCallback(kClipPause, [anim] {
            if (SkeletonAnimation* again = anim.Get()) again->SetAnimation(kClip, false);
        });
    });
}

// The tween loops without end and ignores the time scale, so it also moves while the game's time
// is slowed or stopped. It never finishes by itself; HideEnd has to kill it.
void GameResultDialog::ScrollBackground(Node* bg) {
    if (bg) Tween::LocalMove(bg, kScrollTo, kScrollSeconds).SetEase(Ease::Linear).SetLoops(-1).SetIgnoreTimeScale();
}

void GameResultDialog::OnStart() {
    SetCanTouchOutCancel(false);
    SetCanClickBack(false);
    if (!UIData::IsShowRate()) return;
    const Bean::LevelInfo* info = LevelAt(_chapter, _curLevel);
    if (!info) return;
    // A Brain level is recognised by its resource name, wherever it stands in the chapter; a Plot
    // level by its index, where 2 is the third level. A win and a loss are treated alike.
    bool ask = (info->_LevelType == Bean::LevelType::Brain && info->resName == kRateBrainLevel) ||
               (info->_LevelType == Bean::LevelType::Plot && _curLevel == kRatePlotIndex);
    if (!ask) return;
    DialogLoader::Open<BaseDialog>("RatePage", UIManager::GetHomeTopLayer(), {});
    // Cleared as soon as the page is asked for, not when the player answers, so the next result no
    // longer gets past the IsShowRate check.
    UIData::FixShowRateState(false);
}

// Runs the callback directly, with no fade to wait for; an empty one is allowed.
void GameResultDialog::OnDismiss(OnCallback callback) {
    if (callback) callback();
}

void GameResultDialog::HideEnd() {
    // Routines stop before the tracks are cleared, so that none of them can start a clip again
    // afterwards.
    StopAllRoutines();
    if (SkeletonAnimation* a = _leftSkeletonAnimation.Get()) a->ClearTrack();
    if (SkeletonAnimation* a = _rightSkeletonAnimation.Get()) a->ClearTrack();
    for (auto& bg : _bgTfs)
        if (Node* n = bg.Get()) Tween::Kill(n);
}

// The three handlers differ only in the callback they pass on.
void GameResultDialog::OnClickRefresh() { Dismiss(_refreshCallback); }
void GameResultDialog::OnClickNext() { Dismiss(_nextCallback); }
void GameResultDialog::OnClickBack() { Dismiss(_closeCallback); }

}  // namespace Torvane::HomeUI
