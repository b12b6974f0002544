// Lookups by key: the table of the current language, built once; English where it has a gap;
// nothing (never the raw key) where English has one too; each gap logged once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/log/Log.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/Lang.h"
#include "lang/LangFileTable.h"
#include "lang/LangTextManager.h"
#include "tests/support/ScratchDir.h"

namespace Torvane::Res {
namespace {

using Config::Language;

// A table held in memory. A null result is how a table reports a gap, which keeps a missing key
// apart from a key whose text is empty. The pointer refers into the map, so it is good only while
// the table lives.
class MapTable : public BaseLangText {
public:
    explicit MapTable(std::map<std::string, std::string> m) : texts(std::move(m)) {}
    const std::string* GetText(const std::string& key) const override {
        auto it = texts.find(key);
        return it == texts.end() ? nullptr : &it->second;
    }
    std::map<std::string, std::string> texts;
};

class LangTextManagerTest : public ::testing::Test {
protected:
    // The manager's state is static, so whatever an earlier test left is dropped before the
    // factory is set. The factory notes each code it is asked for, which lets the tests count how
    // often a table is built.
    LangTextManagerTest() {
        LangTextManager::Reset();
        LangTextManager::SetTableFactory([this](const std::string& code) -> std::unique_ptr<BaseLangText> {
            built.push_back(code);
            if (code == Lang::English)
                return std::make_unique<MapTable>(
                    std::map<std::string, std::string>{{"Main_btn_next", "Next Level"}, {"only_en", "English only"}});
            if (code == Lang::Japanese)
                return std::make_unique<MapTable>(std::map<std::string, std::string>{{"Main_btn_next", "次のステージ"}});
            // A table without entries is still a table: each lookup in it is a gap.
            return std::make_unique<MapTable>(std::map<std::string, std::string>{});
        });
        logId = Engine::Log::AddReceiver([this](const Engine::LogMessage& m) { logged.push_back(m.text); });
    }
    // The log receiver and the factory both capture this fixture, so both are taken away before it
    // is destroyed. The language is a static too and is put back for the tests that follow.
    ~LangTextManagerTest() override {
        Engine::Log::RemoveReceiver(logId);
        LangTextManager::SetTableFactory({});
        LangTextManager::Reset();
        Config::BuildConfig::_curLanguage = Language::English;
    }
    std::vector<std::string> built;
    std::vector<std::string> logged;
    Engine::Log::ReceiverId logId;
};

TEST_F(LangTextManagerTest, TheCurrentLanguagesTableIsBuiltOnceOnFirstUse) {
    Config::BuildConfig::_curLanguage = Language::Japanese;
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(LangTextManager::GetText("Main_btn_next"), "次のステージ");
    EXPECT_EQ(LangTextManager::GetText("Main_btn_next"), "次のステージ");
    // Two lookups lead to one build, and the English table is not built while the Japanese one has
    // the key.
    EXPECT_EQ(built, std::vector<std::string>{Lang::Japanese});
}

TEST_F(LangTextManagerTest, LanguagesWithoutATableReadEnglish) {
    for (Language lang : {Language::Hindi, Language::Chinese, Language::Unknown, Language::English}) {
        Config::BuildConfig::_curLanguage = lang;
        EXPECT_EQ(LangTextManager::GetText("Main_btn_next"), "Next Level") << Config::LanguageName(lang);
    }
    // The language changes on each pass, yet one English table serves all four: the factory is
    // never asked for a Hindi, Chinese or Unknown table.
    EXPECT_EQ(built, std::vector<std::string>{Lang::English});
}

TEST_F(LangTextManagerTest, AGapReadsEnglishThenNothingAndIsLoggedOnce) {
    Config::BuildConfig::_curLanguage = Language::Japanese;
    EXPECT_EQ(LangTextManager::GetText("only_en"), "English only");
    EXPECT_EQ(LangTextManager::GetText("only_en"), "English only");
    EXPECT_EQ(LangTextManager::GetText("no_such_key"), "");
    EXPECT_EQ(LangTextManager::GetText("no_such_key"), "");
    // Four lookups give two lines. The key that both tables lack is logged once in all, not once
    // for each table.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("\"ja\" has no text for \"only_en\"; the English text is shown"), std::string::npos)
        << logged[0];
    EXPECT_NE(logged[1].find("no text for \"no_such_key\"; nothing is shown"), std::string::npos) << logged[1];
}

// The shipped tables' own path: files in a content folder, one of them broken.
TEST(LangFileTable, ABrokenFileIsNamedWithItsLineAndItsTextsFallBackToEnglish) {
    Torvane::Test::ScratchDir content;
    content.Write("Assets/Lang/en.json", R"({"Main_btn_next": "Next Level", "Main_btn_back": "Back"})");
    // Main_btn_next stands in both English files with different texts, so the lookup below shows
    // which file is read first.
    content.Write("Assets/Lang/Levels/en.json", R"({"text2": "Knock Knock", "Main_btn_next": "not this one"})");
    content.Write("Assets/Lang/fr.json", "{\n  \"Main_btn_next\": \"Niveau suivant\"\n  \"Main_btn_back\": \"Retour\"\n}\n");
    // No level table for French at all.
    std::vector<std::string> logged;
    auto id = Engine::Log::AddReceiver([&](const Engine::LogMessage& m) { logged.push_back(m.text); });
    LangTextManager::Reset();
    LangTextManager::SetTableFactory([&](const std::string& code) -> std::unique_ptr<BaseLangText> {
        return std::make_unique<LangFileTable>(code, Engine::ContentRoot(content.Path()));
    });
    EXPECT_EQ(LangTextManager::GetText("Main_btn_next", Lang::English), "Next Level") << "the screens' file wins";
    EXPECT_EQ(LangTextManager::GetText("text2", Lang::English), "Knock Knock");
    EXPECT_EQ(LangTextManager::GetText("Main_btn_back", Lang::French), "Back");
    EXPECT_EQ(LangTextManager::GetText("text2", Lang::French), "Knock Knock");
    // The receiver and the factory refer to locals of this test, so they are removed before those
    // go out of scope. The checks above are EXPECT, which let the test run on to this point even
    // when they fail.
    Engine::Log::RemoveReceiver(id);
    LangTextManager::SetTableFactory({});
    LangTextManager::Reset();

    // The log may hold other lines in between, so the two messages are looked for anywhere in it.
    auto has = [&](const std::string& part) {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("fr.json line 3: syntax error")) << (logged.empty() ? "" : logged.front());
    EXPECT_TRUE(has("Levels/fr.json cannot be read"));
}

}  // namespace
}  // namespace Torvane::Res
