/*
 * Installs the asset store and the preferences on the inherited engine, then makes the canvas,
 * before a test body runs. A test fills the catalogue, instantiates a template with Show and hands
 * `events` to the view, so that clicks come back as strings in one log that can be compared whole,
 * order included. The catalogue is static and outlives a fixture, so it is reset both before and
 * after a test.
 */
#pragma once
// The shipped home templates on a 1920 x 1080 canvas, with a catalogue the test chooses, a
// scratch preferences store and a listener that records what the views tell the main UI.
#include <algorithm>
#include <string>
#include <vector>

#include "data/UIData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/Preferences.h"
#include "game/catalogue/BuildConfig.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/ScratchDir.h"
#include "ui/registry/IHomeListListener.h"
#include "ui/registry/IHomePageListener.h"

namespace Torvane::Test {

struct HomeEvents : HomeUI::IHomeListListener, HomeUI::IHomePageListener {
    std::vector<std::string> log;
    // The numbers are joined by commas without spaces: list index 0, chapter 1 and level index 5
    // give "level 0,1,5".
    void OnClickLevelItem(int listIndex, int chapterId, int index) override {
        log.push_back("level " + std::to_string(listIndex) + "," + std::to_string(chapterId) + "," + std::to_string(index));
    }
    void OnBackListToHome() override { log.push_back("back"); }
    void OnClickShowSetting() override { log.push_back("setting"); }
    void OnClickStartGame() override { log.push_back("start"); }
    void OnClickStore() override { log.push_back("store"); }
    void OnClickShowLevels() override { log.push_back("levels"); }
    void OnGameTypeChange(int chapterIndex) override { log.push_back("chapter " + std::to_string(chapterIndex)); }
};

class HomeFixture : public ControlsFixture {
protected:
    HomeFixture() {
        Engine::AssetStore::Options o;
        o.contentDir = TORVANE_SOURCE_CONTENT;
        store = &Engine::AssetStore::Install(engine, o);
        Engine::Preferences::Options p;
        p.dataDir = data.Path();
        p.syncToDisk = false;
        Engine::Preferences::Install(engine, p);
        Config::BuildConfig::ResetCatalogue();
        canvas = MakeCanvas();
    }
    ~HomeFixture() override { Config::BuildConfig::ResetCatalogue(); }

    // Chapters with these ids and level counts, in catalogue order (Brain levels for id 1).
    static void SetCatalogue(std::vector<std::pair<int, int>> chapters) {
        // Adds to what is already there. A test that changes the chapters midway calls
        // ResetCatalogue first, or the old ones stay in the list.
        for (auto [id, count] : chapters) {
            Bean::LevelListBean c;
            c._chapterId = id;
            for (int i = 0; i < count; ++i) {
                std::string res = std::to_string(i + 1);
                // Pads to three digits: "7" gets two zeros and becomes "007". The min stops the
                // unsigned subtraction from wrapping once the number has more than three digits.
                res.insert(0, 3 - std::min<size_t>(3, res.size()), '0');
                c.levels.push_back({id == 1 ? Bean::LevelType::Brain : Bean::LevelType::Plot, res});
            }
            Config::BuildConfig::Chapter.push_back(c);
            Config::BuildConfig::ChapterMap[id] = c;
        }
    }

    // Takes the template's file name without its extension. The step before the return gives the
    // new nodes one frame before the test reads them.
    Engine::Node* Show(const char* name) {
        std::string path = "Assets/Prefabs/ui/home/";
        path.append(name).append(".prefab");
        auto tpl = store->LoadNow<Engine::TemplateAsset>(path);
        Engine::Node* n = Engine::Instantiate(tpl->Root(), canvas);
        Step();
        return n;
    }
    Engine::Vec2 Centre(Engine::Node* n) const { return n->GetComponent<Engine::RectTransform>()->ScreenRect().Center(); }
    void Tap(Engine::Node* n) {
        Engine::Vec2 at = Centre(n);
        Down(0, at);
        Up(0, at);
    }
    // There are 120 steps to a second. Adding a half rounds to the nearest step, so 0.5 s is 60
    // steps and a float that lands just under a whole number doesn't lose one.
    void Seconds(float s) { Step(static_cast<int>(s * 120 + 0.5f)); }

    ScratchDir data;
    Engine::AssetStore* store = nullptr;
    Engine::Node* canvas = nullptr;
    HomeEvents events;
};

}  // namespace Torvane::Test
