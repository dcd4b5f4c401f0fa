// The problems of one read: ten lines, then one line with the count of the rest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/utilities/ProblemList.h"

namespace {

std::vector<std::string> reportOf(std::size_t problems)
{
    layer::ProblemList list;
    for (std::size_t k = 1; k <= problems; ++k)
        list.add("p" + std::to_string(k));
    EXPECT_EQ(list.count(), problems);
    EXPECT_EQ(list.empty(), problems == 0);
    std::vector<std::string> lines;
    list.report("f.json", [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

TEST(ProblemListTest, ReportsTheFirstTenLinesThenTheCountOfTheRest)
{
    std::vector<std::string> ten;
    for (int k = 1; k <= 10; ++k)
        ten.push_back("f.json: p" + std::to_string(k));
    const auto withTen = [&ten](std::string last) {
        std::vector<std::string> lines = ten;
        lines.push_back(std::move(last));
        return lines;
    };
    const struct {
        std::size_t problems;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {}},
        {2, {"f.json: p1", "f.json: p2"}},
        {10, ten},
        {11, withTen("… and 1 more problem in f.json")},
        {110, withTen("… and 100 more problems in f.json")},
        {1'010, withTen("… and 1,000 more problems in f.json")},
        {100'000, withTen("… and 99,990 more problems in f.json")},
        {100'010, withTen("… and 100,000 more problems in f.json")},
        {1'000'010, withTen("… and 1,000,000 more problems in f.json")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportOf(c.problems), c.lines) << c.problems << " problems";
}

}  // namespace
