/*
 * Checks the lookup of prop icons and names by id, the bean icon chosen by amount, the answer for
 * ids the table lacks, and the digit check on phone numbers. The prop tests share a fixture that
 * loads the texts and then the props module, and each test fetches the shared instance through
 * toolProps. Printed lines serve as the second result: a lookup that succeeds prints nothing, one
 * that fails prints the id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/utilities/ToolProps.h"
#include "app/utilities/phoneTool.h"
#include "packages/framebase/i18nUtils.h"
#include "support/LayerTest.h"

namespace {

using ID = layer::ToolProps::propID;

class ToolPropsTest : public testing_support::LayerTest {
protected:
    // Clearing comes last, so that output from loading cannot upset the exact comparisons of lines
    // in the tests.
    ToolPropsTest()
    {
        rt.require("packages.framebase.i18nUtils");
        layer::currentI18n(rt).load("app.string", "zh");
        rt.require("app.utilities.ToolProps");
        lines.clear();
    }
};

TEST_F(ToolPropsTest, IconsAndNamesOfTheTable)
{
    const struct {
        std::int64_t id;
        const char* icon;
        const char* name;
    } cases[] = {
        {ID::REMEMBER_POKER, "public/prop_remeber_poker.png", "记牌器"},
        {ID::MONEY, "public/prop_money.png", "撒钱"},
        {ID::FLOWER, "public/prop_flower.png", "玫瑰花"},
        {ID::SCORE_CLEAN, "public/prop_clean.png", "负分清零"},
        {ID::STONE, "public/prop_stone.png", "板砖"},
        {ID::SHOE, "public/prop_shoe.png", "拖鞋"},
        {ID::ZU_BEAN, "public/some_beans_1.png", "啾豆"},
        {ID::BLUE_CARD, "public/prop_bluecard.png", "蓝卡"},
        {ID::RED_CARD, "public/prop_redcard.png", "红卡"},
        {ID::ACTMOONCAKE, "public/Mooncake.png", "五仁"},
        {ID::ACTTELEPHONE, "public/ActTelephone.png", "实物"},
        {ID::GUESS_QUAN, "public/prop_guessTicket.png", "猜猜券"},
    };
    // No amount is passed here, and ZU_BEAN then takes the icon of the lowest band.
    auto props = layer::toolProps(rt);
    for (const auto& c : cases) {
        EXPECT_EQ(props->getPropIconPath(c.id), c.icon) << c.id;
        EXPECT_EQ(props->getPropName(c.id), c.name) << c.id;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(ToolPropsTest, BeanIconByAmount)
{
    // Each limit belongs to the band below it: 1000 gives 1 and 1001 gives 2, and 2000 and 5000
    // behave alike. Negative amounts stay in band 1, and 1e9 is still band 4.
    const struct {
        double amount;
        int band;
    } cases[] = {{-5, 1}, {0, 1}, {999, 1}, {1000, 1}, {1001, 2}, {2000, 2}, {2001, 3}, {5000, 3}, {5001, 4}, {1e9, 4}};
    auto props = layer::toolProps(rt);
    for (const auto& c : cases)
        EXPECT_EQ(props->getPropIconPath(ID::ZU_BEAN, c.amount), "public/some_beans_" + std::to_string(c.band) + ".png")
            << c.amount;
}

TEST_F(ToolPropsTest, PropsWithoutIconOrNameGiveEmptyTextAndTheLine)
{
    auto props = layer::toolProps(rt);
    // The explicit std::int64_t on the last id gives the braced list a single element type, which
    // the range-for needs to deduce it.
    for (std::int64_t id :
         {ID::VIP_BOX, ID::TOMORROW_BOX, ID::CHARGE_BOX, ID::VIP_FID, ID::COMMON_BOX, std::int64_t{12345}}) {
        lines.clear();
        EXPECT_EQ(props->getPropName(id), "");
        EXPECT_EQ(props->getPropIconPath(id, 10), "");
        const std::string line = "ToolProps tool can not find\t" + std::to_string(id);
        // One line comes from the name lookup and one from the icon lookup; passing an amount does
        // not spare the second.
        EXPECT_EQ(lines, (std::vector<std::string>{line, line}));
    }
    // Two names share one number, so a lookup cannot tell them apart.
    EXPECT_EQ(ID::VIP_FID, 20020002);
    EXPECT_EQ(ID::COMMON_BOX, 20020002);
}

TEST_F(ToolPropsTest, TheGlobalStaysOverAReload)
{
    auto first = layer::toolProps(rt);
    rt.unload("app.utilities.ToolProps");
    rt.require("app.utilities.ToolProps");
    // This compares pointers, so a reference taken before the reload still is the current
    // instance.
    EXPECT_EQ(layer::toolProps(rt), first);
}

TEST(PhoneTool, ElevenDigitsBeginningWithOne)
{
    // The last case has a full-width 3: it is eleven characters but thirteen bytes in UTF-8, so it
    // must fail although it looks like a valid number.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"13800138000", true},   {"19999999999", true},   {"23800138000", false}, {"1380013800", false},
        {"138001380001", false}, {"1380013800a", false},  {"1380013800.", false}, {"", false},
        {" 3800138000", false},  {"１3800138000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer::phoneTool::inputCheckOfPhoneNumber(c.text), c.valid) << c.text;
    EXPECT_FALSE(layer::phoneTool::inputCheckOfPhoneNumber());
}

}  // namespace
