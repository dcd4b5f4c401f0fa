#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "app/utilities/dateTool.h"
#include "runtime/Error.h"
#include "support/FixedTimeZone.h"

namespace {

using layer::dateTool;

// 2016-03-01 09:05:00 at eight hours east of UTC.
constexpr std::int64_t kMorning = 1456794300;

TEST(DateTool, DateTextInLocalTime)
{
    testing_support::FixedTimeZone zone;
    EXPECT_EQ(dateTool::secondToDate(kMorning), "2016-03-01 09:05:00");
    EXPECT_EQ(dateTool::secondToDate(kMorning, "%Y/%m/%d"), "2016/03/01");
    EXPECT_EQ(dateTool::secondToDate(0), "1970-01-01 08:00:00");
    EXPECT_EQ(dateTool::secondToDate(kMorning, ""), "");
    EXPECT_EQ(dateTool::secondToDate(kMorning, "%p"), "AM");
    const std::string many(500, 'Y');
    EXPECT_EQ(dateTool::secondToDate(kMorning, "%Y" + many), "2016" + many);
    EXPECT_EQ(dateTool::secondToDate(INT64_MAX), "");
}

TEST(DateTool, WithoutArgumentsTheCurrentTime)
{
    testing_support::FixedTimeZone zone;
    const std::time_t before = std::time(nullptr);
    const std::string text = dateTool::secondToDate();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(text == dateTool::secondToDate(before) || text == dateTool::secondToDate(after)) << text;
    EXPECT_EQ(text.size(), 19u);
}

TEST(DateTool, ElapsedDaysWithTheirFraction)
{
    const auto now = static_cast<double>(std::time(nullptr));
    auto [days, seconds] = dateTool::getDifferDay(now - 1.5 * 86400);
    EXPECT_NEAR(seconds, 1.5 * 86400, 2);
    EXPECT_NEAR(days, 1.5, 2.0 / 86400);
    auto [ahead, aheadSeconds] = dateTool::getDifferDay(rt::Value(static_cast<std::int64_t>(now) + 86400));
    EXPECT_NEAR(ahead, -1, 2.0 / 86400);
    EXPECT_LT(aheadSeconds, 0);

    for (const rt::Value& bad : {rt::Value("1456794300"), rt::Value(), rt::Value(true)}) {
        try {
            dateTool::getDifferDay(bad);
            ADD_FAILURE() << "accepted " << bad.toString();
        } catch (const rt::AssertionError& error) {
            EXPECT_STREQ(error.what(), "type error");
        }
    }
}

}  // namespace
