// The framework test cases: each mediator's timed script, what it prints and
// what it asks of the host and the audio engine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/event/TestCase/TesterEvent.h"
#include "engine/AudioEngine.h"
#include "host/Host.h"
#include "support/SamplesTest.h"

namespace {

using namespace layer::TesterEvents;
using State = engine::AudioEngine::AudioState;
using ::testing::ElementsAre;

// Each test raises one entry event and then moves the clock forward with until, checking lines,
// host calls and audio state on the way. The entry event is raised before the first until, so the
// times in the tests count from the start of the script.
class TestCasesTest : public testing_support::SamplesTest {
protected:
    void SetUp() override { boot(); }

    // Runs frames until `seconds` after the entry event.
    void until(double seconds)
    {
        // The argument is a point in time, while advance takes a step: until(4.2) after until(3.9)
        // advances 0.3 s. The times within a test must therefore not go backwards, or the step
        // would be negative.
        advance(seconds - elapsed_);
        elapsed_ = seconds;
    }
    // The lines that begin with `prefix`, and how many there are.
    std::vector<std::string> linesStarting(std::string_view prefix) const
    {
        std::vector<std::string> out;
        // With start position 0, rfind can match only at the very beginning of a line, so a prefix
        // that occurs further along does not count. The order of printing is kept, which the
        // ElementsAre checks rely on.
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    std::size_t countStarting(std::string_view prefix) const { return linesStarting(prefix).size(); }
    std::string toast()
    {
        // No toast on screen reads as an empty string, so the tests can compare with "" and need
        // no null check.
        const auto* t = host.toast().current();
        return t ? t->text : std::string();
    }

    // The time last passed to until. It starts at 0 for every test, because gtest builds a new
    // fixture object for each one.
    double elapsed_ = 0;
};

TEST_F(TestCasesTest, TimerTest)
{
    raise(TIMER_TEST_ENTRY);
    // The whole script runs first and the checks then read the collected lines, so they need not
    // follow the order of time.
    until(30);
    const std::string tag = "<TimerTestMediator | ";
    EXPECT_EQ(lines.front(), tag + "start Timer TestCase.");
    EXPECT_EQ(printedCount(tag + "minimumTimer - called."), 1u);
    EXPECT_EQ(printedCount(tag + "onceTimer - "), 1u);
    // The once timer is gone after the walk in which it fired.
    EXPECT_EQ(printedCount(tag + "check onceTimer :\tfalse"), 1u);
    // Only the thirteenth fire is asked for. The timer has no end of its own, so the total depends
    // on how long the test runs.
    EXPECT_TRUE(printed(tag + "foreverTime - 13"));
    EXPECT_EQ(countStarting(tag + "severalTimer - "), 5u);
    // The prefix matches both the numbered fire lines and the line with the timer's name: timer1
    // to timer4 plus one removal make 5.
    EXPECT_EQ(countStarting(tag + "removeTimer(1) - timer"), 5u) << "four fires and the removal";
    EXPECT_TRUE(printed(tag + "removeTimer(1) - timer(TimerTestMediator_remove) removed."));
    EXPECT_TRUE(printed(tag + "removeTimer(1) - timer4"));
    EXPECT_EQ(countStarting(tag + "removeTimer(2) - timer"), 7u);
    EXPECT_TRUE(printed(tag + "removeTimer(2) - timer7"));
    // The removal line comes before the fourth fire's line.
    auto removed
        = std::find(lines.begin(), lines.end(), tag + "removeTimer(1) - timer(TimerTestMediator_remove) removed.");
    // This has to be an ASSERT: the next line reads the element after the match, which does not
    // exist if the search reached the end.
    ASSERT_NE(removed, lines.end());
    EXPECT_EQ(*(removed + 1), tag + "removeTimer(1) - timer4");
}

TEST_F(TestCasesTest, SceneTestShowsThreeToastsTheThirdReplacingTheSecond)
{
    raise(SCENE_TEST_ENTRY);
    EXPECT_EQ(toast(), "Hello World");
    EXPECT_THAT(calls(), ElementsAre("showToast 3 Hello World"));
    // The first toast lasts 3 s and is gone by now, while the next one comes only at about 4 s, so
    // the screen is empty in between.
    until(3.9);
    EXPECT_EQ(toast(), "");
    until(4.2);
    EXPECT_EQ(toast(), "Delay_Toast");
    until(5.9);
    EXPECT_EQ(toast(), "Delay_Toast");
    // Delay_Toast was shown at about 4 s for 5 s and would stay until about 9 s. Finding the other
    // text at 6.2 s proves a replacement, not an expiry.
    until(6.2);
    EXPECT_EQ(toast(), "Race_Toast");
    // Race_Toast began at about 6 s and lasts 5 s, so it ends at about 11 s.
    until(11.5);
    EXPECT_EQ(toast(), "");
    EXPECT_THAT(calls(), ElementsAre("showToast 3 Hello World", "showToast 5 Delay_Toast", "showToast 5 Race_Toast"));
    EXPECT_THAT(linesStarting("<SceneTestMediator"),
                ElementsAre("<SceneTestMediator | start Scene TestCase.", "<SceneTestMediator | delayToast - called.",
                            "<SceneTestMediator | raceToast - called."));
}

TEST_F(TestCasesTest, ASecondEntryRunsTheScriptAgainAndTheToolkitRefusesTheTagsThatExist)
{
    raise(SCENE_TEST_ENTRY);
    // Both entries show the first toast at once, giving two host calls. The two delayed steps keep
    // their timers from the first entry, and the second entry's two attempts are refused, one line
    // each.
    raise(SCENE_TEST_ENTRY);
    EXPECT_EQ(printedCount("<SceneTestMediator | start Scene TestCase."), 2u);
    EXPECT_EQ(printedCount("<TimerProxy | addTimer - timerTag is existed."), 2u);
    EXPECT_EQ(calls().size(), 2u);
    // 7 s lies beyond both delayed steps, so a doubled timer would have shown up as a second
    // delayToast line.
    until(7);
    EXPECT_EQ(printedCount("<SceneTestMediator | delayToast - called."), 1u);
}

TEST_F(TestCasesTest, SoundTestOverFiftySeconds)
{
    // Long enough that the music does not end by itself.
    engine.audio().setFileDuration("scripts/src/app/mediator/TestCase/res/LuckyDay.mp3", 600);
    raise(SOUND_TEST_ENTRY);
    EXPECT_EQ(lines.front(), "<SoundTestMediator |start Sount TestCase.");
    auto& audio = engine.audio();
    // The music is the first sound played and gets id 1. The effects follow from 2 on, which is
    // how the second effect's id is worked out below.
    const engine::AudioEngine::AudioId music = 1;
    struct Sample {
        double at;
        State state;
        float volume;
    };
    // The times lie between the script's steps and must ascend, as until only moves forward.
    // Silence shows as volume 0 with the state still Playing at 4.5 s, and it outlasts the pause:
    // at 16 s the music plays again but is still mute. At 19 s the volume is back at 1.0, the
    // value set before the silence. The stopped music reads volume 0 at 36 s.
    const Sample samples[] = {
        {1, State::Playing, 0.5f},  {3.5, State::Playing, 1.0f}, {4.5, State::Playing, 0.0f},
        {6, State::Paused, 0.0f},   {14.5, State::Paused, 0.0f}, {16, State::Playing, 0.0f},
        {19, State::Playing, 1.0f}, {24, State::Playing, 0.1f},  {34.5, State::Playing, 0.1f},
        {36, State::Stopped, 0.0f},
    };
    for (const Sample& s : samples) {
        // Adds the sample's time to a failure message, since the same two checks run for all
        // samples.
        SCOPED_TRACE(s.at);
        until(s.at);
        EXPECT_EQ(audio.getState(music), s.state);
        EXPECT_FLOAT_EQ(audio.getVolume(music), s.volume);
    }
    // Six effects from 26 s, one a second; the second one loops until 47 s.
    until(46);
    const engine::AudioEngine::AudioId loopingEffect = music + 2;
    EXPECT_EQ(audio.getState(loopingEffect), State::Playing);
    EXPECT_TRUE(audio.isLoop(loopingEffect));
    // Only the range is pinned, from 0 up to but not including 1, so the test does not depend on
    // one exact volume.
    EXPECT_GE(audio.getVolume(loopingEffect), 0.0f);
    EXPECT_LT(audio.getVolume(loopingEffect), 1.0f);
    until(50);
    EXPECT_EQ(audio.getState(loopingEffect), State::Stopped);
    // The music and the looping effect were stopped and the other effects have ended by
    // themselves, so no instance may be left over.
    EXPECT_EQ(audio.instanceCount(), 0u);

    const std::string tag = "<SoundTestMediator |";
    for (const char* line : {"playFunc - called.", "incBgVol - called.", "silenceEnableFunc - called.",
                             "pauseFunc - called.", "resumeFunc - called.", "silenceDisableFunc - called.",
                             "decBgVol - called.", "stopFunc - called", "stopEffectByIndex - called(1)"})
        EXPECT_EQ(printedCount(tag + line), 1u) << line;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(printedCount(tag + "playEffect -- called(" + std::to_string(n) + "times)"), 1u) << n;
    // Together with the loop above this rules out a seventh effect: six different lines once each,
    // and six lines with the prefix in total.
    EXPECT_EQ(countStarting(tag + "playEffect"), 6u);
    // In order of time.
    auto at
        = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), tag + line) - lines.begin(); };
    // For a line that was not printed, at gives lines.size(), which would let a missing right-hand
    // line pass. The counts above have to come first to exclude that.
    EXPECT_LT(at("playFunc - called."), at("incBgVol - called."));
    EXPECT_LT(at("silenceDisableFunc - called."), at("decBgVol - called."));
    EXPECT_LT(at("playEffect -- called(6times)"), at("stopFunc - called"));
    EXPECT_LT(at("stopFunc - called"), at("stopEffectByIndex - called(1)"));
}

TEST_F(TestCasesTest, AudioComponentTest)
{
    raise(ZZAUDIO_COMPONENT_TEST_ENTRY);
    auto& audio = engine.audio();
    const engine::AudioEngine::AudioId music = 1;
    EXPECT_EQ(audio.getState(music), State::Playing);
    // The loop flag matters for the later checks: the music must still play at 119 s and may end
    // only through the script's stop, between 119 and 121 s.
    EXPECT_TRUE(audio.isLoop(music));
    until(15);
    EXPECT_EQ(audio.getState(music), State::Paused);
    until(25);
    EXPECT_EQ(audio.getState(music), State::Playing);
    until(119);
    EXPECT_EQ(audio.getState(music), State::Playing);
    EXPECT_FLOAT_EQ(audio.getVolume(music), 0.2f);
    until(121);
    EXPECT_EQ(audio.getState(music), State::Stopped);
    const std::string tag = "<ZZAudioComponentTestMediator | ";
    // Each old value must equal the new value before it: the volume goes 0.5, 1.0, 0.2 and the
    // silence false, true, false. A setter that returned the wrong old value would break the
    // chain.
    EXPECT_THAT(linesStarting(tag),
                ElementsAre(tag + "Identifier(1) old Background Volume(0.500000)",
                            tag + "Identifier(1) new Background Volume(1.000000)",
                            tag + "Identifier(2) old Background Volume(1.000000)",
                            tag + "Identifier(2) new Background Volume(0.200000)",
                            tag + "Identifier(1) old Silence is false", tag + "Identifier(1) new Silence is true",
                            tag + "Identifier(2) old Silence is true", tag + "Identifier(2) new Silence is false"));
}

TEST_F(TestCasesTest, TimerComponentTestKeepsTheTwoObjectsApart)
{
    raise(ZZTIMER_COMPONENT_TEST_ENTRY);
    const std::string tag = "<ZZTimerComponentTestMediator | ";
    const std::string hostForever = tag + "timerForever[host] - called(";
    const std::string ghostForever = tag + "ghostTimerForever(ghostHost) - called(";
    // Just after the ghost's endless timer is removed at 40 s, so its count is final from here on
    // while the host's still grows.
    until(41);
    EXPECT_EQ(printedCount(tag + "timerOnce[host] - called."), 1u);
    EXPECT_EQ(printedCount(tag + "timerOnce[ghostHost] - called."), 1u);
    EXPECT_EQ(countStarting(tag + "timerCallback -- called("), 10u);
    EXPECT_TRUE(printed(tag + "timerCallback -- called(10)."));
    // The ghost's endless timer ran from 22 to its removal at 40.
    EXPECT_EQ(printedCount(tag + "stopForever[ghostHost] - called(2)."), 1u);
    const std::size_t ghostFires = countStarting(ghostForever);
    // From 22 to 40 s are 18 s, and 9 to 10 fires mean about one every 2 s. The range leaves room
    // for a fire right on the edge.
    EXPECT_GE(ghostFires, 9u);
    EXPECT_LE(ghostFires, 10u);
    // Removing the ghost's id 2 left the host's id 2 running.
    const std::size_t hostFires = countStarting(hostForever);
    until(79);
    // Both timers have id 2 on their own objects. An unchanged ghost count and a rising host count
    // show that the removal hit only one of them.
    EXPECT_EQ(countStarting(ghostForever), ghostFires);
    EXPECT_GT(countStarting(hostForever), hostFires);
    until(90);
    EXPECT_EQ(printedCount(tag + "stopForever[host] - called(2)."), 1u);
    const std::size_t finalHostFires = countStarting(hostForever);
    EXPECT_GE(finalHostFires, 15u);
    EXPECT_LE(finalHostFires, 16u);
    until(100);
    // Ten more seconds would bring further fires if the host's timer had survived its removal.
    EXPECT_EQ(countStarting(hostForever), finalHostFires);
}

}  // namespace
