#pragma once
// Stand-ins for the screens and level objects that the game controller talks to: they record
// what they are asked and let a test decide when a dialog closes or a walk ends.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/ILevelActors.h"
#include "game/play/LevelText.h"
#include "game/play/TriggerEvent.h"
#include "game/player/BasePlayer.h"
#include "game/player/KeyboardInput.h"
#include "ui/registry/IControlUi.h"
#include "ui/registry/IMainUi.h"

namespace Torvane::Test {

struct FakeMainUi : HomeUI::IMainUi {
    std::vector<std::string> calls;
    int gameOvers = 0;
    bool lastSuccess = false;
    std::string lastObs;
    double gameOverTime = -1;
    // The open story dialog or guide: call to close it.
    HomeUI::OnCallback pendingPlot, pendingGuide;
    std::vector<std::string> plotTexts;  // content text (or raw id) of every dialog opened
    bool autoClose = false;              // close dialogs and guides at once

    void OnGameOver(bool success, const std::string& obsName) override;
    void OnPauseGame() override { calls.push_back("OnPauseGame"); }
    void OnShowGameTip() override { calls.push_back("OnShowGameTip"); }
    void OnShowShop() override {}
    void OnShowSkipDialog() override {}
    void OnShowGamePlot(const Bean::TriggerEvent& e, const Game::LevelText* text, HomeUI::OnCallback close) override {
        calls.push_back("OnShowGamePlot");
        auto t = text ? text->GetText(e._contentId) : std::optional<std::string>(e._contentId);
        plotTexts.push_back(t.value_or(""));
        if (autoClose)
            close();
        else
            pendingPlot = close;
    }
    void OnShowGameGuide(const Bean::TriggerEvent&, const Game::LevelText*, HomeUI::OnCallback end) override {
        calls.push_back("OnShowGameGuide");
        if (autoClose)
            end();
        else
            pendingGuide = end;
    }
    void FixBannerState(bool show) override { calls.push_back(show ? "Banner(true)" : "Banner(false)"); }
    void AddHint(int, bool) override {}
    void ClosePlot() {
        auto c = std::move(pendingPlot);
        pendingPlot = nullptr;
        if (c) c();
    }
};

struct FakeControlUi : HomeUI::IControlUi {
    Game::KeyboardInput* input = nullptr;
    bool moveShown = true, actionShown = true, mutualShown = false, resetShown = false, switchShown = false;
    bool panelShown = true, tipAnimation = false;
    std::vector<Game::CatColor> roleChanges;

    Game::KeyboardInput* GetKeyboardInput() override { return input; }
    void OnFixMutualState(bool show) override { mutualShown = show; }
    void OnFixResetState(bool show) override { resetShown = show; }
    void OnSeparateFixControl(bool m, bool a) override {
        moveShown = m;
        actionShown = a;
    }
    void OnChangeControlUi(bool show) override { panelShown = show; }
    void OnGameShow(const Bean::LevelInfo&) override {}
    void OnRoleChange(Game::CatColor c) override { roleChanges.push_back(c); }
    void OnFixSwitchRoleButtonState(bool show) override { switchShown = show; }
    void OnUpdateHint() override {}
    void OnFixTipButtonAnimation(bool show) override { tipAnimation = show; }
    void OnSetGuideType(HomeUI::GuideType) override {}
};

// A cat as trigger events see it: walks linearly over game time, clips end after `clipLength`.
class FakeCat : public Game::BasePlayer, public Game::ICatAction, public Game::ICatLook {
public:
    float clipLength = 0.5f;
    Game::CatColor color = Game::CatColor::Red;
    std::vector<std::string> clips;
    double walkEndTime = -1;

    void PlayAnimation(const std::string& name, bool loop, HomeUI::OnCallback cb) override;
    void MovePosition(float posX, float time, HomeUI::OnCallback cb) override;
    Game::CatColor GetCatColor() const override { return color; }
    static void Reflect(Engine::Reflector<FakeCat>& r) {
        r.Base<Game::BasePlayer>();
        r.Field("color", &FakeCat::color);
    }
};

// Counts the pauses and resumes its level root gives it.
class CountingObs : public Game::ObsBase {
public:
    int stops = 0, recovers = 0;
    void OnObsStopState() override { ++stops; }
    void OnObsRecoverState() override { ++recovers; }
    static void Reflect(Engine::Reflector<CountingObs>& r) { r.Base<Game::ObsBase>(); }
};

class FakeUfo : public Engine::Component, public Game::IUfoAction {
public:
    HomeUI::OnCallback done;
    int plays = 0;
    void SetCompleteCallback(HomeUI::OnCallback cb) override { done = std::move(cb); }
    void PlayAnimation(bool) override;
};

void RegisterPlayFakes();

}  // namespace Torvane::Test
