#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

using engine::utf8::countCodePoints;
using engine::utf8::isValid;
using engine::utf8::prefix;
using engine::utf8::prefixBytes;
using engine::utf8::shortened;

TEST(Utf8, EachInvalidByteCountsAsOneCodePointAndMakesTheTextInvalid)
{
    const struct {
        std::string text;
        std::size_t count;
        bool valid;
    } cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"奖品", 2, true},
        {"a奖b", 3, true},
        {"\xF0\x9F\x98\x80", 1, true},  // four bytes
        {"\xEF\xBF\xBD", 1, true},  // U+FFFD itself
        {std::string("a\0b", 3), 3, true},
        {"\xFF", 1, false},  // never a lead byte
        {"\xE5\xA5", 2, false},  // truncated
        {"\xC0\xAF", 2, false},  // overlong
        {"\xED\xA0\x80", 3, false},  // surrogate
        {"\xF4\x90\x80\x80", 4, false},  // above U+10FFFF
        {"\x80\xE5\xA5\x96", 2, false},  // stray continuation, then 奖
        {"\xE5\x41\xA5", 3, false},  // broken by an ASCII byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countCodePoints(c.text), c.count) << c.text;
        EXPECT_EQ(isValid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, PrefixCutsAfterWholeCodePoints)
{
    EXPECT_EQ(prefix("奖品领取", 2), "奖品");
    EXPECT_EQ(prefix("ab", 5), "ab");
    EXPECT_EQ(prefix("a奖", 0), "");
    EXPECT_EQ(prefix("\xFF奖x", 2), "\xFF奖");
}

TEST(Utf8, ShortenedKeepsWholeCodePointsWithinTheBytes)
{
    EXPECT_EQ(prefixBytes("奖品领取", 7), "奖品");  // 3 bytes each
    EXPECT_EQ(prefixBytes("奖品", 6), "奖品");
    EXPECT_EQ(prefixBytes("\xE5\xA5x", 2), "\xE5\xA5");  // a truncated sequence is one byte per code point
    EXPECT_EQ(shortened("abc", 3), "abc");
    EXPECT_EQ(shortened("ab奖", 4), "ab...");
    EXPECT_EQ(shortened(std::string(5000, 'z'), 40), std::string(40, 'z') + "...");
}

}  // namespace
