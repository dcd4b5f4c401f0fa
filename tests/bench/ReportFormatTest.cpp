// The closing tables' text: each time in the unit that shows it, columns that
// line up whatever the names, and a blank for a spread that is undefined.

#include "bench/ReportFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using bench_support::alignedTable;
using bench_support::durationText;
using bench_support::withoutUndefinedSpread;

TEST(ReportFormatTest, TimesHaveThreeSignificantDigitsInTheUnitThatShowsThem)
{
    // 999.6 ns and 999.96 µs round up into the next unit; the largest unit
    // keeps three digits too.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.5e-9, "0.500 ns"},
        {0.0123e-9, "0.0123 ns"},
        {12.3e-9, "12.3 ns"},
        {249.4e-9, "249 ns"},
        {1234e-9, "1.23 µs"},
        {999.6e-9, "1.00 µs"},
        {387469e-9, "387 µs"},
        {999.96e-6, "1.00 ms"},
        {0.4e-3, "400 µs"},
        {15e-3, "15.0 ms"},
        {120.4e-3, "120 ms"},
        {2.5, "2.50 s"},
        {4321.0, "4320 s"},
        {0, "0 ns"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(durationText(c.seconds), c.text);
    }
}

TEST(ReportFormatTest, ColumnsLineUpForEveryNameAndCountCharactersNotBytes)
{
    const std::string table = alignedTable({
        {"figure", "time", "ratio"},
        {"BM_A", "1.23 µs", "2.46x"},
        {"BM_DecodeDescendingKeys_Plain/100000", "24.9 ms", "31.29x"},
    });
    EXPECT_EQ(table,
              "figure                                   time   ratio\n"
              "BM_A                                  1.23 µs   2.46x\n"
              "BM_DecodeDescendingKeys_Plain/100000  24.9 ms  31.29x\n");
}

TEST(ReportFormatTest, AnUndefinedSpreadIsBlankAndTheColumnsStay)
{
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"BM_X_cv   16.42 %   2.65 %   5      -nan%\n", "BM_X_cv   16.42 %   2.65 %   5           \n"},
        {"BM_X_cv   -nan %   nan %   5    0.00%   nan%\n", "BM_X_cv                    5    0.00%       \n"},
        {"BM_nan_cv   1.00 %   1.00 %   5    0.00%\n", "BM_nan_cv   1.00 %   1.00 %   5    0.00%\n"},
        // Counters inline: the name goes with the spread, in any row.
        {"BM_X_cv   0.79 %   3 allocs=-nan% per_item=1.00%\n", "BM_X_cv   0.79 %   3              per_item=1.00%\n"},
        {"BM_A   3 allocs=3\nallocs=nan%\n", "BM_A   3 allocs=3\n           \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(withoutUndefinedSpread(c.line), c.shown);
    }
}

}  // namespace
