/*
 * Checks the translation between JSON text and rt::Value in both directions, and what each
 * direction refuses. A decoded object or array becomes an rt::Table, which holds list entries
 * counted from 1 beside fields with text keys; encoding decides between array and object by what
 * the table holds. Refusals arrive as JsonError, and most tests compare its message in full. Both
 * directions share the limit of 64 levels.
 */
#include "host/JsonCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using zz::JsonCodec;
using zz::JsonError;

// The innermost pair counts as a level: nested(3) is [[[]]].
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonCodec, DecodesEveryKind)
{
    JsonCodec codec;
    rt::Value v = codec.decode(R"({"n": 12, "f": 1.5, "t": "文本", "b": false, "z": null,
                                   "list": [1, "two", null, {"k": []}], "big": 18446744073709551615})");
    const rt::Table* t = v.table();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get("n"), rt::Value(12));
    EXPECT_TRUE(t->get("n").isInteger());
    EXPECT_EQ(t->get("f"), rt::Value(1.5));
    EXPECT_EQ(t->get("t"), rt::Value("文本"));
    EXPECT_EQ(t->get("b"), rt::Value(false));
    // A null member reads as nil. In a list a null keeps its place, so the size below is 4 and the
    // object stays at position 4.
    EXPECT_TRUE(t->get("z").isNil());
    // This is 2^64 - 1, too large for a signed 64-bit integer, so it arrives as a double. The
    // literal here rounds to the same double, 2^64.
    EXPECT_EQ(t->get("big"), rt::Value(18446744073709551615.0));
    const rt::Table* list = t->get("list").table();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->list.size(), 4u);
    EXPECT_EQ(list->at(2), rt::Value("two"));
    EXPECT_TRUE(list->at(3).isNil());
    ASSERT_TRUE(list->at(4).table());
    EXPECT_TRUE(list->at(4).table()->get("k").table()->empty());
    // A bare string is a complete text; the top level need not be an object or array.
    EXPECT_EQ(codec.decode("\"x\""), rt::Value("x"));
}

// Members in any order give the fields in key order; of a repeated key the
// last stays, and a last null leaves the key out.
TEST(JsonCodec, AnObjectsKeysInAnyOrderGiveItsFields)
{
    JsonCodec codec;
    const struct {
        const char* text;
        // Each field ends in a space, the last one too, and an object with no fields left gives an
        // empty string.
        const char* fields;  // key=value in key order
    } cases[] = {
        {R"({"c": 1, "b": 2, "a": 3})", "a=3 b=2 c=1 "},
        {R"({"b": 1, "a": 2, "b": 3})", "a=2 b=3 "},
        {R"({"b": 1, "a": 2, "b": null})", "a=2 "},
        {R"({"b": null, "a": 2, "b": 1})", "a=2 b=1 "},
        {R"({"z": {"y": 1, "x": 2}, "a": [{"q": 1, "p": 2}]})", "a=table z=table "},
        {R"({"k": null})", ""},
    };
    for (const auto& c : cases) {
        const rt::Value v = codec.decode(c.text);
        ASSERT_TRUE(v.table()) << c.text;
        std::string fields;
        // Relies on fields being walked in key order. Inner tables print only as "table", so their
        // contents are checked separately below.
        for (const auto& [key, value] : v.table()->fields)
            fields += key + "=" + (value.isTable() ? "table" : value.toString()) + " ";
        EXPECT_EQ(fields, c.fields) << c.text;
    }
    const rt::Value nested = codec.decode(R"({"z": {"y": 1, "x": 2}, "a": [{"q": 1, "p": 2}]})");
    EXPECT_EQ(nested.table()->get("z").table()->get("x"), rt::Value(2));
    EXPECT_EQ(nested.table()->get("a").table()->at(1).table()->get("p"), rt::Value(2));

    // The keys run from 120000 down to 100001, the exact reverse of the wanted order. All have six
    // digits, so their order as text equals their order as numbers.
    std::string descending = "{";
    for (int i = 20'000; i > 0; --i)
        descending += "\"" + std::to_string(100'000 + i) + "\":" + std::to_string(i) + (i > 1 ? "," : "}");
    const rt::Value big = codec.decode(descending);
    ASSERT_EQ(big.table()->fields.size(), 20'000u);
    int expected = 1;
    for (const auto& [key, value] : big.table()->fields) {
        // The key has to be compared first, because the next line advances expected.
        ASSERT_EQ(key, std::to_string(100'000 + expected));
        ASSERT_EQ(value, rt::Value(expected++));
    }
}

TEST(JsonCodec, RefusesBadTextWithShortMessages)
{
    JsonCodec codec;
    // One quote and 100000 letters put the end of input at column 100002. The message quotes only
    // the first 40 characters, the quote and 39 letters, followed by dots.
    const std::string longToken = "\"" + std::string(100000, 'a');  // unterminated
    const std::string at = "not valid JSON: parse error at line 1, column ";
    const std::string value = "syntax error while parsing value - ";
    const struct {
        // Columns count from 1: in "[1,]" the unexpected bracket is at 4. The ill-formed byte is
        // shown as the four characters \xff, so it does not get into the message raw.
        std::string text;
        std::string message;
    } cases[] = {
        {"{", at + "2: syntax error while parsing object key - unexpected end of input; expected string literal"},
        {"", at + "1: " + value + "unexpected end of input; expected '[', '{', or a literal"},
        {"[1,]", at + "4: " + value + "unexpected ']'; expected '[', '{', or a literal"},
        {"[1] 2", at + "5: " + value + "unexpected number literal; expected end of input"},
        {"\"\xff\"", at + "2: " + value + R"(invalid string: ill-formed UTF-8 byte; last read: '"\xff')"},
        {longToken,
         at + "100002: " + value + "invalid string: missing closing quote; last read: '\"" + std::string(39, 'a')
             + "...'"},
    };
    for (const auto& c : cases) {
        try {
            codec.decode(c.text);
            // Reached only if decode returned. The text is cut to 20 bytes so that the long case
            // does not flood the output.
            ADD_FAILURE() << "decoded: " << c.text.substr(0, 20);
        } catch (const JsonError& error) {
            EXPECT_EQ(error.what(), c.message) << c.text.substr(0, 20);
        }
    }
}

TEST(JsonCodec, NestingIsBoundedAtSixtyFourLevels)
{
    JsonCodec codec;
    EXPECT_NO_THROW(codec.decode(nested(64)));
    // EXPECT_THROW looks at the type alone, so the inner handler compares the message and throws
    // the error on.
    EXPECT_THROW(
        {
            try {
                codec.decode(nested(65));
            } catch (const JsonError& error) {
                EXPECT_STREQ(error.what(), "JSON nested deeper than 64 levels");
                throw;
            }
        },
        JsonError);
    // Far beyond the limit, an error must still come back rather than an exhausted stack. The
    // second text is also unclosed, so only the type is checked.
    EXPECT_THROW(codec.decode(nested(100000)), JsonError);
    EXPECT_THROW(codec.decode(std::string(100000, '[')), JsonError);
}

TEST(JsonCodec, EncodesListsAsArraysAndOtherRecordsAsObjects)
{
    JsonCodec codec;
    // Fields are set out of order and come out sorted by key. The nil in the list becomes null to
    // keep its place, and a table with nothing in it becomes {}.
    auto record = rt::Table::make();
    record->set("name", "啾豆");
    record->set("count", 3);
    record->set("items", rt::Table::makeList({1, 2.5, true, rt::Value()}));
    record->set("empty", rt::Table::make());
    EXPECT_EQ(codec.encode(record), R"({"count":3,"empty":{},"items":[1,2.5,true,null],"name":"啾豆"})");

    // A field beside list entries turns the whole table into an object, with entry 1 under the key
    // "1". "01" is a different key, and "2" is free because the list has one entry.
    auto mixed = rt::Table::makeList({"a"});
    mixed->set("k", "v");
    mixed->set("01", "w");
    mixed->set("2", "x");
    EXPECT_EQ(codec.encode(mixed), R"({"01":"w","1":"a","2":"x","k":"v"})");
    EXPECT_EQ(codec.encode(rt::Value("q\"")), R"("q\"")");
}

TEST(JsonCodec, RefusesWhatJsonCannotHold)
{
    JsonCodec codec;
    auto cyclic = rt::Table::make();
    // The table contains itself. No cycle is reported as such: the encoder goes down until the
    // depth limit stops it.
    cyclic->set("self", cyclic);
    // The list fills positions 1 and 2, so the field "2" would appear twice in the object. "3"
    // lies past the end and collides with nothing.
    auto colliding = rt::Table::makeList({"a", "b"});
    colliding->set("2", "c");
    colliding->set("3", "kept apart");
    // The text case is a single 0xC3, a lead byte without the continuation byte that UTF-8
    // requires after it.
    const struct {
        rt::Value value;
        const char* message;
    } cases[] = {
        {rt::Function([](const rt::ValueList&) { return rt::ValueList{}; }), "cannot encode a value of type function"},
        {std::numeric_limits<double>::infinity(), "cannot encode a number that is not finite"},
        {std::nan(""), "cannot encode a number that is not finite"},
        {rt::Value(std::string("\xc3")), "cannot encode text that is not UTF-8"},
        {cyclic, "cannot encode: nested deeper than 64 levels"},
        {colliding, "cannot encode: list entry 2 and a field share the key \"2\""},
    };
    for (const auto& c : cases) {
        try {
            codec.encode(c.value);
            ADD_FAILURE() << "encoded " << c.message;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The table owns itself through the field and would never be freed. This has to wait until the
    // loop is done, as the case refers to the same table.
    cyclic->set("self", rt::Value());  // break the cycle
}

}  // namespace
