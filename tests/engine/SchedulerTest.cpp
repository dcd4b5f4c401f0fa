/*
 * Steps a Scheduler by calling update by hand and checks which callbacks run, on which frame and
 * with what dt. Time passes only through update, so the results don't depend on a clock. The later
 * tests change the set of entries from inside a callback, while a callback is destroyed or around
 * an exception, and check which entries remain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Scheduler.h"
#include "support/OnDestroy.h"

namespace {

using engine::Scheduler;
constexpr unsigned kForever = Scheduler::kRepeatForever;

// (frame number, dt given to the callback)
using Runs = std::vector<std::pair<int, float>>;

// One row of the timing table. repeat counts the runs after the first, so 2 means three runs;
// interval 0 means every frame once the delay is over.
struct TimingCase {
    const char* label;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    Runs expected;
};

class SchedulerTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SchedulerTiming, RunsOnTheExpectedFrames)
{
    const TimingCase& c = GetParam();
    Scheduler scheduler;
    Runs runs;
    int frame = 0;
    const auto id = scheduler.schedule([&](float dt) { runs.emplace_back(frame, dt); }, c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= c.frames; ++frame) {
        scheduler.update(c.dt);
    }
    EXPECT_EQ(runs, c.expected);
    const bool finite = c.repeat != kForever;
    // A finite entry must be gone after repeat + 1 runs. The test for finite comes first, so the
    // sum plays no part for kForever.
    EXPECT_EQ(scheduler.isScheduled(id), !finite || runs.size() < c.repeat + 1);
}

// dt values are exact in binary so the sums are exact too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTiming,
    ::testing::Values(
        TimingCase{"EveryFrame", 0, kForever, 0, 0.25f, 3, {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}},
        TimingCase{"EveryFrameRepeat2", 0, 2, 0, 0.25f, 5, {{1, 0.25f}, {2, 0.25f}, {3, 0.25f}}},
        TimingCase{"Interval", 0.5f, kForever, 0, 0.25f, 6, {{2, 0.5f}, {4, 0.5f}, {6, 0.5f}}},
        TimingCase{"IntervalRepeat1", 0.5f, 1, 0, 0.25f, 8, {{2, 0.5f}, {4, 0.5f}}},
        TimingCase{"DelayThenInterval", 0.5f, kForever, 1.0f, 0.25f, 8, {{4, 1.0f}, {6, 0.5f}, {8, 0.5f}}},
        TimingCase{"DelayThenEveryFrame", 0, kForever, 0.5f, 0.25f, 4, {{2, 0.5f}, {3, 0.25f}, {4, 0.25f}}},
        TimingCase{"FrameLongerThanInterval", 0.25f, kForever, 0, 1.0f, 2, {{1, 1.0f}, {2, 1.0f}}},
        TimingCase{"NotYetDue", 2.0f, kForever, 0, 0.5f, 3, {}}),
    [](const ::testing::TestParamInfo<TimingCase>& p) { return p.param.label; });

TEST(Scheduler, WholeSecondsArriveOnTheirFramesAtSixtyFramesASecond)
{
    // 1/60 in float is a little above a sixtieth, yet a float sum of sixty of
    // them falls short of 1.
    Scheduler scheduler;
    std::vector<int> seconds;
    std::vector<int> threes;
    int frame = 0;
    scheduler.schedule([&](float) { seconds.push_back(frame); }, 1.0f);
    scheduler.schedule([&](float) { threes.push_back(frame); }, 3.0f);
    for (frame = 1; frame <= 360; ++frame)
        scheduler.update(1.0f / 60.0f);
    EXPECT_EQ(seconds, (std::vector<int>{60, 120, 180, 240, 300, 360}));
    EXPECT_EQ(threes, (std::vector<int>{180, 360}));
}

TEST(Scheduler, ScheduleOnceRunsOnceAfterTheDelay)
{
    Scheduler scheduler;
    Runs runs;
    int frame = 0;
    const auto id = scheduler.scheduleOnce([&](float dt) { runs.emplace_back(frame, dt); }, 0.5f);
    EXPECT_TRUE(scheduler.isScheduled(id));
    for (frame = 1; frame <= 4; ++frame) {
        scheduler.update(0.25f);
    }
    // Two steps of 0.25 reach the delay of 0.5, and the callback gets that full 0.5. Frames 3 and
    // 4 show that it doesn't run again.
    EXPECT_EQ(runs, (Runs{{2, 0.5f}}));
    EXPECT_FALSE(scheduler.isScheduled(id));
    EXPECT_EQ(scheduler.entryCount(), 0u);
}

TEST(Scheduler, TimeScaleMultipliesDt)
{
    Scheduler scheduler;
    std::vector<float> seen;
    scheduler.schedule([&](float dt) { seen.push_back(dt); });
    scheduler.setTimeScale(2.0f);
    scheduler.update(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));
}

TEST(Scheduler, UnscheduleFromInsideTicks)
{
    Scheduler scheduler;
    std::vector<int> order;
    // The lambdas capture these by reference, since an id is known only after schedule returns.
    Scheduler::EntryId self = 0;
    Scheduler::EntryId victim = 0;
    scheduler.schedule([&](float) { order.push_back(1); });
    self = scheduler.schedule([&](float) {
        order.push_back(2);
        scheduler.unschedule(self);
        EXPECT_FALSE(scheduler.isScheduled(self));
    });
    scheduler.schedule([&](float) {
        order.push_back(3);
        scheduler.unschedule(victim);
    });
    victim = scheduler.schedule([&](float) { order.push_back(4); });

    scheduler.update(0.1f);
    // 4 is missing although it was scheduled when the update began: an entry removed earlier in
    // the same update no longer gets its turn.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scheduler.entryCount(), 2u);
    order.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Scheduler, UnscheduleAllFromInsideATick)
{
    Scheduler scheduler;
    int later = 0;
    scheduler.schedule([&](float) {
        scheduler.unscheduleAll();
        scheduler.schedule([&](float) { ++later; });  // added after the clear: kept
    });
    scheduler.schedule([&](float) { ++later; });
    scheduler.update(0.1f);
    // Still 0 for two reasons: the second entry was cleared before its turn, and the new one waits
    // for the next update.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(scheduler.entryCount(), 1u);
    scheduler.update(0.1f);
    EXPECT_EQ(later, 1);
}

TEST(Scheduler, EntryAddedDuringATickStartsNextFrame)
{
    Scheduler scheduler;
    int added = 0;
    int cancelled = 0;
    bool once = true;
    Scheduler::EntryId addedId = 0;
    scheduler.schedule([&](float) {
        if (once) {
            once = false;
            addedId = scheduler.schedule([&](float) { ++added; });
            const auto doomed = scheduler.schedule([&](float) { ++cancelled; });
            EXPECT_TRUE(scheduler.isScheduled(addedId));
            scheduler.unschedule(doomed);
            EXPECT_FALSE(scheduler.isScheduled(doomed));
        }
    });
    scheduler.update(0.1f);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(scheduler.entryCount(), 2u);
    scheduler.update(0.1f);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(Scheduler, EntryOfAnExpiredOwnerEndsWithoutRunning)
{
    Scheduler scheduler;
    auto owner = std::make_shared<int>(0);
    int runs = 0;
    const auto id = scheduler.schedule([&](float) { ++runs; }, 0, kForever, 0, owner);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);

    owner.reset();
    // The answer is false as soon as the owner is gone, before an update has had the chance to
    // remove the entry. This needs the scheduler to hold no share in the owner.
    EXPECT_FALSE(scheduler.isScheduled(id));
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.entryCount(), 0u);

    // An owner that is already gone when scheduling still counts as an owner.
    std::weak_ptr<int> gone = std::make_shared<int>(0);
    scheduler.scheduleOnce([&](float) { ++runs; }, 0, gone);
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, ThrowingCallbackLeavesSchedulerConsistent)
{
    Scheduler scheduler;
    int added = 0;
    int other = 0;
    const auto thrower = scheduler.scheduleOnce(
        [&](float) {
            scheduler.schedule([&](float) { ++added; });
            throw std::runtime_error("tick failed");
        },
        0);
    scheduler.schedule([&](float) { ++other; });

    EXPECT_THROW(scheduler.update(0.1f), std::runtime_error);
    EXPECT_FALSE(scheduler.isScheduled(thrower));
    // The exception ends the update at once, so the entry after the thrower misses that frame. The
    // thrower has used up its only run and isn't tried again, while the entry it added before
    // throwing is kept.
    EXPECT_EQ(other, 0);

    scheduler.update(0.1f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(scheduler.entryCount(), 2u);
}

TEST(Scheduler, RefusesEmptyCallbackAndNestedUpdate)
{
    Scheduler scheduler;
    EXPECT_THROW(scheduler.schedule(Scheduler::Callback{}), std::invalid_argument);
    scheduler.schedule([&](float) { scheduler.update(0.1f); });
    EXPECT_THROW(scheduler.update(0.1f), std::logic_error);
}

using testing_support::OnDestroy;

// Makes a callback that does nothing when run but carries a holder for then. The tests count on
// then being called when the callback is destroyed. The shared_ptr keeps the lambda copyable and
// lets copies share one holder.
Scheduler::Callback holding(std::function<void()> then)
{
    return [holder = std::make_shared<OnDestroy>(std::move(then))](float) {};
}

TEST(Scheduler, DestroyedCallbacksMayScheduleAndUnschedule)
{
    Scheduler scheduler;
    int runs = 0;
    Scheduler::EntryId other = 0;
    // Swept after the update that ran it.
    scheduler.scheduleOnce(holding([&] { scheduler.unschedule(other); }), 0);
    other = scheduler.schedule([&](float) { ++runs; });
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // The counting entry ran in the first update, before the finished callback was destroyed and
    // unscheduled it, and not in the second.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scheduler.isScheduled(other));
    EXPECT_EQ(scheduler.entryCount(), 0u);

    // Unscheduled outside an update.
    const auto first = scheduler.schedule(holding([&] { scheduler.unschedule(other); }));
    other = scheduler.schedule([](float) {});
    const auto kept = scheduler.schedule([&](float) { ++runs; });
    scheduler.unschedule(first);
    EXPECT_FALSE(scheduler.isScheduled(other));
    EXPECT_TRUE(scheduler.isScheduled(kept));
    scheduler.update(0.1f);
    EXPECT_EQ(runs, 2);

    // Cleared outside an update.
    Scheduler::EntryId late = 0;
    scheduler.schedule(holding([&] { late = scheduler.schedule([](float) {}); }));
    // The entry scheduled while the old callbacks are being destroyed counts as added after the
    // clear, so it survives.
    scheduler.unscheduleAll();
    EXPECT_FALSE(scheduler.isScheduled(kept));
    EXPECT_TRUE(scheduler.isScheduled(late));
    EXPECT_EQ(scheduler.entryCount(), 1u);
}

}  // namespace
