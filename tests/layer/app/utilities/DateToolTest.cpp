/*
 * Checks date texts and day differences against a fixed time zone and a clock moved by hand, so
 * the results do not depend on the machine. The text tests hold the zone for their whole scope,
 * and the clock tests set a start time before they ask for a result.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/utilities/dateTool.h"
#include "engine/Clock.h"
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
    // The result is 504 characters long, so a long text must come back whole, neither cut nor
    // dropped.
    EXPECT_EQ(dateTool::secondToDate(kMorning, "%Y" + many), "2016" + many);
    EXPECT_EQ(dateTool::secondToDate(INT64_MAX), "");
}

// "Now" is the device clock's: set, and moved by frames only.
TEST(DateTool, NowIsTheDeviceClock)
{
    testing_support::FixedTimeZone zone;
    engine::Clock clock;
    clock.set(kMorning);
    // 09:05:00 plus 61.5 s is 09:06:01.5, and the half second does not show in the text.
    clock.advance(61.5);
    EXPECT_EQ(dateTool::secondToDate(clock), "2016-03-01 09:06:01");
    EXPECT_EQ(dateTool::secondToDate(clock, "%H:%M"), "09:06");
}

TEST(DateTool, ElapsedDaysWithTheirFraction)
{
    engine::Clock clock;
    clock.set(kMorning);
    // An earlier time gives a positive result, here 129600 s or 1.5 days; a time one day ahead
    // gives -1.
    auto [days, seconds] = dateTool::getDifferDay(clock, kMorning - 1.5 * 86400);
    EXPECT_DOUBLE_EQ(seconds, 1.5 * 86400);
    EXPECT_DOUBLE_EQ(days, 1.5);
    auto [ahead, aheadSeconds] = dateTool::getDifferDay(clock, rt::Value(kMorning + 86400));
    EXPECT_DOUBLE_EQ(ahead, -1);
    EXPECT_DOUBLE_EQ(aheadSeconds, -86400);

    for (const rt::Value& bad : {rt::Value("1456794300"), rt::Value(), rt::Value(true)}) {
        try {
            dateTool::getDifferDay(clock, bad);
            ADD_FAILURE() << "accepted " << bad.toString();
        } catch (const rt::AssertionError& error) {
            EXPECT_STREQ(error.what(), "type error");
        }
    }
}

}  // namespace
