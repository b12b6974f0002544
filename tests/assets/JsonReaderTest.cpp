// Every parse path keeps the nesting limit, and faults name their line: a byte-order mark or an
// integer above 2^64 sends the text past the fast reader to the slow one, which must refuse the
// same depths.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/JsonReader.h"

using namespace Torvane::Engine;

namespace {

std::string Nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonReaderTest, NestingBeyondTheLimitIsRefusedOnEveryPath) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string tooDeep[] = {
        Nested(100000),
        bom + Nested(100000),
        Nested(100000, "18446744073709551617"),  // above 2^64: only the slow reader takes it
        bom + Nested(100000, "18446744073709551617"),
        "{\"a\": " + Nested(JsonReader::kMaxDepth + 1, "18446744073709551617") + "}",
    };
    for (const std::string& text : tooDeep) {
        SCOPED_TRACE(text.substr(0, 24));
        try {
            JsonReader::Parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("nests deeper than 1024 levels"), std::string::npos) << e.what();
        }
    }
    // Within the limit both readers take it.
    EXPECT_TRUE(JsonReader::Parse(bom + Nested(JsonReader::kMaxDepth - 2, "18446744073709551617")).is_array());
    EXPECT_EQ(JsonReader::Parse(bom + "{\"a\": 2}")["a"], 2);
}

TEST(JsonReaderTest, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\n  \"a\": 1e400\n}", "line 2, column 8: number overflow"},
        {"{\n  \"a\": 1,\n  \"b\"\n}", "line 4, column 1"},
        {"  \n ", "the file is empty"},
    };
    for (const Case& c : cases) {
        try {
            JsonReader::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
