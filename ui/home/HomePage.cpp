/*
 * Switches the home page between chapters and passes its button clicks on. Awake ties the buttons
 * and arrows to the OnClick methods. Most of these only call the listener, while an arrow picks
 * the next catalogue entry and goes through SetCurrentChapter. That method swaps logo, name plate
 * and background, at once or with tweens, and stores the new id in _chapterIndex before it tells
 * the listener. Template parts that are not set are skipped.
 */
#include "ui/home/HomePage.h"

#include "engine/core/Node.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/ChapterId.h"
#include "game/obstacles/RectUtil.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using Engine::Tween;

void HomePage::Reflect(Engine::Reflector<HomePage>& r) {
    r.Field("_logoImage", &HomePage::_logoImage);
    r.Field("_typeTfs", &HomePage::_typeTfs);
    r.Field("_bgTf", &HomePage::_bgTf);
    r.Field("_logo", &HomePage::_logo);
    r.Field("_leftTf", &HomePage::_leftTf);
    r.Field("_rightTf", &HomePage::_rightTf);
    r.Field("_settingButton", &HomePage::_settingButton);
    r.Field("_startButton", &HomePage::_startButton);
    r.Field("_storeButton", &HomePage::_storeButton);
    r.Field("_levelsButton", &HomePage::_levelsButton);
}

void HomePage::Awake() {
    // Each handler goes through a Ref, so a click that finds the page gone does nothing.
    Engine::Ref<HomePage> self(this);
    auto bind = [&self](Engine::Button* button, void (HomePage::*fn)()) {
        if (!button) return;
        button->onClick.AddListener([self, fn] {
            if (HomePage* me = self.Get()) (me->*fn)();
        });
    };
    bind(_settingButton.Get(), &HomePage::OnClickSetting);
    bind(_startButton.Get(), &HomePage::OnClickStart);
    bind(_storeButton.Get(), &HomePage::OnClickStore);
    bind(_levelsButton.Get(), &HomePage::OnClickLevels);
    // With two chapters one operation serves both arrows.
    for (Engine::Node* arrow : {_leftTf.Get(), _rightTf.Get()})
        if (arrow) bind(arrow->GetComponent<Engine::Button>(), &HomePage::OnClickNextChapter);
}

// The chapter id is itself the index. An id out of range gives null, so callers test the result.
Engine::Node* HomePage::Plate(int chapterId) const {
    return chapterId >= 0 && chapterId < static_cast<int>(_typeTfs.size()) ? _typeTfs[static_cast<size_t>(chapterId)].Get()
                                                                           : nullptr;
}

Engine::UiImage* HomePage::Background(int chapterId) const {
    return chapterId >= 0 && chapterId < static_cast<int>(_bgTf.size()) ? _bgTf[static_cast<size_t>(chapterId)].Get()
                                                                        : nullptr;
}

void HomePage::InitNextUI() {
    const bool several = BuildConfig::Chapter.size() > 1;
    if (Engine::Node* left = _leftTf.Get()) left->SetActive(several);
    if (Engine::Node* right = _rightTf.Get()) right->SetActive(several);
}

void HomePage::SetCurrentChapter(int chapterId, bool anim) {
    // A repeated id changes nothing and does not reach the listener. _chapterIndex starts at 0, so
    // a first call with 0 also ends here.
    if (chapterId == _chapterIndex) return;
    const int old = _chapterIndex;
    if (Engine::UiImage* logo = _logoImage.Get()) {
        const size_t entry = chapterId == Config::ChapterId::PLOT ? 0 : 1;
        if (entry < _logo.size()) logo->sprite = _logo[entry];
    }
    Engine::Node* oldPlate = Plate(old);
    Engine::Node* newPlate = Plate(chapterId);
    Engine::UiImage* oldBg = Background(old);
    Engine::UiImage* newBg = Background(chapterId);
    if (!anim) {
        if (newPlate) {
            Tween::Kill(newPlate);
            newPlate->SetActive(true);
            newPlate->SetLocalPosition({0, 0, 0});
        }
        if (oldPlate) oldPlate->SetActive(false);
        if (newBg) {
            // The fade runs on the image and the scaling on its node, so both have to be stopped
            // before the final values are set.
            Tween::Kill(newBg);
            Tween::Kill(newBg->GetNode());
            newBg->GetNode()->SetLocalScale({1, 1, 1});
            newBg->color.a = 1;
            newBg->GetNode()->SetActive(true);
        }
        if (oldBg) {
            Tween::Kill(oldBg);
            Tween::Kill(oldBg->GetNode());
            oldBg->GetNode()->SetActive(false);
        }
    } else {
        // Measured before the old plate is switched off; half of it is the slide's start offset.
        // With a width of 800, going from chapter 0 to 1 starts the new plate at +400, and going
        // from 1 to 0 starts it at -400.
        const float w = oldPlate ? Util::RectUtil::GetRectSize(oldPlate).width : 0;
        if (oldPlate) oldPlate->SetActive(false);
        if (newPlate) {
            Tween::Kill(newPlate);
            newPlate->SetActive(true);  // first: activating lays the plate out at its anchor
            const Engine::Vec3 p = newPlate->LocalPosition();
            newPlate->SetLocalPosition({old < chapterId ? 0.5f * w : -0.5f * w, p.y, p.z});
            Tween::LocalMoveX(newPlate, 0, kSwitchSeconds);
        }
        if (oldBg) {
            Engine::Node* n = oldBg->GetNode();
            Tween::Kill(oldBg);
            Tween::Kill(n);
            Engine::TweenAlpha(oldBg, 0, kSwitchSeconds);
            Engine::Ref<Engine::Node> held(n);
            // Chapter 0 grows to 1.1 as it leaves, the others shrink to 0.9. The node keeps that
            // scale while hidden, so an animated return scales it back to 1 from there.
            Tween::Scale(n, old == 0 ? 1.1f : 0.9f, kSwitchSeconds).OnComplete([held] {
                if (Engine::Node* node = held.Get()) node->SetActive(false);
            });
        }
        if (newBg) {
            Engine::Node* n = newBg->GetNode();
            Tween::Kill(newBg);
            // An earlier switch may still be scaling this background away, and the end of that
            // tween would hide the node now being shown.
            Tween::Kill(n);
            newBg->color.a = 0;
            n->SetActive(true);
            Engine::TweenAlpha(newBg, 1, kSwitchSeconds);
            Tween::Scale(n, 1.0f, kSwitchSeconds);
        }
    }
    _chapterIndex = chapterId;
    if (_iHomePageListener) _iHomePageListener->OnGameTypeChange(chapterId);
}

void HomePage::OnClickSetting() {
    if (_iHomePageListener) _iHomePageListener->OnClickShowSetting();
}

void HomePage::OnClickStart() {
    if (_iHomePageListener) _iHomePageListener->OnClickStartGame();
}

void HomePage::OnClickStore() {
    if (_iHomePageListener) _iHomePageListener->OnClickStore();
}

void HomePage::OnClickLevels() {
    if (_iHomePageListener) _iHomePageListener->OnClickShowLevels();
}

void HomePage::OnClickNextChapter() {
    const auto& chapters = BuildConfig::Chapter;
    if (chapters.empty()) return;
    // Stays 0 when the current id is not in the catalogue. The last entry wraps as well: with two
    // entries, i = 1 gives i + 1 = 2, which is not below 2, so next is 0.
    size_t next = 0;
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i]._chapterId == _chapterIndex) {
            next = i + 1 < chapters.size() ? i + 1 : 0;
            break;
        }
    SetCurrentChapter(chapters[next]._chapterId, true);
}

}  // namespace Torvane::HomeUI
