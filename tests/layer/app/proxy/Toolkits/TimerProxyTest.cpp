/*
 * Runs the timer proxy on the engine's frame loop and compares the frame numbers on which
 * callbacks fire with the expected ones. addTimer registers a callback under a tag, each frame
 * then walks the timers through delay and interval, and finished ones are swept out after their
 * last fire. The fixture counts a frame before running it, so a fire in the first walk is recorded
 * as 1. Beyond timing, the tests cover callbacks that add, remove, throw or re-enter during a
 * walk, and when the objects a callback holds are released.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/proxy/Toolkits/TimerProxy.h"
#include "engine/Engine.h"
#include "layer/config.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"
#include "support/OnDestroy.h"

namespace {

using layer::TimerProxy;
using layer::TimerStatus;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TimerProxyTest : public testing_support::LayerTest {
protected:
    TimerProxyTest()
    {
        rt.require("app.proxy.Toolkits.TimerProxy");
        timers = std::make_shared<TimerProxy>(rt);
        timers->init();
    }
    // Frames through the engine's frame loop; fires are recorded by frame number.
    void frames(int count, float dt = 1.0f / 60)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the loop runs, so callbacks see the number of the frame they fire in.
            // The count carries on over several calls within a test.
            ++frame;
            engine.director().mainLoop(dt);
        }
    }
    TimerProxy::Callback record(std::vector<int>& into)
    {
        // Holds a reference to the vector and reads frame when it fires, so the vector must
        // outlive every timer that can still be walked.
        return [this, &into] { into.push_back(frame); };
    }

    // Dropping this pointer ends the proxy, which one test uses to show that frames then walk
    // nothing.
    std::shared_ptr<TimerProxy> timers;
    int frame = 0;
};

struct TimingCase {
    const char* label;
    // An empty optional leaves the argument out. Leaving out all three gives one fire in the first
    // walk.
    std::optional<double> interval, times, delay;
    float dt;
    int frames;
    std::vector<int> fires;  // frame numbers
    // False means the timer has used up its count and been swept within these frames.
    bool alive;  // still there after the frames
};

class TimerTiming : public TimerProxyTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimerTiming, FiresOnTheExpectedFrames)
{
    const TimingCase& c = GetParam();
    std::vector<int> fires;
    // The result has three outcomes: true for added, false for a tag already in use, and empty for
    // a count that comes to zero. Comparing with a full optional keeps the last two apart.
    EXPECT_EQ(timers->addTimer("t", record(fires), c.interval, c.times, c.delay), std::optional<bool>(true));
    frames(c.frames, c.dt);
    EXPECT_EQ(fires, c.fires);
    EXPECT_EQ(timers->hasTimer("t"), c.alive);
}

const std::optional<double> none;
// Steps such as 0.25 are exact in binary, so sums meet the limits without rounding drift. With
// delay 0.5 and interval 0.5, frames 1 and 2 use up the delay, frames 3 and 4 fill the interval,
// and the fire comes on 4. With delay 0.25 and frames of 1 s, the 0.75 left over on frame 1 is
// dropped, so the fire waits for frame 2. A count is rounded up, 2.3 giving three fires, and a
// long frame still fires once.
INSTANTIATE_TEST_SUITE_P(
    Rules, TimerTiming,
    ::testing::Values(TimingCase{"DefaultsFireOnceInTheFirstWalk", none, none, none, 0.25f, 4, {1}, false},
                      TimingCase{"Times2_3GivesThreeFires", 0.0, 2.3, none, 0.25f, 6, {1, 2, 3}, false},
                      TimingCase{"Times0_2GivesOneFire", 0.0, 0.2, none, 0.25f, 4, {1}, false},
                      TimingCase{"TimesMinus1NeverFinishes", 0.0, -1.0, none, 0.25f, 5, {1, 2, 3, 4, 5}, true},
                      TimingCase{"TimesMinus7NeverFinishes", 0.5, -7.0, none, 0.25f, 6, {2, 4, 6}, true},
                      TimingCase{"IntervalMinus1IsEveryFrame", -1.0, 3.0, none, 0.25f, 5, {1, 2, 3}, false},
                      TimingCase{"PeriodCountsFromTheLastFire", 0.5, 2.0, none, 0.25f, 6, {2, 4}, false},
                      TimingCase{"ThreeSecondFrameGivesOneFire", 1.0, 5.0, none, 3.0f, 1, {1}, true},
                      TimingCase{"LateFramesDoNotCatchUp", 1.0, 5.0, none, 3.0f, 3, {1, 2, 3}, true},
                      TimingCase{"DelayMinus2IsNoDelay", 0.0, 1.0, -2.0, 0.25f, 3, {1}, false},
                      TimingCase{"Delay0IsOneFrameLater", 0.0, 1.0, 0.0, 0.25f, 3, {2}, false},
                      TimingCase{"DelayFrameDoesNotCountTowardsTheInterval", 0.5, 1.0, 0.5, 0.25f, 5, {4}, false},
                      TimingCase{"DelayOvershootIsDropped", 0.5, 1.0, 0.25, 1.0f, 3, {2}, false}),
    [](const ::testing::TestParamInfo<TimingCase>& c) { return std::string(c.param.label); });

TEST_F(TimerProxyTest, TimesThatComeToZeroAreRefused)
{
    // Counts round up towards zero here: -0.5 and -0.99 both come to zero, unlike -1, which means
    // endless. Negative zero is refused as well.
    for (double times : {0.0, -0.5, -0.99, -0.0}) {
        EXPECT_EQ(timers->addTimer(
                      "zero", [] {}, 0.0, times),
                  std::nullopt)
            << times;
        EXPECT_FALSE(timers->hasTimer("zero"));
    }
    // One line for each of the four values, so no refusal is silent.
    EXPECT_EQ(printedCount("<TimerProxy | addTimer - times error with 0"), 4u);
}

TEST_F(TimerProxyTest, ExistingTagIsRefusedBeforeTheOtherArgumentsAreChecked)
{
    std::vector<int> fires;
    ASSERT_TRUE(timers->addTimer("t", record(fires), 0.0, -1.0).value());
    frames(1);
    std::vector<int> other;
    // A count of 0 would give an empty result and NaN would throw. Getting false for both shows
    // that the tag is looked at first.
    EXPECT_EQ(timers->addTimer("t", record(other), 0.0, 0.0), std::optional<bool>(false));
    EXPECT_EQ(timers->addTimer("t", record(other), std::numeric_limits<double>::quiet_NaN()),
              std::optional<bool>(false));
    EXPECT_EQ(printedCount("<TimerProxy | addTimer - timerTag is existed."), 2u);
    frames(2);
    // The refused calls must not disturb the timer already there: it fires on every frame and
    // keeps its own callback.
    EXPECT_THAT(fires, ElementsAre(1, 2, 3));
    EXPECT_TRUE(other.empty());
    EXPECT_FALSE(printed("<TimerProxy | addTimer - times error with 0"));
}

TEST_F(TimerProxyTest, BadArgumentsFailTheAssertion)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row has one bad argument, so the message tells which check fired.
    const struct {
        const char* tag;
        TimerProxy::Callback callback;
        std::optional<double> interval, times, delay;
        const char* message;
    } cases[] = {
        {"", [] {}, none, none, none, "timerTag is error."},
        {"t", nullptr, none, none, none, "Timer callback error."},
        {"t", [] {}, nan, none, none, "Timer argument error."},
        {"t", [] {}, none, nan, none, "Timer argument error."},
        {"t", [] {}, none, none, nan, "Timer argument error."},
    };
    for (const auto& c : cases) {
        try {
            timers->addTimer(c.tag, c.callback, c.interval, c.times, c.delay);
            // Without this, a call that throws nothing would pass unnoticed, because the message
            // is compared in the catch block.
            ADD_FAILURE() << c.message << ": nothing thrown";
        } catch (const rt::AssertionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // A refused timer must leave nothing registered. The next rows also reuse the tag "t",
        // which would be turned down as existing.
        EXPECT_EQ(timers->timerCount(), 0u);
    }
}

TEST_F(TimerProxyTest, StatesFollowTheWalk)
{
    ASSERT_TRUE(timers
                    ->addTimer(
                        "t", [] {}, 0.5, 2.0, 0.5)
                    .value());
    // Looks the record up anew on each call and dereferences it unchecked, so it may be used only
    // while "t" is registered.
    auto status = [&] { return std::string(layer::timerStatusText(timers->findTimer("t")->_status)); };
    EXPECT_EQ(status(), "timer_init");
    frames(1, 0.25f);
    EXPECT_EQ(status(), "timer_delay");
    EXPECT_DOUBLE_EQ(timers->findTimer("t")->_elapseDelay, 0.25);
    frames(1, 0.25f);
    EXPECT_EQ(status(), "timer_running");
    // The interval is still whole, 0.5, when the delay ends: the frame that finishes the delay
    // adds nothing to it. The first fire therefore needs the two 0.25 frames that follow.
    EXPECT_DOUBLE_EQ(timers->findTimer("t")->_elapse, 0.5);
    frames(2, 0.25f);
    EXPECT_EQ(timers->findTimer("t")->_usedTimes, 1);

    // The second fire comes on frame 6 and reaches the count of 2, so the timer is gone after that
    // walk.
    frames(2, 0.25f);
    EXPECT_FALSE(timers->hasTimer("t"));

    // The last fire runs before the timer is marked finished.
    std::string inside;
    ASSERT_TRUE(timers
                    ->addTimer("once",
                               [&] {
                                   // Read from inside the callback, the use is already counted as
                                   // 1 while the state is still running. Code called by a last
                                   // fire thus cannot tell from the state that it is the last.
                                   const layer::TimerRecord* once = timers->findTimer("once");
                                   inside = std::string(layer::timerStatusText(once->_status)) + " "
                                       + std::to_string(once->_usedTimes);
                               })
                    .value());
    frames(1);
    EXPECT_EQ(inside, "timer_running 1");

    const auto* table = rt.global("TIMER_STATUS").table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get("INIT"), rt::Value("timer_init"));
    EXPECT_EQ(table->get("DELAY"), rt::Value("timer_delay"));
    EXPECT_EQ(table->get("RUNNING"), rt::Value("timer_running"));
    EXPECT_EQ(table->get("FINISH"), rt::Value("timer_finished"));
}

TEST_F(TimerProxyTest, LastFireSeesItsOwnTagUntilTheSweep)
{
    std::vector<std::string> seen;
    ASSERT_TRUE(timers
                    ->addTimer("once",
                               [&] {
                                   seen.push_back(timers->hasTimer("once") ? "has" : "gone");
                                   // The tag is held until the sweep, so a timer cannot restart
                                   // itself simply by adding its tag again in its last fire; the
                                   // call returns false and prints a line.
                                   const auto again = timers->addTimer("once", [] {});
                                   seen.push_back(again ? (*again ? "re-added" : "refused") : "nothing");
                               })
                    .value());
    frames(1);
    EXPECT_THAT(seen, ElementsAre("has", "refused"));
    EXPECT_FALSE(timers->hasTimer("once"));
    EXPECT_TRUE(printed("<TimerProxy | addTimer - timerTag is existed."));
}

TEST_F(TimerProxyTest, RemovingItsTagFirstLetsTheLastFireStartItAgain)
{
    std::vector<int> fires;
    int restarts = 0;
    // Fires on frames 1 and 2 find restarts at 0 and 1, so each removes the tag and adds it again.
    // On frame 3 restarts is 2, nothing is added, and the timer ends with its default single fire.
    std::function<void()> restart = [&] {
        fires.push_back(frame);
        if (restarts++ < 2) {
            // The removal has to come first; with the tag still held, the add would be refused as
            // in the test above.
            timers->removeTimer("loop");
            EXPECT_EQ(timers->addTimer("loop", restart), std::optional<bool>(true));
        }
    };
    ASSERT_TRUE(timers->addTimer("loop", restart).value());
    frames(5);
    // Each new timer starts in INIT and is first walked in the next frame.
    EXPECT_THAT(fires, ElementsAre(1, 2, 3));
    EXPECT_FALSE(timers->hasTimer("loop"));
}

TEST_F(TimerProxyTest, TimersRemovedInsideCallbacksAreNotUpdatedAgain)
{
    std::vector<int> self, other, added;
    ASSERT_TRUE(timers
                    ->addTimer(
                        "self",
                        [&] {
                            self.push_back(frame);
                            timers->removeTimer("self");  // ends it whatever its count
                        },
                        0.0, -1.0)
                    .value());
    // Added before "victim", so it is walked first and removes it ahead of its turn in the same
    // walk. That is why "victim" has no fire at all, even on frame 1.
    ASSERT_TRUE(timers
                    ->addTimer("killer",
                               [&] {
                                   timers->removeTimer("victim");
                                   timers->addTimer("added", record(added));
                               })
                    .value());
    ASSERT_TRUE(timers->addTimer("victim", record(other), 0.0, -1.0).value());
    frames(3);
    EXPECT_THAT(self, ElementsAre(1));
    EXPECT_TRUE(other.empty());
    EXPECT_THAT(added, ElementsAre(2));  // added during a walk: first walked in the next
    EXPECT_EQ(timers->timerCount(), 0u);
    timers->removeTimer("nothing");  // says nothing
    // No tag message may appear, neither for the removals during the walk nor for the unknown tag.
    EXPECT_TRUE(lines.empty());
}

TEST_F(TimerProxyTest, FailingCallbackDoesNotStopTheOthersNorFireForEver)
{
    // An endless timer is removed at its first error, or it would fail on every frame. A counted
    // one uses up its count, so two times gives fires on 1 and 2 and an ordinary end without the
    // removal line.
    const struct {
        const char* label;
        std::optional<double> times;
        bool throwsStd;
        std::vector<int> fires;
        bool removedLine;
    } cases[] = {
        {"endless, std::exception", -1.0, true, {1}, true},
        {"endless, anything else", -1.0, false, {1}, true},
        {"two times", 2.0, true, {1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        lines.clear();
        // The count restarts so that each case can expect the same frame numbers. Every timer has
        // ended after three frames, which also frees the tags for the next case.
        frame = 0;
        std::vector<int> failing, before, after;
        // One neighbour is added before the failing timer and one after it, to show that an error
        // neither cuts the walk short nor spoils what was already walked.
        ASSERT_TRUE(timers->addTimer("before", record(before), 0.0, 3.0).value());
        ASSERT_TRUE(timers
                        ->addTimer(
                            "failing",
                            [&, throwsStd = c.throwsStd] {
                                failing.push_back(frame);
                                if (throwsStd)
                                    throw rt::AssertionError("timer broke");
                                // An int is not a std::exception and carries no message, so the
                                // report falls back to fixed text.
                                throw 42;
                            },
                            0.0, c.times)
                        .value());
        ASSERT_TRUE(timers->addTimer("after", record(after), 0.0, 3.0).value());
        frames(3);
        EXPECT_EQ(failing, c.fires);
        EXPECT_THAT(before, ElementsAre(1, 2, 3));
        EXPECT_THAT(after, ElementsAre(1, 2, 3));
        EXPECT_FALSE(timers->hasTimer("failing"));
        // Every failing fire is reported, not just the first: the two-times case prints its error
        // twice.
        EXPECT_EQ(printedCount(c.throwsStd ? "timer broke" : "unknown error in a timer callback"), c.fires.size());
        EXPECT_EQ(printed("<TimerProxy | update - timer(failing) removed after an error."), c.removedLine);
        EXPECT_EQ(timers->timerCount(), 0u);
    }
}

TEST_F(TimerProxyTest, ReportOfAFailingCallbackTracesItsTimer)
{
    // The globals are set before the timers run because the report is read back from the log file
    // here, not from the printed lines.
    rt.setGlobal("_logConfigParam", std::make_shared<layer::LogConfigParam>());
    rt.setGlobal("DEBUG", 3);
    ASSERT_TRUE(timers->addTimer("engine", [] { throw std::invalid_argument("engine says no"); }).value());
    ASSERT_TRUE(timers->addTimer("other", [] { throw 42; }).value());
    frames(1);
    const std::optional<std::string> log
        = engine.fileUtils().getDataFromFile(engine.fileUtils().getWritablePath() + "razazava.log");
    ASSERT_TRUE(log.has_value());
    // The traceback names the timer by its tag, which is what tells the two failures of the same
    // frame apart.
    EXPECT_THAT(*log, HasSubstr("SCRIPT ERROR: engine says no\nstack traceback:\n\tin timer 'engine'\n\n"));
    EXPECT_THAT(*log,
                HasSubstr("SCRIPT ERROR: unknown error in a timer callback\nstack traceback:\n\tin timer "
                          "'other'\n\n"));
}

TEST_F(TimerProxyTest, FinalizerCancelsTheFrameEntry)
{
    std::vector<int> fires;
    ASSERT_TRUE(timers->addTimer("t", record(fires), 0.0, -1.0).value());
    frames(1);
    timers->finalizer();
    frames(3);
    EXPECT_THAT(fires, ElementsAre(1));
    // The finalizer stops the walks but does not clear the list, so the timer stays registered and
    // simply gets no more frames.
    EXPECT_TRUE(timers->hasTimer("t"));
}

TEST_F(TimerProxyTest, EntryEndsWithTheProxyAndAWalkCannotNest)
{
    int fires = 0;
    ASSERT_TRUE(timers
                    ->addTimer("nested",
                               [&] {
                                   ++fires;
                                   // The exception is caught within the callback, so the timer
                                   // itself does not count as failing and the outer walk goes on.
                                   EXPECT_THROW(timers->update(0.1f), rt::AssertionError);
                               })
                    .value());
    frames(1);
    EXPECT_EQ(fires, 1);
    ASSERT_TRUE(timers
                    ->addTimer(
                        "t", [&] { ++fires; }, 0.0, -1.0)
                    .value());
    // The proxy goes before "t" has had a frame, so fires stays at 1 from the nested timer. A
    // frame entry that outlived the proxy would be called on a destroyed object.
    timers.reset();
    frames(2);  // nothing left to walk, nothing crashes
    EXPECT_EQ(fires, 1);
}

TEST_F(TimerProxyTest, ManyRemovalsOutsideAWalkKeepTheOthers)
{
    int fires = 0;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(timers
                        ->addTimer(
                            "t" + std::to_string(i), [&] { ++fires; }, 0.0, -1.0)
                        .value());
    for (int i = 0; i < 60; ++i)
        timers->removeTimer("t" + std::to_string(i));
    EXPECT_EQ(timers->timerCount(), 40u);
    // Reusing the removed tags checks that leftovers of the old timers neither block the new ones
    // nor fire in their place.
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(timers
                        ->addTimer(
                            "t" + std::to_string(i), [&] { fires += 100; }, 0.0, 1.0)
                        .value());
    frames(1);
    // The 40 kept timers add 1 each and the 60 new ones 100 each, 6040 in all. The different
    // weights would expose an old callback firing instead of a new one.
    EXPECT_EQ(fires, 40 + 60 * 100);
    EXPECT_EQ(timers->timerCount(), 40u);
}

using testing_support::OnDestroy;

TEST_F(TimerProxyTest, CallbacksDestroyedBySweepMayAddAndRemoveTimers)
{
    std::vector<int> forever, added;
    auto removesB = std::make_shared<OnDestroy>([&] { timers->removeTimer("B"); });
    // Moving the pointer in leaves the callback as its owner, so the function inside runs when the
    // callback is destroyed. A copy kept by the test would put that off.
    ASSERT_TRUE(timers->addTimer("A", [holder = std::move(removesB)] {}).value());
    ASSERT_TRUE(timers->addTimer("B", record(forever), 0.0, -1.0).value());
    frames(2);
    // "B" fires on frame 1 before the sweep destroys the callback of "A", which then removes "B".
    // The list therefore has to stand being changed while it is swept.
    EXPECT_THAT(forever, ElementsAre(1));
    EXPECT_FALSE(timers->hasTimer("B"));
    EXPECT_EQ(timers->timerCount(), 0u);

    auto addsC = std::make_shared<OnDestroy>([&] { timers->addTimer("C", record(added)); });
    ASSERT_TRUE(timers->addTimer("A", [holder = std::move(addsC)] {}).value());
    frames(3);
    // The frame count is already 2 here: "A" fires on 3, the sweep that follows adds "C", and "C"
    // is first walked on 4.
    EXPECT_THAT(added, ElementsAre(4));
    EXPECT_EQ(timers->timerCount(), 0u);
}

}  // namespace

namespace {

// What a removed timer's callback captured goes with the removal, not with a
// later sweep; one that removes its own timer goes once it has returned.
TEST_F(TimerProxyTest, RemovingATimerReleasesItsCallbackAtOnce)
{
    std::vector<std::string> gone;
    // Builds a callback that does nothing when fired but writes its name to gone once its last
    // copy is destroyed, making the moment of release visible.
    const auto holding = [&gone](std::string name) {
        return [held = std::make_shared<OnDestroy>([&gone, name] { gone.push_back(name); })] {};
    };
    // Enough timers that one removal outside a walk does not sweep.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(timers
                        ->addTimer(
                            "keep" + std::to_string(i), [] {}, 0.0, -1.0)
                        .value());

    // An interval of 1 s is far longer than the single frame of 1/60 s run below, so the holding
    // callbacks are released by removal and not by finishing.
    ASSERT_TRUE(timers->addTimer("outside", holding("outside"), 1.0, -1.0).value());
    timers->removeTimer("outside");
    EXPECT_THAT(gone, ElementsAre("outside"));

    ASSERT_TRUE(timers->addTimer("other", holding("other"), 1.0, -1.0).value());
    bool alive = true;
    auto self = std::make_shared<OnDestroy>([&] { alive = false; });
    ASSERT_TRUE(timers
                    ->addTimer(
                        "self",
                        [&, held = std::move(self)] {
                            timers->removeTimer("other");
                            EXPECT_THAT(gone, ElementsAre("outside", "other"))
                                << "another timer's callback goes at once";
                            // The closure is still running and its captures are used on the next
                            // line, so its release has to wait. The proxy must treat the timer
                            // being fired differently from any other.
                            timers->removeTimer("self");
                            EXPECT_TRUE(alive) << "a running callback stays until it returns";
                        },
                        0.0, -1.0)
                    .value());
    frames(1);
    // Once the callback has returned and the frame is over, the deferred release must have
    // happened.
    EXPECT_FALSE(alive);

    // After the finalizer no walk ever comes again.
    timers->finalizer();
    // A removal that left the release to a later sweep would keep this callback for good, as the
    // finalizer has ended the walks.
    ASSERT_TRUE(timers->addTimer("late", holding("late"), 1.0, -1.0).value());
    timers->removeTimer("late");
    EXPECT_THAT(gone, ElementsAre("outside", "other", "late"));
}

}  // namespace
