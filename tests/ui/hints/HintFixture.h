/*
 * Boots a fresh game for a test, starts a level and offers the helpers that hint tests share.
 * Pages are found by component type on the home or game top layer, and the waiting helpers step
 * the game until a page reports itself shown. Buttons are pressed by invoking their click event.
 * What the game asked of the platform is read back from the bridge log as JSON.
 */
#pragma once
// The booted game with its bridge log, in a Brain level, and the hint pages found on their layers.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridge/NativeBridgeManager.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/player/ControlUI.h"
#include "tests/harness/GameHarness.h"
#include "ui/hints/GameTipPage.h"
#include "ui/hints/RewardNoticePage.h"
#include "ui/hints/SkipPage.h"
#include "ui/hints/StorePage.h"
#include "ui/registry/UIManager.h"

namespace Torvane::Test {

class HintFixture : public ::testing::Test {
protected:
    // The ads setting has to be chosen here, because the harness is built from it before SetUp
    // boots the game.
    explicit HintFixture(std::string ads = "reward") : game(Settings(std::move(ads))) {}
    static GameHarness::Settings Settings(std::string ads) {
        GameHarness::Settings s;
        s.ads = std::move(ads);
        // Calls and Events read this log, so it must be switched on before the harness is built.
        s.bridgeLog = true;
        return s;
    }
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StartLevel(1, 2)) << "a Brain level";
        game.Step(2);
    }

    template <class T>
    T* Page(Engine::Node* layer) const {
        if (!layer) return nullptr;
        // A closing page can still be a child of its layer; one marked as destroying no longer
        // counts as open.
        for (auto& child : layer->Children())
            if (T* page = child->GetComponent<T>(); page && !child->IsDestroying()) return page;
        return nullptr;
    }
    template <class T>
    T* HomeTop() const {
        return Page<T>(HomeUI::UIManager::GetHomeTopLayer());
    }
    template <class T>
    T* GameTop() const {
        return Page<T>(HomeUI::UIManager::GetGameTopLayer());
    }
    // Steps until the page is on screen (loaded and shown); null when it never is.
    template <class T>
    T* WaitHomeTop(int frames = 60) {
        // The check comes before the step, so a page that is already shown is returned without
        // running a frame.
        for (int i = 0; i < frames; ++i, game.Step())
            if (T* p = HomeTop<T>(); p && p->IsShown()) return p;
        return nullptr;
    }
    template <class T>
    T* WaitGameTop(int frames = 60) {
        for (int i = 0; i < frames; ++i, game.Step())
            if (T* p = GameTop<T>(); p && p->IsShown()) return p;
        return nullptr;
    }
    static void Press(Engine::Button* b) {
        // A fatal assertion leaves just this helper, and the calling test goes on after it. No
        // pointer or raycast takes part in the click.
        ASSERT_NE(b, nullptr);
        b->onClick.Invoke();
    }
    static void Press(Engine::Node* n) {
        ASSERT_NE(n, nullptr);
        Press(n->GetComponent<Engine::Button>());
    }
    static std::string Text(Engine::Node* n) {
        auto* l = n ? n->GetComponent<Engine::Label>() : nullptr;
        return l ? l->Text() : "<no label>";
    }
    std::string HintButtonText() const {
        auto* panel = dynamic_cast<Game::ControlUI*>(HomeUI::UIManager::GetIControlUi());
        return panel && panel->_hintText.Get() ? panel->_hintText->Text() : "<no panel>";
    }
    int Hints() const { return database::UIData::GetHintCount(); }

    // The bridge calls written so far.
    std::vector<nlohmann::json> Calls(const std::string& name = "") const {
        std::vector<nlohmann::json> out;
        // The log is read from its start on each call, one JSON value per line. A line that does
        // not parse throws, which fails the test.
        std::ifstream in(game.BridgeLogPath());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (name.empty() || j["name"] == name) out.push_back(j);
        }
        return out;
    }
    // The event-channel events as "id payload".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        // Both arguments must be strings, or get throws. Arguments "7" and "{}" would give "7 {}".
        for (auto& c : Calls("kestoEvent"))
            out.push_back(c["args"][0].get<std::string>() + " " + c["args"][1].get<std::string>());
        return out;
    }

    GameHarness game;
};

}  // namespace Torvane::Test
