/*
 * Checks the two helpers around the JSON library: one parses text and reports failure as a value
 * with a reason, the other describes a value in a short line fit for messages. Both are given
 * hostile sizes, such as 100000 levels or bytes, because their results must stay short and their
 * work must not depend on deep recursion.
 */
#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Brackets around an optional core: `nested(2, "1")` gives "[[1]]".
std::string nested(int depth, std::string_view inner = "")
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner)
        + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTest, ParseRefusesBadTextAndDeepNestingWithoutThrowing)
{
    const struct {
        std::string text;
        const char* error;  // part of the reason; null when it parses
    } cases[] = {
        {R"({"a":[1,{"b":null}]})", nullptr},
        {nested(64), nullptr},
        {nested(65), "nested deeper than 64 levels"},
        {nested(100000), "nested deeper than 64 levels"},
        {"[" + nested(70) + "", "nested deeper than 64 levels"},
        // Brackets inside texts, escaped quotes included, do not nest.
        {R"(["[[[[\"[[[[", ")" + std::string(100, '{') + R"("])", nullptr},
        {"{not json", "not valid JSON: "},
        {"", "not valid JSON: "},
        {"[1,2", "not valid JSON: "},
        {"\"\xff\"", "not valid JSON: "},
        {"\"" + std::string(100000, 'x'), "not valid JSON: "},
    };
    for (const auto& c : cases) {
        // Some texts are 100000 characters long, so only the start goes into the trace.
        SCOPED_TRACE(c.text.substr(0, 40));
        const engine::JsonParse parsed = engine::parseJson(c.text);
        if (!c.error) {
            ASSERT_TRUE(parsed.value.has_value()) << parsed.error;
            EXPECT_TRUE(parsed.error.empty());
            continue;
        }
        EXPECT_FALSE(parsed.value.has_value());
        EXPECT_THAT(parsed.error, HasSubstr(c.error));
        // Bounds the message even for the longest inputs, which must not be echoed whole.
        EXPECT_LT(parsed.error.size(), 260u) << "one short line";
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
    // The limit can be passed in and is inclusive: 10 levels pass at a limit of 10, and 11 fail.
    EXPECT_TRUE(engine::parseJson(nested(10), 10).value.has_value());
    EXPECT_THAT(engine::parseJson(nested(11), 10).error, HasSubstr("deeper than 10 levels"));
}

// The byte limit covers the text after the type name, not the name or the dots. In the last case
// the quote and 20 x's take 21 of 25 bytes, one three-byte character brings it to 24, and a second
// would need 27, so it is left out whole.
TEST(JsonTest, DescribeGivesTheTypeAndTheFirstBytes)
{
    json deep = json::array();
    // Wraps the value from the inside out, moving it each time, so no level is copied.
    for (int i = 0; i < 100000; ++i)
        deep = json::array({std::move(deep)});
    json wide = json::object();
    for (int i = 0; i < 1000; ++i)
        wide["k" + std::to_string(i)] = i;

    EXPECT_EQ(engine::describeJson(json(5)), "number 5");
    EXPECT_EQ(engine::describeJson(json(true)), "boolean true");
    EXPECT_EQ(engine::describeJson(json(nullptr)), "null null");
    EXPECT_EQ(engine::describeJson(json("ab\"c")), R"(string "ab\"c")");
    EXPECT_EQ(engine::describeJson(json::parse(R"({"a":[1,2],"b":{}})")), R"(object {"a":[1,2],"b":{}})");
    EXPECT_EQ(engine::describeJson(deep), "array " + std::string(40, '[') + "...");
    // The opening quote uses one of the 40 bytes, which leaves 39 for the x's.
    EXPECT_EQ(engine::describeJson(json(std::string(100000, 'x'))), "string \"" + std::string(39, 'x') + "...");
    EXPECT_THAT(engine::describeJson(wide), StartsWith(R"(object {"k0":0,"k1":1,)"));
    EXPECT_EQ(engine::describeJson(wide).size(), std::string("object ").size() + 40 + 3);
    // A cut never splits a character.
    EXPECT_EQ(engine::describeJson(json(std::string(20, 'x') + "元元元元元元元元"), 25),
              "string \"" + std::string(20, 'x') + "元...");
}

TEST(JsonTest, DescribeEscapesTextsAndNeverCutsAnEscape)
{
    // Control characters and invalid bytes come out as \x escapes, byte by byte, while printable
    // text beyond ASCII stays. In the last case the quote and 32 x's take 33 bytes; the escape for
    // U+0085 needs 8 more, which makes 41, so neither half of it is written.
    const struct {
        json value;
        std::size_t maxBytes;
        std::string described;
    } cases[] = {
        {json::parse(R"("a\u0085b\u007fc\u009b[31m")"), 40, R"(string "a\xc2\x85b\x7fc\xc2\x9b[31m")"},
        {json::object({{"k\x1b", "\xff"}}), 40, R"(object {"k\x1b":"\xff"})"},
        {json::array({"\xC2\x80\xC2\x9f", 1}), 40, R"(array ["\xc2\x80\xc2\x9f",1])"},
        {json("say \"hi\" \\ 元"), 40, R"(string "say \"hi\" \\ 元")"},
        // The quote, 35 bytes and DEL's escape fill the budget; after 36 the escape goes whole.
        {json(std::string(35, 'x') + "\x7f"), 40, "string \"" + std::string(35, 'x') + "\\x7f..."},
        {json(std::string(36, 'x') + "\x7f"), 40, "string \"" + std::string(36, 'x') + "..."},
        {json(std::string(32, 'x') + "\xC2\x85"), 40, "string \"" + std::string(32, 'x') + "..."},  // U+0085 whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described);
        EXPECT_EQ(engine::describeJson(c.value, c.maxBytes), c.described);
    }
}

}  // namespace
