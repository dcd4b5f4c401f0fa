/*
 * Loads the Chinese string module through the i18n service and checks lookups, format texts and
 * the raw table behind them. The fixture does the loading before each test, `text` reads one entry
 * by module and key, and the format test passes such entries on to `formatText`. The last test
 * goes past the service and walks the table from `stringTableZh` itself.
 */
#include "app/string_zh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "layer/packages/framebase/FrameBaseFixture.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/i18nUtils.h"

namespace layer::testing {
namespace {

using ::testing::Optional;

// What the table does once the service has loaded it, not a copy of its rows.
class StringTableTest : public FrameBaseTest {
protected:
    StringTableTest()
    {
        // The module is required first, since the next line already asks `currentI18n` for the
        // service.
        rt.require("packages.framebase.i18nUtils");
        currentI18n(rt).load("app.string", "zh");
    }
    std::string text(std::string_view module, std::string_view key)
    {
        // The marker tells an absent result from a text, so the missing-key checks below also show
        // that `get` still returned a text.
        return currentI18n(rt).get(module, key).value_or("<nothing>");
    }
};

TEST_F(StringTableTest, LookupsGiveTheTextAndMissingEntriesTheEmptyText)
{
    EXPECT_EQ(text("str_common", "comm_appname"), "zi");
    EXPECT_EQ(text("str_common", "comm_sure"), "确定");
    EXPECT_EQ(text("str_auction", "ac_bid_txt6"), "唯一");
    EXPECT_EQ(text("str_auction", "ac_bid_txt11"), text("str_auction", "ac_bid_txt1"));
    EXPECT_EQ(text("str_common", "no_such_key"), "");
    EXPECT_EQ(text("str_auction", "comm_sure"), "") << "a key of the other module";
    EXPECT_EQ(text("str_none", "comm_sure"), "");
}

TEST_F(StringTableTest, FormatsFitTheArgumentsTheirUsersGive)
{
    // The number forms differ: 3.5 must print with two decimals, while 3 and 12 print as whole
    // numbers.
    EXPECT_EQ(formatText(text("str_common", "comm_format1"), 3.5), "3.50元");
    EXPECT_EQ(formatText(text("str_common", "comm_format2"), 3), "3.xx元");
    EXPECT_EQ(formatText(text("str_common", "comm_format3"), 12), "12元");
    EXPECT_EQ(formatText(text("str_auction", "ac_bid_txt1_2"), 0.01), "拥有唯一最低价：0.01元");
    EXPECT_EQ(formatText(text("str_auction", "ac_bid_txt4"), 5, 2), "5啾豆/次或2张叫价券/次");
    EXPECT_EQ(formatText(text("str_auction", "ac_bid_txt4_2"), 5), "5啾豆/次");
    EXPECT_EQ(formatText(text("str_auction", "ac_bid_txt16"), 3), "当前有3张");
    EXPECT_EQ(formatText(text("str_auction", "ac_bid_txt17"), "12", "10:00"), "于12日10:00出价");
}

TEST_F(StringTableTest, EveryEntryIsANonEmptyTextAndEachCopyIsNew)
{
    const rt::TablePtr table = stringTableZh();
    // Stops here on an empty table, which would let the loops below pass without checking a row.
    ASSERT_FALSE(table->fields.empty());
    for (const auto& [module, strings] : table->fields) {
        ASSERT_TRUE(strings.isTable()) << module;
        EXPECT_FALSE(strings.table()->fields.empty()) << module;
        for (const auto& [key, value] : strings.table()->fields) {
            ASSERT_TRUE(value.isText()) << module << "." << key;
            EXPECT_FALSE(value.text()->empty()) << module << "." << key;
        }
    }
    table->fields.clear();
    EXPECT_FALSE(stringTableZh()->fields.empty()) << "a change to one copy leaves the next";
}

}  // namespace
}  // namespace layer::testing
