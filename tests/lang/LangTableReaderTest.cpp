// A broken language file is reported (file, line, reason) and costs only what it breaks.
#include <gtest/gtest.h>

#include "lang/LangTableReader.h"

namespace Torvane::Res {
namespace {

TEST(LangTableReader, FaultsAreLocatedAndHaveAFixedOutcome) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> kept;  // keys read
        std::string problem;            // a part of the one problem reported; empty: none
    };
    const Case cases[] = {
        {"well formed", "{\n  \"a\": \"A\",\n  \"b\": \"B\"\n}\n", {"a", "b"}, ""},
        {"missing comma", "{\n  \"a\": \"A\"\n  \"b\": \"B\"\n}\n", {}, "fr.json line 3: syntax error"},
        {"cut short", "{\n  \"a\": \"A\",\n", {}, "fr.json line 3: syntax error"},
        {"not an object", "[\"a\"]", {}, "expected an object"},
        {"number for a text", "{\n  \"a\": \"A\",\n  \"b\": 7\n}", {"a"}, "fr.json line 3: \"b\" is number"},
        {"key twice", "{\n  \"a\": \"first\",\n  \"a\": \"second\"\n}", {"a"}, "fr.json line 3: \"a\" is given twice"},
        // The limits every content file meets: no double holds the number, and the nesting
        // would outrun a recursive reader; a byte-order mark does not lift either.
        {"number beyond a double", "{\n  \"a\": \"A\",\n  \"b\": 1e400\n}", {}, "fr.json line 3: number overflow"},
        {"nested too deep",
         "\xEF\xBB\xBF{\"a\": " + std::string(2000, '[') + std::string(2000, ']') + "}",
         {},
         "fr.json: the file nests deeper than 1024 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LangTableFile t = ReadLangTable(c.json, "fr.json");
        std::vector<std::string> kept;
        for (auto& [k, v] : t.texts) kept.push_back(k);
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        if (c.problem.empty()) {
            EXPECT_TRUE(t.problems.empty());
        } else {
            ASSERT_EQ(t.problems.size(), 1u);
            EXPECT_NE(t.problems[0].find(c.problem), std::string::npos) << t.problems[0];
        }
    }
    EXPECT_EQ(ReadLangTable("{\"a\": \"first\", \"a\": \"second\"}", "x").texts.at("a"), "second");
}

}  // namespace
}  // namespace Torvane::Res
