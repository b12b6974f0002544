/*
 * Checks how a level's text file is turned into the texts of one language. The language is chosen
 * when the LevelText is built, from a string or from parsed JSON, and GetText then looks up ids in
 * that choice. English stands in for a language that has no texts, not for a single id that is
 * missing. Input whose top level is not an object is refused with a LoadError.
 */
#include <gtest/gtest.h>

#include "game/play/LevelText.h"

using namespace Torvane;
using Config::Language;
using Game::LevelText;

namespace {

struct TextCase {
    const char* json;
    Language language;
    const char* id;
    const char* expected;  // null: no text
};

TEST(LevelTextTest, LanguageAndEnglishFallback) {
    // French lacks "b" on purpose, which separates falling back per language from falling back per
    // id.
    const char* both = R"({"fr": {"a": "fr-a"}, "en": {"a": "en-a", "b": "en-b"}})";
    // Repeated language objects behave differently: for French they are merged and a later id
    // wins, while for English the first object is kept and the second ignored. "zh" serves
    // ChineseSimplified but not Chinese, which falls back to English.
    const TextCase cases[] = {
        {both, Language::French, "a", "fr-a"},
        {both, Language::French, "b", nullptr},  // the language has texts: no per-id fallback
        {both, Language::German, "a", "en-a"},
        {both, Language::English, "a", "en-a"},
        {R"({"en": {"a": "en-a"}, "fr": {}})", Language::French, "a", "en-a"},  // empty language object
        {R"({"zh": {"a": "zh-a"}, "en": {"a": "en-a"}})", Language::Chinese, "a", "en-a"},
        {R"({"zh": {"a": "zh-a"}, "en": {"a": "en-a"}})", Language::ChineseSimplified, "a", "zh-a"},
        {R"({"zh-Hant": {"a": "hant"}})", Language::ChineseTraditional, "a", "hant"},
        {R"({"fr": {"a": "x"}, "fr": {"b": "y", "a": "z"}})", Language::French, "a", "z"},  // merged, later wins
        {R"({"fr": {"a": "x"}, "fr": {"b": "y"}})", Language::French, "a", "x"},
        {R"({"de": {"a": "de"}})", Language::French, "a", nullptr},           // neither the language nor English
        {R"({"en": {"n": 5, "o": {"k": 1}}})", Language::English, "n", "5"},  // non-strings as their text
        {R"({"en": {"a": "first"}, "en": {"a": "second"}})", Language::English, "a", "first"},  // English stops the walk
        {R"({"fr": {"a": "fr"}, "xx": 3, "en": "oops"})", Language::French, "a", "fr"},         // other members ignored
    };
    for (const auto& c : cases) {
        LevelText t(std::string_view(c.json), c.language);
        auto got = t.GetText(c.id);
        if (c.expected)
            EXPECT_EQ(got.value_or("<none>"), c.expected) << c.json;
        else
            EXPECT_FALSE(got.has_value()) << c.json;
    }
}

TEST(LevelTextTest, NotAnObjectIsALoadError) {
    // The last two are valid JSON, so it is the kind of the top-level value that rejects them, not
    // the parser.
    for (const char* bad : {"{ nope", "[1, 2]", "\"text\""})
        EXPECT_THROW(LevelText(std::string_view(bad), Language::English), Engine::LoadError) << bad;
}

TEST(LevelTextTest, ParsedJsonGivesTheSameTexts) {
    // Italian is in neither object, so this constructor has to make the same fallback to English.
    LevelText t(Engine::Json::parse(R"({"fr": {"a": "fr-a"}, "en": {"a": "en-a"}})"), Language::Italian);
    EXPECT_EQ(t.GetText("a").value_or(""), "en-a");
}

}  // namespace
