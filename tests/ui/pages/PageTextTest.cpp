// The small pages in every language: each label shows a text (never a raw key, never nothing)
// and the text fits its place, on one line where it has one line.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/Lang.h"
#include "lang/LangTextKey.h"
#include "tests/harness/GameHarness.h"
#include "ui/pages/RatePage.h"
#include "ui/pages/ReminderPage.h"
#include "ui/pages/SettingPage.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {
namespace {

// Walks the tree depth first, a node's own label before its children's. It only appends, so the
// caller passes an empty list, and the pointers last only as long as the page's nodes.
void Labels(Engine::Node* n, std::vector<Engine::Label*>& out) {
    if (auto* l = n->GetComponent<Engine::Label>()) out.push_back(l);
    for (const auto& c : n->Children()) Labels(c.get(), out);
}

TEST(PageText, EveryLabelShowsATextThatFitsInEveryLanguage) {
    Torvane::Test::GameHarness h({"en"});
    ASSERT_TRUE(h.Boot());
    Engine::Node* layer = UIManager::GetHomeTopLayer();
    SettingPage::Open(layer);
    RatePage::Open(layer);
    ReminderPage::Open(layer);
    h.Step(40);  // past every fade
    // Three children mean that all three pages opened. A page whose template failed to load would
    // otherwise be missing from the loops below without failing anything.
    ASSERT_EQ(layer->Children().size(), 3u);

    const std::set<std::string> keys(Res::LangTextKey::All.begin(), Res::LangTextKey::All.end());
    // The whole text must match: "hint12" counts as a raw key, while "hint 12" or "12 hints"
    // passes.
    const std::regex levelKey("(text|hint)[0-9]+");
    for (const std::string& code : Res::Lang::All()) {
        SCOPED_TRACE(code);
        // The language changes while the pages stay open, so labels that are already on screen
        // must follow it. The step gives them a frame to do so before they are read.
        Res::GlobalManager::manager->SetLanguage(Config::LanguageFromTag(code));
        h.Step();
        for (const auto& page : layer->Children()) {
            std::vector<Engine::Label*> labels;
            Labels(page.get(), labels);
            // Without a label the loop below would check nothing and still pass.
            ASSERT_FALSE(labels.empty());
            for (Engine::Label* l : labels) {
                const std::string where = page->Name() + "/" + l->GetNode()->Name() + " \"" + l->Text() + "\"";
                EXPECT_FALSE(l->Text().empty()) << where;
                EXPECT_FALSE(keys.count(l->Text()) || std::regex_match(l->Text(), levelKey)) << where << " is a raw key";
                const Engine::Vec2 room = l->Rect()->Size();
                // An overflowing label keeps its lines, so its width is compared. The others wrap
                // at the width of their place, so the height of the wrapped text is compared. One
                // unit is allowed for rounding: in a place 200 wide, 201 passes and 202 fails.
                if (l->horizontalOverflow == Engine::HorizontalOverflow::Overflow)
                    EXPECT_LE(l->PreferredSize().x, room.x + 1) << where << " runs out of its place";
                else
                    EXPECT_LE(l->PreferredSize(room.x).y, room.y + 1) << where << " runs out of its place";
            }
        }
    }
}

}  // namespace
}  // namespace Torvane::HomeUI
