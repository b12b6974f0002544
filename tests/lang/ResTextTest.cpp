// Labels bound to keys follow the language while on screen, and catch up when shown again.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/Lang.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"

namespace Torvane::Res {
namespace {

using Config::Language;

// A table with no gaps: every key gives the table's word followed by the key, such as "fr
// Main_btn_next", so a label's text shows both the language and the key it was read with. The
// texts are stored because GetText returns a pointer; entries of a std::map do not move, so
// earlier pointers stay good as keys are added.
class FixedTable : public BaseLangText {
public:
    explicit FixedTable(std::string word) : word_(std::move(word)) {}
    const std::string* GetText(const std::string& key) const override {
        texts_[key] = word_ + " " + key;
        return &texts_[key];
    }

private:
    std::string word_;
    mutable std::map<std::string, std::string> texts_;
};

class ResTextTest : public ::testing::Test {
protected:
    ResTextTest() {
        Config::BuildConfig::_curLanguage = Language::English;
        LangTextManager::Reset();
        LangTextManager::SetTableFactory([](const std::string& code) -> std::unique_ptr<BaseLangText> {
            return std::make_unique<FixedTable>(code == Lang::French ? "fr" : "en");
        });
    }
    // This body runs before the engine member is destroyed, so the manager is taken down while the
    // scene and its labels still exist.
    ~ResTextTest() override {
        GlobalManager::manager->Destory();
        LangTextManager::SetTableFactory({});
        LangTextManager::Reset();
        Config::BuildConfig::_curLanguage = Language::English;
    }
    Engine::Label* MakeLabel(const char* name, const std::string& key, const std::string& text = "",
                             const std::function<void(Engine::Label&)>& setup = {}) {
        // Built inactive, as a template is: the key is set before the label wakes.
        Engine::Node* n = engine.GetScene().CreateNode(name);
        n->SetActive(false);
        auto* label = n->AddComponent<Engine::Label>();
        label->SetText(text);
        // The setup runs before ResText is added, so the component finds the alignment and
        // overflow already chosen.
        if (setup) setup(*label);
        n->AddComponent<ResText>()->ResName = key;
        n->SetActive(true);
        return label;
    }
    void Step() { engine.Frame(1.0 / 120.0); }

    Engine::Engine engine;
};

TEST_F(ResTextTest, LabelsFollowTheLanguageOnScreenAndWhenShownAgain) {
    Engine::Label* shown = MakeLabel("Shown", "Main_btn_next");
    Engine::Label* hidden = MakeLabel("Hidden", "Main_btn_back");
    // With an empty key the label is bound to nothing and must keep its own text through the
    // language change.
    Engine::Label* own = MakeLabel("Own", "", "kept as written");
    Step();
    EXPECT_EQ(shown->Text(), "en Main_btn_next");
    EXPECT_EQ(hidden->Text(), "en Main_btn_back");

    // While inactive, the label misses the change to French. It catches up inside SetActive(true)
    // below, with no frame in between.
    hidden->GetNode()->SetActive(false);
    GlobalManager::manager->SetLanguage(Language::French);
    EXPECT_EQ(Config::BuildConfig::_curLanguage, Language::French);
    EXPECT_EQ(shown->Text(), "fr Main_btn_next") << "at once, without waiting for a frame";
    EXPECT_EQ(hidden->Text(), "en Main_btn_back");
    EXPECT_EQ(own->Text(), "kept as written");

    hidden->GetNode()->SetActive(true);
    EXPECT_EQ(hidden->Text(), "fr Main_btn_back");

    shown->GetNode()->GetComponent<ResText>()->SetLabelKey("Main_btn_close");
    EXPECT_EQ(shown->Text(), "fr Main_btn_close");
}

// The two labels start with the same alignment and differ in their overflow setting, which decides
// whether the text is mirrored. Going back to English must also undo the mirroring.
TEST_F(ResTextTest, ParagraphsAreSetFromTheRightInArabic) {
    Engine::Label* paragraph = MakeLabel("Paragraph", "Stage_text_thank", "",
                                         [](Engine::Label& l) { l.alignment = Engine::TextAnchor::UpperLeft; });
    Engine::Label* line = MakeLabel("Line", "Main_btn_back", "", [](Engine::Label& l) {
        l.alignment = Engine::TextAnchor::UpperLeft;
        l.horizontalOverflow = Engine::HorizontalOverflow::Overflow;
    });
    GlobalManager::manager->SetLanguage(Language::Arabic);
    EXPECT_EQ(paragraph->alignment, Engine::TextAnchor::UpperRight);
    EXPECT_EQ(line->alignment, Engine::TextAnchor::UpperLeft) << "a one-line caption keeps its place in the layout";
    GlobalManager::manager->SetLanguage(Language::English);
    EXPECT_EQ(paragraph->alignment, Engine::TextAnchor::UpperLeft);
}

TEST_F(ResTextTest, OnlyLabelsOnScreenAreListedAndEachOnce) {
    Engine::Label* a = MakeLabel("A", "k");
    MakeLabel("B", "k");
    Step();
    // The list is static, so a count of two also shows that earlier tests left nothing in it.
    ASSERT_EQ(GlobalManager::onLangCallbacks.size(), 2u);
    // This component registered itself when its label woke, so adding it again must leave the
    // count alone.
    GlobalManager::manager->AddLangCallback(a->GetNode()->GetComponent<ResText>());
    EXPECT_EQ(GlobalManager::onLangCallbacks.size(), 2u);
    a->GetNode()->SetActive(false);
    EXPECT_EQ(GlobalManager::onLangCallbacks.size(), 1u);
    a->GetNode()->SetActive(true);
    // The label is made active first, so that it is back in the list when it is destroyed. The
    // count is read after a frame has run.
    a->GetNode()->Destroy();
    Step();
    EXPECT_EQ(GlobalManager::onLangCallbacks.size(), 1u);
    GlobalManager::manager->SetLanguage(Language::French);  // would reach a freed label if it were still listed
}

}  // namespace
}  // namespace Torvane::Res
