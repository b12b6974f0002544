// The settings page in the real game: a fresh installation's switches, each press saved at once,
// the style cycle, and every switch as the player left it after a restart.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "data/UIData.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/catalogue/ResConfig.h"
#include "tests/harness/GameHarness.h"
#include "ui/pages/SettingPage.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {
namespace {

using database::UIData;

// Opens the page and steps up to ten frames until its component has started, since the template
// may arrive later and the buttons are pressed right after this returns. Gives null when the layer
// is gone or the page has not started by then, so callers must assert the result.
SettingPage* OpenSettings(Torvane::Test::GameHarness& h) {
    SettingPage::Open(UIManager::GetHomeTopLayer());
    for (int i = 0; i < 10; ++i) {
        h.Step();
        Engine::Node* layer = UIManager::GetHomeTopLayer();
        if (!layer) return nullptr;
        for (const auto& child : layer->Children())
            if (auto* page = child->GetComponent<SettingPage>(); page && page->HasStarted()) return page;
    }
    return nullptr;
}

// Everything the page displays, as text, so that one comparison covers all three switches and the
// style together.
struct Shown {
    std::string sound, music, vibration, style, preview;
    bool operator==(const Shown&) const = default;
};
// Lets a failed comparison print readable values. It has to stay in the namespace of Shown, where
// gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Shown& s) {
    return o << s.sound << " / " << s.music << " / " << s.vibration << " / " << s.style << " / " << s.preview;
}

Shown Read(SettingPage& p) {
    std::string preview = p.floorStyleImage.Get()->sprite;
    // Keeps only the file name of the sprite path. Without a slash, rfind gives npos, and npos + 1
    // wraps to 0, so the whole name stays.
    preview = preview.substr(preview.rfind('/') + 1);
    return {p.soundText.Get()->Text(), p.bgmText.Get()->Text(), p.shockText.Get()->Text(), p.floorTypeText.Get()->Text(),
            preview};
}

TEST(SettingPage, SwitchesAreSavedAtOnceAndKeptAfterARestart) {
    Torvane::Test::GameHarness h({"en"});
    ASSERT_TRUE(h.Boot());
    SettingPage* page = OpenSettings(h);
    ASSERT_TRUE(page);
    // The style label counts from 1 and the preview file from 0, so stored style 2 reads "style3"
    // beside StylePreview2.
    EXPECT_EQ(Read(*page), (Shown{"on", "off", "off", "style3", "StylePreview2.shape"})) << "a new installation";
    EXPECT_EQ(page->verText.Get()->Text(), "Version v 0.0.1");

    page->soundButton.Get()->onClick.Invoke();
    page->bgmButton.Get()->onClick.Invoke();
    page->shockButton.Get()->onClick.Invoke();
    EXPECT_EQ(Read(*page), (Shown{"off", "on", "on", "style3", "StylePreview2.shape"}));
    // No frame is stepped between the presses and these checks, so the saved state and the audio
    // must both change inside the click itself.
    EXPECT_FALSE(UIData::IsMusicState());
    EXPECT_TRUE(UIData::IsBgmState());
    EXPECT_TRUE(UIData::IsShockState());
    EXPECT_FALSE(Manager::AudioManager::IsPlayMusic());
    EXPECT_TRUE(Manager::AudioManager::IsPlayBgm()) << "music starts at once";

    // From style 2 the presses go 3, 4, 0, 1, 2, shown from 1; a sixth leaves style 3 behind.
    std::vector<std::string> styles;
    for (int i = 0; i < 6; ++i) {
        page->floorButton.Get()->onClick.Invoke();
        styles.push_back(page->floorTypeText.Get()->Text());
        // The saved style and the one the game uses are held in two places; they must agree after
        // every press, including the wrap from 4 back to 0.
        EXPECT_EQ(Config::ResConfig::GetGameFloorType(), UIData::GetGameFloorType()) << "the play field follows";
    }
    EXPECT_EQ(styles, (std::vector<std::string>{"style4", "style5", "style1", "style2", "style3", "style4"}));

    // The back key closes the page; nothing else is open, so nothing else goes with it.
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    h.Step(2);
    EXPECT_TRUE(UIManager::GetHomeTopLayer()->Children().empty());

    ASSERT_TRUE(h.Restart());
    // The first page was closed above and its node destroyed, so the old pointer must be replaced
    // before it is used again.
    page = OpenSettings(h);
    ASSERT_TRUE(page);
    // Six presses from style 2 end on 3: label "style4", preview StylePreview3.
    EXPECT_EQ(Read(*page), (Shown{"off", "on", "on", "style4", "StylePreview3.shape"})) << "after a restart";
    EXPECT_TRUE(Manager::AudioManager::IsPlayBgm());
}

}  // namespace
}  // namespace Torvane::HomeUI
