#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/utilities/ToolCom.h"
#include "engine/Director.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using Code = engine::EventTouch::EventCode;

class ToolComTest : public testing_support::LayerTest {
protected:
    ToolComTest()
    {
        rt.require("app.utilities.ToolCom");
        engine.director().runWithScene(scene);
    }

    std::string format(const rt::Value& amount, int bits = 4) { return layer::toolCom(rt)->getFormatNum(amount, bits); }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(ToolComTest, AmountsAsTheWorkedTable)
{
    const struct {
        rt::Value amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {9999, "9999"},
        {10000, "1万"},
        {10001, "1万"},
        {12000, "1.2万"},
        {12345, "1.234万"},
        {99999, "9.999万"},
        {123456, "12.34万"},
        {1234567, "123.4万"},
        {12345678, "1234万"},
        {100000000, "1亿"},
        {123456789, "1.234亿"},
        {10010000000LL, "100.1亿"},
        {100100000000LL, "1001亿"},
        {1234567890123LL, "1.234万亿"},
        {"1" + std::string(23, '0'), "1000万亿亿"},
        {12.5, "12.5"},
        {3.14159, "3.141"},
        {12345.678, "1.234万"},
        // The same amounts as numbers of the other kind, or as text.
        {12345.0, "1.234万"},
        {"12345", "1.234万"},
        {"12.50", "12.5"},
        {"12.", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.amount), c.text) << c.amount.toString();
    EXPECT_EQ(format(123456789, 6), "1.23456亿");
    EXPECT_EQ(format(rt::Value()), "");
}

TEST_F(ToolComTest, SignsLargeNumbersAndShortDigitCounts)
{
    const struct {
        rt::Value amount;
        int bits;
        const char* text;
    } cases[] = {
        {-12345, 4, "-1.234万"},
        {-1234, 4, "-1234"},
        {"-12345", 4, "-1.234万"},
        {-0.5, 4, "-0.5"},
        {1e15, 4, "1000万亿"},
        {1000000000000000LL, 4, "1000万亿"},
        {123456789012345678.0, 4, "12.34亿亿"},
        {-1e15, 4, "-1000万亿"},
        {0.00001, 6, "0.00001"},
        {0.00001, 4, "0"},
        // The leading group stays whole.
        {123, 2, "123"},
        {123456, 1, "12万"},
        {12345, 0, "1万"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.amount, c.bits), c.text) << c.amount.toString() << " bits " << c.bits;
}

TEST_F(ToolComTest, NumbersToBothEndsOfTheirRange)
{
    auto yi = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += "亿";
        return text;
    };
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double amount;
        int bits;
        std::string text;
    } cases[] = {
        {1e63, 4, "1000万" + yi(7)},
        {1e64, 4, "1" + yi(8)},
        {1.5e100, 4, "1.499万" + yi(12)},  // the double's own digits: 1.4999999999999999e100
        {largest, 4, "1.797万" + yi(38)},
        {-largest, 4, "-1.797万" + yi(38)},
        {std::numeric_limits<double>::denorm_min(), 400, "0." + std::string(323, '0') + "5"},
    };
    for (const auto& c : cases) {
        lines.clear();
        EXPECT_EQ(format(c.amount, c.bits), c.text) << c.amount;
        EXPECT_TRUE(lines.empty()) << c.amount;
    }
}

TEST_F(ToolComTest, WhatIsNotAnAmountGivesEmptyTextAndALine)
{
    const rt::Value cases[] = {"",    "-",   "abc", "1,000",           ".5", "1.2.3",
                               "1e5", " 12", "万",  rt::Table::make(), true, std::numeric_limits<double>::infinity()};
    for (const auto& c : cases) {
        lines.clear();
        EXPECT_EQ(format(c), "") << c.toString();
        EXPECT_EQ(lines, (std::vector<std::string>{"<ToolCom | getFormatNum - not an amount"})) << c.toString();
    }
}

TEST_F(ToolComTest, QuickButtonCallsTheCallbackOfEachPhaseWithTheButton)
{
    auto tool = layer::toolCom(rt);
    std::vector<std::string> heard;
    std::shared_ptr<zz::NewButton> seen;
    auto record = [&](const char* phase) {
        return [&heard, &seen, phase](const std::shared_ptr<zz::NewButton>& button) {
            heard.emplace_back(phase);
            seen = button;
        };
    };
    auto button = tool->createBtn("BuildInEx/close_btn.png", record("ended"), record("began"), {}, record("cancelled"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getNormalImage(), "BuildInEx/close_btn.png");
    button->setPosition(100, 100);
    scene->addChild(button);

    auto& director = engine.director();
    director.injectTouch(Code::Began, {100, 100});
    director.injectTouch(Code::Moved, {101, 100});  // no callback for this phase
    director.injectTouch(Code::Ended, {100, 100});
    director.injectTouch(Code::Began, {100, 100});
    director.injectTouch(Code::Ended, {500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended", "began", "cancelled"}));
    EXPECT_EQ(seen, button);

    EXPECT_EQ(tool->createBtn(rt::Value(3)), nullptr);
    EXPECT_EQ(tool->createBtn(rt::Value()), nullptr);
    EXPECT_EQ(tool->createBtn("missing.png"), nullptr);
}

TEST_F(ToolComTest, GreyTheNodeOrTheWholeSubtree)
{
    auto root = engine::Node::create();
    auto child = engine::Node::create();
    auto grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);

    layer::ToolCom::setNodeGray(root, false);
    EXPECT_EQ(root->getShaderProgram(), "ShaderUIGrayScale");
    EXPECT_EQ(child->getShaderProgram(), "");

    layer::ToolCom::setNodeGray(root, true);
    EXPECT_EQ(child->getShaderProgram(), "ShaderUIGrayScale");
    EXPECT_EQ(grandchild->getShaderProgram(), "ShaderUIGrayScale");
    EXPECT_NE(root->dump().find("program=ShaderUIGrayScale"), std::string::npos);

    EXPECT_THROW(layer::ToolCom::setNodeGray(nullptr, true), rt::AssertionError);
}

}  // namespace
