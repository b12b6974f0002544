/*
 * Offers the player a level skip, or a video that earns hints while too few are held. Open hands
 * the level and the skip action to SetContent, and ShowOffers redraws from the current hint count
 * on start, on new content and after a reward. A video click only requests the video; the hints
 * arrive later through OnVideoRewardedCallback, matched by tag. OnClickSkip sets _skipping, which
 * makes OnDismiss run the spending step directly instead of passing it to BaseDialog.
 */
#include "ui/hints/SkipPage.h"

#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using database::UIData;
using NativeBridge::EventReportManager;
using NativeBridge::NativeBridgeManager;

void SkipPage::Reflect(Engine::Reflector<SkipPage>& r) {
    r.Base<BaseDialog>();
    r.Field("_tipTf", &SkipPage::_tipTf);
    r.Field("_skipTf", &SkipPage::_skipTf);
    r.Field("_videoButton", &SkipPage::_videoButton);
    r.Field("_skipButton", &SkipPage::_skipButton);
    r.Field("_closeButton", &SkipPage::_closeButton);
    r.Field("_hintCountText", &SkipPage::_hintCountText);
}

void SkipPage::Open(Engine::Node* parent, int chapter, int curPlayLevel, OnCallback callback) {
    DialogLoader::Open<SkipPage>("SkipPage", parent, [chapter, curPlayLevel, callback](SkipPage& page) {
        page.SetContent(chapter, curPlayLevel, callback);
    });
}

void SkipPage::Awake() {
    MessageManager::AddVideoRewardedCallback(this);
    // The listeners hold a Ref and test it at click time, so a click that comes after the page is
    // gone does nothing.
    Engine::Ref<SkipPage> self(this);
    auto on = [self](void (SkipPage::*op)()) {
        return [self, op] {
            if (SkipPage* me = self.Get()) (me->*op)();
        };
    };
    if (Engine::Button* b = _videoButton.Get()) b->onClick.AddListener(on(&SkipPage::OnClickVideo));
    if (Engine::Button* b = _skipButton.Get()) b->onClick.AddListener(on(&SkipPage::OnClickSkip));
    if (Engine::Button* b = _closeButton.Get()) b->onClick.AddListener(on(&SkipPage::Hide));
}

void SkipPage::SetContent(int chapter, int curPlayLevel, OnCallback callback) {
    _chapter = chapter;
    _curLevel = curPlayLevel;
    _onCallback = std::move(callback);
    EventReportManager::OnAdButtonEvent("Hint", "skip", NativeBridgeManager::HasVideo(), chapter, curPlayLevel);
    ShowOffers();
}

void SkipPage::OnStart() {
    SetCanTouchOutCancel(false);
    SetCanClickBack(true);
    ShowOffers();
}

// The two offers exclude each other: with 1 hint held the text is "x1" and the video shows; with 2
// it is "x2" and the skip shows.
void SkipPage::ShowOffers() {
    const int held = UIData::GetHintCount();
    const bool canSkip = held >= kSkipCost;
    if (Engine::Label* t = _hintCountText.Get()) t->SetText("x" + std::to_string(held));
    if (Engine::Node* tip = _tipTf.Get()) tip->SetActive(!canSkip);
    if (Engine::Node* skip = _skipTf.Get()) skip->SetActive(canSkip);
    // The keyboard focus starts on the offer shown, and moves to the skip once it replaces the video.
    Engine::Button* offer = canSkip ? _skipButton.Get() : _videoButton.Get();
    focusFirst.Reset(offer ? offer->GetNode() : nullptr);
    if (auto* scope = GetNode()->GetComponent<Engine::FocusScope>()) scope->first.Reset(focusFirst.Get());
}

void SkipPage::OnClickVideo() {
    // A click that lands while the page is closing must not start a video.
    if (IsDialogClose()) return;
    NativeBridgeManager::ShowVideo(VideoTag::TagSkipTip, "hint", "skip", LevelLabel::SceneIdAt(_chapter, _curLevel),
                                   _chapter == -1 ? LevelLabel::NoLevel : LevelLabel::PositionTextAt(_curLevel));
    EventReportManager::OnClickVideo();
}

void SkipPage::OnVideoRewardedCallback(const std::string& onlyTag) {
    if (onlyTag != VideoTag::TagSkipTip) return;
    // The hints are added before the closed check, so a reward that arrives after the page has
    // closed still counts; only the redraw needs a visible page.
    if (IMainUi* ui = UIManager::GetIMainUi()) ui->AddHint(Config::BuildConfig::TipLevel0, true);
    if (!IsDialogClose() && GetNode()->ActiveInHierarchy()) ShowOffers();
}

void SkipPage::OnClickSkip() {
    if (IsDialogClose() || UIData::GetHintCount() < kSkipCost) return;
    // Must be set before Dismiss, since OnDismiss reads it to choose the direct path.
    _skipping = true;
    // A local copy keeps the action callable without touching the page, which may be gone when the
    // lambda runs.
    OnCallback skip = _onCallback;
    Dismiss([skip] {
        // Counted again at the moment of spending: if fewer than 2 are left by now, nothing is
        // spent and the level is not skipped.
        if (UIData::GetHintCount() < kSkipCost) return;
        if (IMainUi* ui = UIManager::GetIMainUi()) ui->AddHint(-kSkipCost, false);
        if (skip) skip();
    });
}

void SkipPage::OnDismiss(OnCallback callback) {
    if (_skipping) {
        if (callback) callback();
        return;
    }
    BaseDialog::OnDismiss(std::move(callback));
}

}  // namespace Torvane::HomeUI
