/*
 * Checks how a label measures and breaks its text, how it changes font kind, which sizes it
 * refuses and how it reports its effects and description. Labels come from the static create
 * functions, and the tests read lines and content size back once setters have run. The expected
 * numbers rest on one metric: half the font size for an ASCII character, the full size for other
 * code points, and 1.25 times the size for a line. Character maps use their cell size instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Label.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

std::vector<std::string> lineTexts(const Label& label)
{
    std::vector<std::string> out;
    for (const auto& line : label.getLines()) {
        out.push_back(line.text);
    }
    return out;
}

// Font size 20: ASCII 10 wide, other code points 20, lines 25 high.
TEST(Label, SystemFontMetricsAndWrapping)
{
    const struct {
        std::string text;
        Size dimensions;
        Size size;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc", {}, {30, 25}, {"abc"}},
        {"奖品", {}, {40, 25}, {"奖品"}},
        {"a奖", {}, {30, 25}, {"a奖"}},
        {"", {}, {0, 0}, {}},
        {"ab\ncde", {}, {30, 50}, {"ab", "cde"}},
        {"a\n", {}, {10, 50}, {"a", ""}},
        {"  a ", {}, {40, 25}, {"  a "}},
        // Wraps at blanks, which go at the break.
        {"aa bb cc", {50, 0}, {50, 50}, {"aa bb", "cc"}},
        // Breaks around non-ASCII code points.
        {"奖品领取提交", {50, 0}, {50, 75}, {"奖品", "领取", "提交"}},
        {"ab 奖品领", {50, 0}, {50, 50}, {"ab 奖", "品领"}},
        // A word wider than the box breaks between code points.
        {"abcdefgh", {30, 0}, {30, 75}, {"abc", "def", "gh"}},
        // A box narrower than one code point still holds one a line.
        {"奖品", {5, 0}, {5, 50}, {"奖", "品"}},
        // With both dimensions the content size is the box.
        {"abc", {100, 40}, {100, 40}, {"abc"}},
        {"aa bb cc", {50, 30}, {50, 30}, {"aa bb", "cc"}},
    };
    for (const auto& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "Arial", 20, c.dimensions, TextHAlignment::Center,
                                                 TextVAlignment::Center);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(lineTexts(*label), c.lines) << c.text;
    }
}

// The label keeps its earlier settings from step to step, so the order of the calls matters: an
// expectation depends on the setters above it.
TEST(Label, LaysOutAgainOnEveryChange)
{
    auto label = Label::createWithSystemFont("aaa bb", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), (Size{60, 25}));

    label->setMaxLineWidth(40);  // content width is then the widest line
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"aaa", "bb"}));
    EXPECT_EQ(label->getContentSize(), (Size{30, 50}));

    // Two lines of 30 give 60. Setting the height back to 0 below returns to the font's own line
    // height, which is why three lines at size 40 come to 3 * 50 = 150.
    label->setLineHeight(30);
    EXPECT_EQ(label->getContentSize(), (Size{30, 60}));
    label->setLineHeight(0);
    label->setSystemFontSize(40);
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"aa", "a", "bb"}));  // "aaa" is too wide
    EXPECT_EQ(label->getContentSize(), (Size{40, 150}));

    // One non-ASCII code point at size 40 is 40 wide and 50 high. The box and the line width limit
    // are lifted as well, so the content size is the bare text again.
    label->setString("奖");
    label->setDimensions(0, 0);
    label->setMaxLineWidth(0);
    EXPECT_EQ(label->getContentSize(), (Size{40, 50}));
}

TEST(Label, LineBreakWithoutSpaceBreaksAnywhere)
{
    auto label = Label::createWithSystemFont("aa bbbb", "Arial", 20, {50, 0});
    // The text is 70 wide and the box 50, so the break falls at the blank. With the switch on, the
    // first line is filled to exactly 50 and the word is cut after two letters.
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"aa", "bbbb"}));
    label->setLineBreakWithoutSpace(true);
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"aa bb", "bb"}));
}

TEST(Label, OtherKindsUseTheirOwnSizes)
{
    engine::TTFConfig ttf;
    ttf.fontFilePath = "fonts/round.ttf";
    ttf.fontSize = 20;
    auto ttfLabel = Label::createWithTTF(ttf, "aaa bb", TextHAlignment::Left, 40);
    EXPECT_EQ(ttfLabel->getKind(), Label::Kind::TTF);
    EXPECT_EQ(ttfLabel->getContentSize(), (Size{30, 50}));

    auto bm = Label::createWithBMFont("fonts/digits.fnt", "ab");
    EXPECT_EQ(bm->getContentSize(), (Size{Label::kBitmapFontSize, 1.25f * Label::kBitmapFontSize}));

    auto map = Label::createWithCharMap("fonts/digits.png", 12, 20, '0');
    map->setString("1234");
    EXPECT_EQ(map->getContentSize(), (Size{48, 20}));
    map->setString("12\n3");
    EXPECT_EQ(map->getContentSize(), (Size{24, 40}));
    // In the raw string the backslash and the n are two characters, so this checks that the line
    // break is escaped in the description.
    EXPECT_THAT(map->describe(), testing::HasSubstr(R"( text="12\n3" charMap="fonts/digits.png")"));

    // A font setter switches the kind.
    map->setSystemFontSize(10);
    EXPECT_EQ(map->getKind(), Label::Kind::SystemFont);
    // The text is still the two lines set above: two characters of 5 give 10, and two lines of
    // 12.5 give 25.
    EXPECT_EQ(map->getContentSize(), (Size{10, 25}));
}

TEST(Label, RefusesBadSizes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(Label::createWithSystemFont("a", "Arial", -1), std::invalid_argument);
    EXPECT_THROW(Label::createWithSystemFont("a", "Arial", nan), std::invalid_argument);
    EXPECT_THROW(Label::createWithSystemFont("a", "Arial", 20, {-5, 0}), std::invalid_argument);
    EXPECT_THROW(Label::createWithCharMap("m.png", 0, -1, 32), std::invalid_argument);
    auto label = Label::create();
    EXPECT_THROW(label->setDimensions(std::numeric_limits<float>::infinity(), 0), std::invalid_argument);
    EXPECT_THROW(label->setSystemFontSize(nan), std::invalid_argument);
    // A refused size must leave the old one in place, so the refusal has to come before the value
    // is stored.
    EXPECT_EQ(label->getSystemFontSize(), Label::kDefaultFontSize);
}

TEST(Label, RecordsEffectsAndDescribesItsText)
{
    auto label = Label::createWithSystemFont("say \"hi\"\n", "Arial", 26);
    label->enableOutline({255, 0, 0, 255}, 2);
    label->enableShadow();
    label->enableGlow({0, 255, 0, 255});
    ASSERT_TRUE(label->getOutline());
    EXPECT_EQ(label->getOutline()->size, 2);
    ASSERT_TRUE(label->getShadow());
    EXPECT_EQ(label->getShadow()->offset, (Size{2, -2}));
    // Naming an effect removes that one alone; the call without an argument further down removes
    // those that are left.
    label->disableEffect(Label::Effect::Outline);
    EXPECT_FALSE(label->getOutline());
    EXPECT_TRUE(label->getShadow());
    label->disableEffect();
    EXPECT_FALSE(label->getShadow());
    EXPECT_FALSE(label->getGlow());

    EXPECT_THAT(label->describe(), testing::StartsWith("Label name=\"\""));
    EXPECT_THAT(label->describe(), testing::EndsWith(R"( text="say \"hi\"\n" fontSize=26)"));
}

}  // namespace
