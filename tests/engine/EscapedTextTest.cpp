/*
 * Checks how text is made printable for dumps. Control characters and bytes that are not valid
 * UTF-8 become escapes, backslashes are doubled, and other text passes through unchanged; the
 * quoted form adds quotes around the text and escapes those within. The last function appends the
 * quoted form within a byte budget and reports whether all of it fitted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EscapedText.h"

namespace {

using namespace std::string_literals;

TEST(EscapedText, EscapesControlCharactersAndBrokenUtf8AndKeepsTheRest)
{
    const struct {
        // A std::string and not a C string, because one case holds a NUL that would otherwise end
        // the text.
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
        // The edges of the control ranges, and the characters just outside them.
        {"\x1f\x20", R"(\x1f )", R"("\x1f ")"},
        {"~\x7f", R"(~\x7f)", R"("~\x7f")"},  // DEL
        {"\xC2\x80", R"(\xc2\x80)", R"("\xc2\x80")"},  // U+0080
        {"\xC2\x9F\xC2\xA0", "\\xc2\\x9f\xC2\xA0", "\"\\xc2\\x9f\xC2\xA0\""},  // U+009F, then U+00A0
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

TEST(EscapedText, AQuotedTextCutToABudgetEndsAfterAWholeEscapeOrCharacter)
{
    // The budget counts output bytes with both quotes: "ab\x7f" needs 1 + 2 + 4 + 1 = 8, so 7
    // loses the closing quote and 6 the whole escape. The two escapes of U+0085 stand or fall
    // together: after the quote and the a they need 8 more bytes, which fit in 10 but not in 9.
    const struct {
        std::string text;
        std::size_t maxBytes;
        const char* appended;
        bool whole;
    } cases[] = {
        {"abc", 5, R"("abc")", true},
        {"abc", 4, R"("abc)", false},  // no room for the closing quote
        {"ab\x7f", 8, R"("ab\x7f")", true},
        {"ab\x7f", 7, R"("ab\x7f)", false},
        {"ab\x7f", 6, R"("ab)", false},  // \x7f is not split
        {"a\xC2\x85", 9, R"("a)", false},  // nor the two escapes of U+0085
        {"a\xC2\x85", 10, R"("a\xc2\x85)", false},
        {"say \"hi\"", 6, R"("say )", false},  // nor \"
        {"元元", 6, "\"元", false},  // nor a character
        {"", 2, R"("")", true},
        {"", 1, R"(")", false},
        {"a", 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.maxBytes));
        // Text already present must survive and must not count against the budget.
        std::string out = "before ";
        EXPECT_EQ(engine::appendQuoted(out, c.text, c.maxBytes), c.whole);
        EXPECT_EQ(out, std::string("before ") + c.appended);
    }
}

}  // namespace
