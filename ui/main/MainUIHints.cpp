// The main UI's side of the hint economy: the hint button, the store and skip pages it opens from
// a level, the skip itself, every change of the hint count (AddHint), and the rewarded videos the
// main UI itself asked for (a hint, the support of a chapter).
#include <cmath>

#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/core/Time.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/GameControl.h"
#include "lang/LangTextManager.h"
#include "ui/hints/GameTipPage.h"
#include "ui/hints/RewardNoticePage.h"
#include "ui/hints/SkipPage.h"
#include "ui/hints/StorePage.h"
#include "ui/main/MainUI.h"
#include "ui/pages/ReminderPage.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/UIManager.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using Config::BuildConfig;
using database::UIData;
using NativeBridge::EventReportManager;
using NativeBridge::NativeBridgeManager;

int64_t MainUI::NowMs() { return std::llround(Engine::Time::UnscaledTimeSinceStart() * 1000.0); }

void MainUI::OnShowGameTip() {
    if (_levelInfo._LevelType != Bean::LevelType::Brain) return;
    if (UIData::HasGameTipFlag(_levelInfo)) return ShowGameTip();
    if (UIData::GetHintCount() <= 0) {
        // Nothing shows now: a paid-out video adds the hint and the player presses again.
        NativeBridgeManager::ShowVideo(VideoTag::TagGameTip, "hint", "game", LevelLabel::SceneId(_levelInfo),
                                       LevelLabel::PositionText(curIndex));
        return;
    }
    if (IMainUi* ui = UIManager::GetIMainUi()) ui->AddHint(-1, false);
    ShowGameTip();
    UIData::SaveGameTipFlag(_levelInfo);
}

void MainUI::ShowGameTip() {
    _isClickTip = true;
    const Bean::LevelResInfo* res = BuildConfig::GetLevelResInfo(_levelInfo);
    GameTipPage::Open(UIManager::GetGameTopLayer(), res ? Res::LangTextManager::GetText(res->tip) : std::string());
    if (auto* gc = _gameControl.Get()) gc->OnShowGameTip();
}

void MainUI::AddHint(int count, bool anim) {
    UIData::SaveHintCount(UIData::GetHintCount() + count);
    if (auto* panel = UIManager::GetIControlUi()) panel->OnUpdateHint();
    if (anim) RewardNoticePage::Open(UIManager::GetHomeTopLayer(), count);
}

void MainUI::OnVideoRewardedCallback(const std::string& onlyTag) {
    if (onlyTag == VideoTag::TagGameTip)
        AddHint(BuildConfig::TipLevel0, true);
    else if (onlyTag == VideoTag::TagChapterSupport)
        ReminderPage::Open(UIManager::GetHomeTopLayer());
}

void MainUI::OnShowShop() {
    EventReportManager::OnButtonEvent("Game", "Store", _chapterIndex, curIndex);
    StorePage::Open(UIManager::GetHomeTopLayer(), _chapterIndex, curIndex);
}

void MainUI::OnShowSkipDialog() {
    EventReportManager::OnButtonEvent("Game", "skip", _chapterIndex, curIndex);
    Engine::Ref<MainUI> self(this);
    SkipPage::Open(UIManager::GetHomeTopLayer(), _chapterIndex, curIndex, [self] {
        if (MainUI* me = self.Get()) me->SkipGame();
    });
}

void MainUI::SkipGame() {
    if (_levelEnded) return;
    _levelEnded = true;
    // Stopped first: a fall or a bite after the skip was chosen must not take its place.
    if (auto* gc = _gameControl.Get()) gc->OnPauseGame();
    EventReportManager::OnGameEvent("progre_completed", _isClickTip ? 3 : 1, _chapterIndex, curIndex, _levelInfo, CostMs());
    EventReportManager::OnGameSkip(_chapterIndex, curIndex);
    UpHomeProgress(_chapterIndex, curIndex);
    if (auto* panel = UIManager::GetIControlUi()) panel->OnChangeControlUi(false);
    EndLevel(true, "");
}

}  // namespace Torvane::HomeUI
