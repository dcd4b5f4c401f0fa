/*
 * Raises sound events at the sound proxy and checks the result from three sides: the records the
 * proxy keeps under each sound id, what the engine reports for the same instances, and the text
 * gathered in lines. A play request adds a record holding an engine id, and later requests for
 * that sound id reach the engine through those records. Tests therefore copy the engine ids out
 * before a stop or a finish drops them, then ask the engine directly. Volume, silence and cached
 * records live on in the proxy between requests of one test, so the order of the requests matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/event/SoundEvent.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "app/proxy/Toolkits/SoundRegistry.h"
#include "layer/app/components/ToolkitFixture.h"
#include "runtime/Error.h"

namespace {

namespace ev = layer::SoundEvents;
using engine::AudioEngine;
using State = AudioEngine::AudioState;
using ::testing::ElementsAre;

// Path registered for background id 10000, expected both in the kept record and as the line
// printed when that id is played.
constexpr const char* kLucky = "scripts/src/app/mediator/TestCase/res/LuckyDay.mp3";

class SoundTest : public testing_support::ToolkitTest {
protected:
    SoundTest()
    {
        boot(false);
        proxy = soundProxy();
    }
    // Engine ids kept for a sound id.
    std::vector<AudioEngine::AudioId> kept(const layer::SoundProxy::Cache& cache, std::int64_t soundId) const
    {
        // Looks the id up with find, so a sound id without records gives an empty list and not an
        // exception. Callers that index the result must have played the sound first.
        std::vector<AudioEngine::AudioId> ids;
        if (auto it = cache.find(soundId); it != cache.end())
            for (const auto& instance : it->second)
                ids.push_back(instance.id);
        return ids;
    }
    // Asks the engine and not the proxy, so it still answers for instances whose records the proxy
    // has already dropped. Results keep the order of the ids.
    std::vector<State> states(const std::vector<AudioEngine::AudioId>& ids)
    {
        std::vector<State> out;
        for (auto id : ids)
            out.push_back(engine.audio().getState(id));
        return out;
    }

    std::shared_ptr<layer::SoundProxy> proxy;
};

TEST_F(SoundTest, EventTableAndRegistry)
{
    const rt::Table* table = rt.global("SOUND_EVENTS").table();
    ASSERT_NE(table, nullptr);
    // The ten requests of the next test, CHANGE_SILENCE and the three change notices add up to 14,
    // so adding an event means changing this number.
    EXPECT_EQ(table->fields.size(), 14u);
    EXPECT_EQ(table->get("SILENCE_CHANGED"), rt::Value("SOUND_EVENT_Silence_Changed"));
    EXPECT_EQ(table->get("CHANGE_EFFECT_VOLUME"), rt::Value("SOUND_EVENT_ChangeEffectVolume"));
    // rfind with position 0 can match at index 0 alone, which makes this a "starts with" check on
    // every event name.
    for (const auto& [key, name] : table->fields)
        EXPECT_EQ(name.text()->rfind("SOUND_EVENT_", 0), 0u) << key;

    auto registry = rt.require("app.proxy.Toolkits.SoundRegistry").as<layer::SoundRegistry>();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->paths.size(), 7u);
    // Every registered sound has its file.
    for (const auto& [id, path] : registry->paths)
        EXPECT_TRUE(engine.fileUtils().isFileExist(path)) << path;
    // Ids match by numeric value: 10000 and 10000.0 are one key. Text is not converted to a
    // number, and 10000.5 is not cut down to 10000.
    EXPECT_NE(registry->find(10000), nullptr);
    EXPECT_NE(registry->find(10000.0), nullptr);
    EXPECT_EQ(registry->find("10000"), nullptr);
    EXPECT_EQ(registry->find(10000.5), nullptr);
}

TEST_F(SoundTest, RequestsWithoutTheirArgumentPrintTheLine)
{
    // The lines are compared whole, so their differing separators and the missing full stop for
    // PAUSE_EFFECT count. CHANGE_SILENCE is not listed because a missing argument has a meaning
    // there: it turns silence on.
    const struct {
        const char* event;
        const char* line;
    } cases[] = {
        {ev::PLAY_BACKGROUND, "<SoundController | onPlayBackgroundEvent - call without argument."},
        {ev::PAUSE_BACKGROUND, "<SoundController | onPauseBackgroundEvent - call without argument."},
        {ev::RESUME_BACKGROUND, "<SoundController | onResumeBackgroundEvent | call without argument."},
        {ev::STOP_BACKGROUND, "<SoundController | onStopBackgroundEvent | call without argument."},
        {ev::PLAY_EFFECT, "<SoundController | onPlayEffectEvent | call without argument."},
        {ev::PAUSE_EFFECT, "<SoundController | onPauseEffectEvent | call without argument"},
        {ev::RESUME_EFFECT, "<SoundController | onResumeEffectEvent | call without argument."},
        {ev::STOP_EFFECT, "<SoundController | onStopEffectEvent | call without argument."},
        {ev::CHANGE_BACKGROUND_VOLUME,
         "<SoundController | onChangeBackgroundVolumeEvent - change background volume without argument."},
        {ev::CHANGE_EFFECT_VOLUME,
         "<SoundController | onChangeEffectVolumeEvent - change effect volume without argument."},
    };
    for (const auto& c : cases) {
        // lines keeps growing across requests; without the clear, the second case would also see
        // the two lines of the first.
        lines.clear();
        raise(c.event);
        // An empty value passed explicitly must be treated like no argument at all, hence the same
        // line twice.
        raise(c.event, {rt::Value()});
        EXPECT_THAT(lines, ElementsAre(c.line, c.line)) << c.event;
    }
    // None of the twenty requests may have started an instance, and the background volume must
    // still be its starting 0.5.
    EXPECT_EQ(engine.audio().instanceCount(), 0u);
    EXPECT_DOUBLE_EQ(proxy->getBackgroundVolume(), 0.5);
}

TEST_F(SoundTest, PlaysKeepTheirInstancesUnderTheSoundId)
{
    raise(ev::PLAY_BACKGROUND, {10000, true});
    raise(ev::PLAY_EFFECT, {20003});
    EXPECT_THAT(lines, ElementsAre(kLucky));  // the background's path only
    ASSERT_EQ(proxy->backgroundCached().at(10000).size(), 1u);
    // This refers to the proxy's own record, so no request that changes the list may come between
    // here and its last use.
    const layer::SoundInstance& music = proxy->backgroundCached().at(10000)[0];
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.path, kLucky);
    EXPECT_TRUE(engine.audio().isLoop(music.id));
    // The instance starts at the stored background volume. The float comparison allows for the
    // engine value being narrower than the proxy's double.
    EXPECT_FLOAT_EQ(engine.audio().getVolume(music.id), 0.5f);
    const layer::SoundInstance& effect = proxy->effectCached().at(20003)[0];
    EXPECT_FALSE(effect.loop);  // absent loop flag
    EXPECT_EQ(effect.path, "scripts/src/app/mediator/TestCase/res/FX084.mp3");
}

TEST_F(SoundTest, UnknownIdsPlayNothing)
{
    // Covers an unregistered number, text that looks like a registered id, and a boolean. In the
    // last row the escape byte must be printed as the four visible characters \x1b, which is why
    // the expected line is a raw string.
    const struct {
        rt::Value id;
        const char* line;
        bool background;
    } cases[] = {
        {30000, "<SoundProxy | playBackground - unsupported audio id(30000)", true},
        {"10000", "<SoundProxy | playBackground - unsupported audio id(10000)", true},
        {30000, "<SoundProxy | playEffect - unsupported audio id(30000)", false},
        {true, "<SoundProxy | playEffect - unsupported audio id(true)", false},
        {"\x1b[31m", R"(<SoundProxy | playEffect - unsupported audio id(\x1b[31m))", false},
    };
    for (const auto& c : cases) {
        lines.clear();
        raise(c.background ? ev::PLAY_BACKGROUND : ev::PLAY_EFFECT, {c.id});
        EXPECT_THAT(lines, ElementsAre(c.line));
    }
    EXPECT_TRUE(proxy->backgroundCached().empty());
    EXPECT_TRUE(proxy->effectCached().empty());
    EXPECT_EQ(engine.audio().instanceCount(), 0u);
    // Pause, resume and stop of ids with nothing kept: silently nothing.
    lines.clear();
    for (const char* event : {ev::PAUSE_EFFECT, ev::RESUME_EFFECT, ev::STOP_EFFECT, ev::STOP_BACKGROUND})
        raise(event, {30000});
    EXPECT_TRUE(lines.empty());
}

TEST_F(SoundTest, EngineRefusalKeepsNothing)
{
    // Only the fixture's copy of the registry: the file is not there.
    auto registry = rt.require("app.proxy.Toolkits.SoundRegistry").as<layer::SoundRegistry>();
    // Id 20000 stays registered but its path leads nowhere, so the lookup succeeds and the refusal
    // comes from the engine. That gives the "failure" lines and not the "unsupported audio id"
    // ones.
    registry->paths[20000] = "scripts/src/app/mediator/TestCase/res/Missing.mp3";
    raise(ev::PLAY_BACKGROUND, {20000});
    raise(ev::PLAY_EFFECT, {20000});
    // The background path is printed before the outcome is known, so it appears even though the
    // play fails. The effect prints its failure alone.
    EXPECT_THAT(lines,
                ElementsAre("scripts/src/app/mediator/TestCase/res/Missing.mp3",
                            "<SoundProxy | playBackground with id(20000) failure.",
                            "<SoundProxy | playEffect with id(20000) failure."));
    EXPECT_TRUE(proxy->backgroundCached().empty());
    EXPECT_TRUE(proxy->effectCached().empty());
}

TEST_F(SoundTest, PauseResumeAndStopReachEveryInstanceOfTheId)
{
    raise(ev::PLAY_BACKGROUND, {10000, true});
    raise(ev::PLAY_BACKGROUND, {10000, true});
    raise(ev::PLAY_EFFECT, {20000, true});
    // The engine ids are copied now because the stop below empties the cache, and the states are
    // still asked for after that.
    const auto music = kept(proxy->backgroundCached(), 10000);
    const auto effect = kept(proxy->effectCached(), 20000);
    ASSERT_EQ(music.size(), 2u);

    raise(ev::PAUSE_BACKGROUND, {10000});
    EXPECT_THAT(states(music), ElementsAre(State::Paused, State::Paused));
    // Pausing a background must leave effects alone; the two kinds are kept in separate caches.
    EXPECT_THAT(states(effect), ElementsAre(State::Playing));
    raise(ev::RESUME_BACKGROUND, {10000});
    EXPECT_THAT(states(music), ElementsAre(State::Playing, State::Playing));
    raise(ev::STOP_BACKGROUND, {10000.0});  // the same id
    EXPECT_THAT(states(music), ElementsAre(State::Stopped, State::Stopped));
    EXPECT_TRUE(proxy->backgroundCached().empty());
    // After the stop no record is left under 10000, so the resume has nothing to reach and both
    // instances stay stopped.
    raise(ev::RESUME_BACKGROUND, {10000});
    EXPECT_THAT(states(music), ElementsAre(State::Stopped, State::Stopped));

    raise(ev::PAUSE_EFFECT, {20000});
    EXPECT_THAT(states(effect), ElementsAre(State::Paused));
    raise(ev::RESUME_EFFECT, {20000});
    raise(ev::STOP_EFFECT, {20000});
    EXPECT_THAT(states(effect), ElementsAre(State::Stopped));
    EXPECT_TRUE(proxy->effectCached().empty());
}

TEST_F(SoundTest, VolumesAreClampedStoredAndAnnouncedOnChange)
{
    // The rows share one proxy, so each starts from the volume the earlier ones left. Background
    // goes from 0.5 to 0.5 without a notice, 1.7 is clamped to 1.0 and announced, 1 equals the
    // stored 1.0 and stays quiet, and -0.2 becomes 0.0 and is announced. Reordering rows changes
    // which ones announce.
    const struct {
        const char* request;
        const char* notice;
        rt::Value given;
        double stored;
        bool announced;
    } cases[] = {
        {ev::CHANGE_BACKGROUND_VOLUME, ev::BACKGROUND_VOLUME_CHANGED, 0.5, 0.5, false},
        {ev::CHANGE_BACKGROUND_VOLUME, ev::BACKGROUND_VOLUME_CHANGED, 1.7, 1.0, true},
        {ev::CHANGE_BACKGROUND_VOLUME, ev::BACKGROUND_VOLUME_CHANGED, 1, 1.0, false},
        {ev::CHANGE_BACKGROUND_VOLUME, ev::BACKGROUND_VOLUME_CHANGED, -0.2, 0.0, true},
        {ev::CHANGE_EFFECT_VOLUME, ev::EFFECT_VOLUME_CHANGED, 0.5, 0.5, false},
        {ev::CHANGE_EFFECT_VOLUME, ev::EFFECT_VOLUME_CHANGED, 0.25, 0.25, true},
        {ev::CHANGE_EFFECT_VOLUME, ev::EFFECT_VOLUME_CHANGED, 9, 1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.given.toString());
        auto heard = hear(c.notice);
        raise(c.request, {c.given});
        // Building a std::string makes this compare the text; two const char pointers would be
        // compared by address.
        const bool background = c.notice == std::string(ev::BACKGROUND_VOLUME_CHANGED);
        EXPECT_DOUBLE_EQ(background ? proxy->getBackgroundVolume() : proxy->getEffectVolume(), c.stored);
        // A change gives exactly one notice with one argument, the stored value and not the
        // requested one: asking for 9 announces 1.0.
        if (c.announced)
            EXPECT_THAT(*heard, ElementsAre(ElementsAre(rt::Value(c.stored))));
        else
            EXPECT_TRUE(heard->empty());
    }
}

TEST_F(SoundTest, VolumeChangesReachThePlayingInstancesOfTheirKind)
{
    raise(ev::PLAY_BACKGROUND, {10000, true});
    raise(ev::PLAY_EFFECT, {20001, true});
    const auto music = kept(proxy->backgroundCached(), 10000)[0];
    const auto effect = kept(proxy->effectCached(), 20001)[0];
    // Only the background instance may follow. The effect keeps 0.5 until its own request, and
    // that request is checked on the effect alone.
    raise(ev::CHANGE_BACKGROUND_VOLUME, {0.75});
    EXPECT_FLOAT_EQ(engine.audio().getVolume(music), 0.75f);
    EXPECT_FLOAT_EQ(engine.audio().getVolume(effect), 0.5f);
    raise(ev::CHANGE_EFFECT_VOLUME, {0.125});
    EXPECT_FLOAT_EQ(engine.audio().getVolume(effect), 0.125f);
}

TEST_F(SoundTest, SilenceMutesAndRestores)
{
    raise(ev::PLAY_BACKGROUND, {10000, true});
    const auto music = kept(proxy->backgroundCached(), 10000)[0];
    // Listening starts before the first switch, so the final count of two covers the whole test:
    // one notice for on, one for off, none for the repeated true.
    auto heard = hear(ev::SILENCE_CHANGED);

    raise(ev::CHANGE_SILENCE);  // absent: on
    EXPECT_TRUE(proxy->isSilence());
    raise(ev::CHANGE_SILENCE, {true});  // no change, no notice
    EXPECT_THAT(*heard, ElementsAre(ElementsAre(rt::Value(true))));
    EXPECT_FLOAT_EQ(engine.audio().getVolume(music), 0.0f);
    // The runtime volume is what instances get, and it is 0 during silence, while the stored
    // volume is kept apart from it.
    EXPECT_DOUBLE_EQ(proxy->getRuntimeBackgroundVolume(), 0.0);

    raise(ev::PLAY_EFFECT, {20002, true});  // starts silent
    const auto effect = kept(proxy->effectCached(), 20002)[0];
    EXPECT_FLOAT_EQ(engine.audio().getVolume(effect), 0.0f);
    raise(ev::CHANGE_BACKGROUND_VOLUME, {0.8});  // stored, instances stay silent
    EXPECT_DOUBLE_EQ(proxy->getBackgroundVolume(), 0.8);
    EXPECT_FLOAT_EQ(engine.audio().getVolume(music), 0.0f);

    // Restoring uses the volumes stored at this moment: the music returns at 0.8, set during the
    // silence, not at the 0.5 it started with. The effect first played in silence gets 0.5.
    raise(ev::CHANGE_SILENCE, {false});
    EXPECT_FALSE(proxy->isSilence());
    EXPECT_FLOAT_EQ(engine.audio().getVolume(music), 0.8f);
    EXPECT_FLOAT_EQ(engine.audio().getVolume(effect), 0.5f);
    EXPECT_EQ(heard->size(), 2u);
}

TEST_F(SoundTest, BadVolumesAndFlagsFailAndChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Types are not converted: true is no volume and 1 is no flag. NaN needs its own refusal,
    // since it compares false with both bounds and clamping alone would not catch it.
    const struct {
        const char* request;
        rt::Value given;
    } cases[] = {
        {ev::CHANGE_BACKGROUND_VOLUME, "loud"},
        {ev::CHANGE_EFFECT_VOLUME, true},
        {ev::CHANGE_EFFECT_VOLUME, nan},
        {ev::CHANGE_SILENCE, 1},
        {ev::CHANGE_SILENCE, "yes"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(raise(c.request, {c.given}), rt::AssertionError) << c.request << " " << c.given.toString();
    EXPECT_DOUBLE_EQ(proxy->getBackgroundVolume(), 0.5);
    EXPECT_DOUBLE_EQ(proxy->getEffectVolume(), 0.5);
    EXPECT_FALSE(proxy->isSilence());
}

TEST_F(SoundTest, PlayedOutInstancesAreForgotten)
{
    // Two records under one id, one of them looping, show that playing out drops a single record
    // and not the whole id. The background id loses its last record, so its entry goes too.
    raise(ev::PLAY_EFFECT, {20004});
    raise(ev::PLAY_EFFECT, {20004, true});
    raise(ev::PLAY_BACKGROUND, {10000});
    ASSERT_EQ(kept(proxy->effectCached(), 20004).size(), 2u);
    frames(8);  // the engine's default duration: 2 s
    const auto left = kept(proxy->effectCached(), 20004);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(engine.audio().isLoop(left[0]));
    EXPECT_TRUE(proxy->backgroundCached().empty());
}

TEST_F(SoundTest, FinishCallbackForgetsTheFirstRecordThatDoesNotLoop)
{
    raise(ev::PLAY_EFFECT, {20000, true});
    raise(ev::PLAY_EFFECT, {20000});
    raise(ev::PLAY_EFFECT, {20005});
    // Records stay in play order, so index 0 is the looping instance and index 1 the one that
    // plays once.
    const auto loopId = kept(proxy->effectCached(), 20000)[0];
    const auto onceId = kept(proxy->effectCached(), 20000)[1];
    const auto otherId = kept(proxy->effectCached(), 20005)[0];
    proxy->audioFinishCallback(loopId, "");  // loops are never forgotten
    proxy->audioFinishCallback(onceId, "");
    EXPECT_THAT(kept(proxy->effectCached(), 20000), ElementsAre(loopId));
    proxy->audioFinishCallback(otherId, "");
    EXPECT_EQ(proxy->effectCached().count(20005), 0u);  // an empty list is dropped
    // An engine id that no record holds leaves the cache as it was: 20000, with its loop, is the
    // one sound id remaining.
    proxy->audioFinishCallback(12345, "");
    EXPECT_EQ(proxy->effectCached().size(), 1u);
}

}  // namespace
