// The shipped language tables: every language holds the same keys, every text is there.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/ContentRoot.h"
#include "lang/Lang.h"
#include "lang/LangFileTable.h"
#include "lang/LangTableReader.h"
#include "lang/LangTextKey.h"

namespace Torvane::Res {
namespace {

// The file is opened in binary, so its bytes reach the reader without newline translation. A file
// that will not open fails the test but does not stop it: the reader is then given an empty text.
LangTableFile ReadShipped(const std::string& key) {
    std::filesystem::path file = Engine::ContentRoot().Resolve(key);
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    return ReadLangTable(text.str(), file.string());
}

std::set<std::string> Keys(const LangTableFile& t) {
    std::set<std::string> keys;
    for (auto& [k, v] : t.texts) keys.insert(k);
    return keys;
}

TEST(LangTables, EveryLanguageHoldsEveryScreenKeyAndNoOther) {
    std::set<std::string> expected(LangTextKey::All.begin(), LangTextKey::All.end());
    // The set merges repeated keys, so a key listed twice in All lowers the count just as a
    // removed one does. Adding a key means raising this number.
    ASSERT_EQ(expected.size(), 52u);
    for (const std::string& code : Lang::All()) {
        SCOPED_TRACE(code);
        LangTableFile t = ReadShipped(LangFileTable::ScreenKey(code));
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(t.problems.empty()) << t.problems.front();
        EXPECT_EQ(Keys(t), expected);
        // find_first_not_of works on bytes: it skips spaces and the two UTF-8 bytes of a no-break
        // space. An empty text gives npos as well, and so fails too.
        for (auto& [k, v] : t.texts) EXPECT_NE(v.find_first_not_of(" \u00a0"), std::string::npos) << k << " is blank";
    }
}

TEST(LangTables, EveryLanguageHoldsTheSameLevelTexts) {
    const std::set<std::string> english = Keys(ReadShipped(LangFileTable::LevelKey(Lang::English)));
    for (const std::string& code : Lang::All()) {
        SCOPED_TRACE(code);
        LangTableFile t = ReadShipped(LangFileTable::LevelKey(code));
        EXPECT_TRUE(t.problems.empty()) << t.problems.front();
        EXPECT_EQ(Keys(t), english);
        for (auto& [k, v] : t.texts) EXPECT_FALSE(v.empty()) << k;
    }
}

TEST(LangTables, EveryCatalogueLevelHasItsTitleAndHint) {
    std::filesystem::path file = Engine::ContentRoot().Resolve("Assets/Modules/Config/LevelResAsset.asset");
    std::ifstream in(file);
    const nlohmann::json res = nlohmann::json::parse(in);
    const LangTableFile english = ReadShipped(LangFileTable::LevelKey(Lang::English));
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(res["_list"].empty());
    for (const auto& level : res["_list"]) {
        SCOPED_TRACE(level["resName"].get<std::string>());
        // The catalogue's title and tip fields hold keys into the level table, not the words
        // themselves.
        EXPECT_TRUE(english.texts.count(level["title"].get<std::string>()));
        EXPECT_TRUE(english.texts.count(level["tip"].get<std::string>()));
    }
}

TEST(LangTables, EnglishKeepsItsTypography) {
    // The table needs a name of its own, because pass below is a reference into it.
    LangTableFile en = ReadShipped(LangFileTable::ScreenKey(Lang::English));
    const std::string& pass = en.texts.at("Main_des_pass");
    EXPECT_EQ(pass.find(' '), std::string::npos) << "words are kept together by no-break spaces";
    EXPECT_EQ(pass, "Spend\u00a02\u00a0Tips\u00a0to\u00a0skip\u00a0this\u00a0level?");
    EXPECT_NE(en.texts.at("Finish_des_lose3").find("won\u2019t"), std::string::npos);
    EXPECT_EQ(en.texts.at("Main_btn_next"), "Next Level");
}

}  // namespace
}  // namespace Torvane::Res
