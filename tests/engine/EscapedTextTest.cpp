#include <gtest/gtest.h>

#include <string>

#include "engine/EscapedText.h"

namespace {

using namespace std::string_literals;

TEST(EscapedText, EscapesControlCharactersAndBrokenUtf8AndKeepsTheRest)
{
    const struct {
        std::string text;
        const char* escaped;
        const char* quoted;
    } cases[] = {
        {"", "", R"("")"},
        {"plain text", "plain text", R"("plain text")"},
        {"奖品 50元话费卡 😀", "奖品 50元话费卡 😀", R"("奖品 50元话费卡 😀")"},
        {"say \"hi\"", "say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"(a\\b)", R"("a\\b")"},
        {"two\nlines\r\tend", R"(two\nlines\r\tend)", R"("two\nlines\r\tend")"},
        {"\x1b[31mred", R"(\x1b[31mred)", R"("\x1b[31mred")"},
        {"nul\0here"s, R"(nul\x00here)", R"("nul\x00here")"},
        {"del\x7f", R"(del\x7f)", R"("del\x7f")"},
        {"c1 \xC2\x9B", R"(c1 \xc2\x9b)", R"("c1 \xc2\x9b")"},  // U+009B, a terminal's CSI
        {"\xFF\xFE", R"(\xff\xfe)", R"("\xff\xfe")"},
        {"\xE5\xA5", R"(\xe5\xa5)", R"("\xe5\xa5")"},  // truncated
        {"\xC0\xAF", R"(\xc0\xaf)", R"("\xc0\xaf")"},  // overlong
        {"\xED\xA0\x80", R"(\xed\xa0\x80)", R"("\xed\xa0\x80")"},  // surrogate
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},  // U+FFFD itself is text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(engine::escapeText(c.text), c.escaped);
        EXPECT_EQ(engine::quoteForDump(c.text), c.quoted);
    }
}

}  // namespace
