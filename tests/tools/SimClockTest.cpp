// The simulator's device clock: it starts at the system time (or `set clock`)
// and moves by `advance` only, so a script's output does not depend on how
// fast it runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/FixedTimeZone.h"
#include "support/LayerTest.h"
#include "tools/Simulator.h"

namespace {

// A simulator of its own and what it printed.
class ClockedSim {
public:
    explicit ClockedSim(const std::filesystem::path& writable) : sim_(out_, writable) {}

    std::string output(const std::vector<std::string>& lines)
    {
        out_.str("");
        for (const auto& line : lines)
            sim_.execute(line);
        return out_.str();
    }
    // The page clock and every "H:MM:SS" countdown of a card, in seconds,
    // as the lot list shows them now.
    std::vector<long> lotListTimes()
    {
        const std::string dump = output({"dump"});
        static const std::regex time(R"re(Label name="(curTime|time)".* text="(\d+):(\d\d):(\d\d)")re");
        std::vector<long> seconds;
        for (auto it = std::sregex_iterator(dump.begin(), dump.end(), time); it != std::sregex_iterator(); ++it) {
            const auto& m = *it;
            seconds.push_back(std::stol(m[2]) * 3600 + std::stol(m[3]) * 60 + std::stol(m[4]));
        }
        return seconds;
    }

private:
    std::ostringstream out_;
    hallsim::Simulator sim_;
};

class SimClockTest : public ::testing::Test {
protected:
    testing_support::FixedTimeZone zone{"UTC0"};
    testing_support::TempDir dir;
};

TEST_F(SimClockTest, TheStartUpLineReadsTheDeviceClock)
{
    ClockedSim sim(dir.path() / "writable");
    const std::string printed = sim.output({"debug 3", "set clock 1456794300", "run 4"});
    EXPECT_NE(printed.find("Zuzu Script Module Layer, started at 2016-03-01 01:05:00\n"), std::string::npos) << printed;
}

// Each second's tick reads a clock its frames have moved: the page clock and
// every countdown show the whole seconds that passed, with a set clock or without.
TEST_F(SimClockTest, AdvanceMovesThePageClockAndTheCountdownsByItsSeconds)
{
    for (const bool set : {true, false}) {
        ClockedSim sim(dir.path() / (set ? "set" : "unset"));
        sim.output({set ? "set clock 1456794300" : "", "run 4", "open auction-lots"});
        const std::vector<long> before = sim.lotListTimes();
        ASSERT_EQ(before.size(), 2u) << (set ? "set" : "unset");
        if (set) {
            EXPECT_EQ(before[1], 1 * 3600 + 5 * 60);  // the page clock, 01:05:00
        }
        sim.output({"advance 61.5"});
        const std::vector<long> after = sim.lotListTimes();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0], before[0] - 61) << (set ? "set" : "unset");  // the running lot's countdown
        EXPECT_EQ(after[1], (before[1] + 61) % 86400) << (set ? "set" : "unset");  // the page clock
    }
}

}  // namespace
