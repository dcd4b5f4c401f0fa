/*
 * Builds RichText nodes run by run and checks the size, the text and the dump line that result.
 * Pushed runs join one line, so their widths add up, and the size is current right after the push
 * with no separate layout call. A refused run leaves the list as it was.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/Label.h"
#include "engine/RichText.h"

namespace {

using engine::RichText;
using engine::RichTextRun;

TEST(RichText, RunsSitOnOneLineByTheTextMetricRule)
{
    auto text = RichText::create();
    EXPECT_EQ(text->getContentSize(), (engine::Size{0, 0}));
    text->pushBackElement({"[ab]", {255, 110, 253}, "Arial", 20});  // 4 x 10
    text->pushBackElement({"于26日", {255, 255, 255}, "Arial", 20});  // 20 + 2 x 10 + 20
    text->pushBackElement({"1.50元", {255, 240, 21}, "Arial", 24});  // 4 x 12 + 24
    // The widths add up to 172, but the height is that of the tallest run: 30 for the run of size
    // 24, where size 20 alone gives 25 in the dump test.
    EXPECT_EQ(text->getContentSize(), (engine::Size{40 + 60 + 72, 30}));
    EXPECT_EQ(text->getText(), "[ab]于26日1.50元");
    EXPECT_EQ(text->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    // The same widths as a label of each run.
    auto label = engine::Label::createWithSystemFont("于26日", "Arial", 20);
    EXPECT_EQ(label->getContentSize().width, 60);

    text->removeAllElements();
    EXPECT_TRUE(text->getRuns().empty());
    EXPECT_EQ(text->getContentSize(), (engine::Size{0, 0}));
}

TEST(RichText, DumpShowsEveryRun)
{
    auto text = RichText::create();
    text->pushBackElement({"截止", {255, 255, 255}, "Arial", 20});
    text->pushBackElement({"17:25:33 \"x\"", {255, 238, 53}, "Arial", 20});
    EXPECT_EQ(text->describe(),
              "RichText name=\"\" tag=-1 z=0 pos=(0,0) size=(160,25) runs=[\"截止\" #ffffff 20 \"Arial\", "
              "\"17:25:33 \\\"x\\\"\" #ffee35 20 \"Arial\"]");
}

TEST(RichText, RefusesABadFontSize)
{
    auto text = RichText::create();
    EXPECT_THROW(text->pushBackElement({"a", {}, "Arial", -1}), std::invalid_argument);
    // NaN fails ordinary range comparisons, so it needs its own case beside the negative size.
    EXPECT_THROW(text->pushBackElement({"a", {}, "Arial", std::numeric_limits<float>::quiet_NaN()}),
                 std::invalid_argument);
    EXPECT_TRUE(text->getRuns().empty());
}

}  // namespace
