/*
 * Shows the hint count with a video offer and keeps that offer in step with whether a video can be
 * played. Awake takes the first reading and draws it, then OnBaseUpDate asks again while _hasVideo
 * is false and redraws through FillTipOffer. Clicking the offer requests a video under the store's
 * own tag, and OnVideoRewardedCallback adds the hints when that tag comes back. The page listens
 * for rewards from Awake until OnDismiss.
 */
#include "ui/hints/StorePage.h"

#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/catalogue/BuildConfig.h"
#include "ui/dialog/DialogLoader.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/MessageManager.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using NativeBridge::EventReportManager;
using NativeBridge::NativeBridgeManager;

namespace {
// A null root, an unknown path and a child without a Label all give null, so callers need a single
// test.
Engine::Label* LabelAt(Engine::Node* root, const char* path) {
    Engine::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<Engine::Label>() : nullptr;
}
}  // namespace

void StorePage::Reflect(Engine::Reflector<StorePage>& r) {
    r.Base<BaseDialog>();
    r.Field("_btnBgSprites", &StorePage::_btnBgSprites);
    r.Field("_tipTf", &StorePage::_tipTf);
    r.Field("_hintCountText", &StorePage::_hintCountText);
    r.Field("_closeButton", &StorePage::_closeButton);
}

void StorePage::Open(Engine::Node* parent, int chapter, int curPlayLevel) {
    // The level is captured by value, so the lambda does not depend on this call's arguments still
    // existing when the loader runs it.
    DialogLoader::Open<StorePage>("StorePage", parent,
                                  [chapter, curPlayLevel](StorePage& page) { page.SetContent(chapter, curPlayLevel); });
}

void StorePage::Awake() {
    // Read before FillTipOffer, which picks the offer background from this flag.
    _hasVideo = NativeBridgeManager::HasVideo();
    FillTipOffer();
    MessageManager::AddVideoRewardedCallback(this);
    Engine::Ref<StorePage> self(this);
    if (Engine::Node* tip = _tipTf.Get())
        if (Engine::Node* btn = tip->Find("btn"))
            if (auto* b = btn->GetComponent<Engine::Button>())
                b->onClick.AddListener([self] {
                    if (StorePage* me = self.Get()) me->OnClickButton(0);
                });
    if (Engine::Button* b = _closeButton.Get())
        b->onClick.AddListener([self] {
            if (StorePage* me = self.Get()) me->Hide();
        });
}

void StorePage::SetContent(int chapter, int curPlayLevel) {
    _chapter = chapter;
    _curLevel = curPlayLevel;
    EventReportManager::OnAdButtonEvent("Store", "hint", NativeBridgeManager::HasVideo(), chapter, curPlayLevel);
}

void StorePage::OnStart() {
    SetCanTouchOutCancel(false);
    SetCanClickBack(true);
}

void StorePage::FillTipOffer() {
    Engine::Node* tip = _tipTf.Get();
    if (Engine::Label* count = _hintCountText.Get()) count->SetText("x" + std::to_string(database::UIData::GetHintCount()));
    if (!tip) return;
    const size_t bg = _hasVideo ? 1 : 0;
    // A template with fewer than two backgrounds keeps the sprite it has rather than reading past
    // the list.
    if (auto* image = tip->GetComponent<Engine::UiImage>(); image && bg < _btnBgSprites.size())
        image->sprite = _btnBgSprites[bg];
    if (Engine::Label* t = LabelAt(tip, "Text")) t->SetText("x" + std::to_string(Config::BuildConfig::TipLevel0));
    const bool available = NativeBridgeManager::HasVideo();
    Engine::Node* btn = tip->Find("btn");
    Engine::Node* btn2 = tip->Find("btn2");
    if (btn) btn->SetActive(available);
    if (btn2) btn2->SetActive(!available);
    // Focus must not start on a hidden button: without a video "btn" is inactive, so the close
    // button takes the focus, or nothing if the template has none.
    focusFirst.Reset(available ? btn : (_closeButton.Get() ? _closeButton->GetNode() : nullptr));
    if (auto* scope = GetNode()->GetComponent<Engine::FocusScope>()) scope->first.Reset(focusFirst.Get());
}

void StorePage::OnBaseUpDate() {
    // Asking stops once a video is found. It resumes if the reading taken after a reward is false
    // again.
    if (_hasVideo) return;
    // Unscaled: the page may stand over a paused level.
    _checkTime -= Engine::Time::UnscaledDeltaTime();
    // _checkTime starts at 0, so the first frame with any elapsed time takes it below zero and
    // asks at once; after that it counts down from 2 s.
    if (_checkTime >= 0) return;
    _checkTime = kCheckSeconds;
    _hasVideo = NativeBridgeManager::HasVideo();
    FillTipOffer();
}

void StorePage::OnClickButton(int index) {
    if (index == 0) ClickVideo();
}

void StorePage::ClickVideo() {
    if (IsDialogClose()) return;
    NativeBridgeManager::ShowVideo(VideoTag::TagStoreTip, "hint", "Store", LevelLabel::SceneIdAt(_chapter, _curLevel),
                                   _chapter == -1 ? LevelLabel::NoLevel : LevelLabel::PositionTextAt(_curLevel));
    EventReportManager::OnClickVideo();
}

void StorePage::OnVideoRewardedCallback(const std::string& onlyTag) {
    if (onlyTag != VideoTag::TagStoreTip) return;
    if (IMainUi* ui = UIManager::GetIMainUi()) ui->AddHint(Config::BuildConfig::TipLevel0, true);
    // Taken anew before the redraw, since the video just watched may have been the last one
    // available.
    _hasVideo = NativeBridgeManager::HasVideo();
    if (!IsDialogClose()) FillTipOffer();
}

void StorePage::OnDismiss(OnCallback callback) {
    _hasVideo = false;
    // Pairs with the registration in Awake. BaseDialog::OnDismiss is not called from here, so the
    // callback has to be run by this method itself.
    MessageManager::RemoveVideoRewardedCallback(this);
    if (callback) callback();
}

}  // namespace Torvane::HomeUI
