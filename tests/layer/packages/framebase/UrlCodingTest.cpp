#include "packages/framebase/UrlCoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layer::SpaceAs;

TEST(UrlCoding, TheSpaceIsTheOnlyDifferenceBetweenTheTwoForms)
{
    EXPECT_EQ(layer::percentEncode("a b~", SpaceAs::Percent), "a%20b~");
    EXPECT_EQ(layer::percentEncode("a b~", SpaceAs::Plus), "a+b~");
    EXPECT_EQ(layer::percentEncode("+%\xFF", SpaceAs::Plus), "%2B%25%FF");
    EXPECT_EQ(layer::urlEncode(" "), "%20");
    EXPECT_EQ(layer::formEncode(" "), "+");
    EXPECT_EQ(layer::percentEncode("", SpaceAs::Plus), "");
}

TEST(UrlCoding, DecodingUndoesBothForms)
{
    const std::string text = "确 a+b/c";
    EXPECT_EQ(layer::urlDecode(layer::urlEncode(text)), text);
    EXPECT_EQ(layer::urlDecode(layer::formEncode(text)), text);
}

}  // namespace
