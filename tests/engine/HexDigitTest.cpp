/*
 * Checks the value of hexadecimal digits and the -1 given for other characters.
 */
#include "engine/HexDigit.h"

#include <gtest/gtest.h>

namespace {

TEST(HexDigit, DigitsOfEitherCaseAndNothingElse)
{
    EXPECT_EQ(engine::hexDigitValue('0'), 0);
    EXPECT_EQ(engine::hexDigitValue('9'), 9);
    EXPECT_EQ(engine::hexDigitValue('a'), 10);
    EXPECT_EQ(engine::hexDigitValue('F'), 15);
    EXPECT_EQ(engine::hexDigitValue('g'), -1);
    EXPECT_EQ(engine::hexDigitValue('%'), -1);
    // These four border the valid ranges in ASCII: '/' and ':' enclose the digits, '@' and 'G'
    // enclose 'A' to 'F'.
    EXPECT_EQ(engine::hexDigitValue('/'), -1);
    EXPECT_EQ(engine::hexDigitValue(':'), -1);
    EXPECT_EQ(engine::hexDigitValue('@'), -1);
    EXPECT_EQ(engine::hexDigitValue('G'), -1);
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(engine::hexDigitValue(engine::kHexDigits[v]), v);
}

}  // namespace
