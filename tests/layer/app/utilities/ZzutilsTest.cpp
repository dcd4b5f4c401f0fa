/*
 * Checks the helper functions of the layer namespace against a running engine: delayed calls,
 * colour and time text, dumps by debug level, and key listeners. The tests push time and key
 * events into the director by hand, then compare what was counted, printed or heard. Simulated
 * time is advanced with frames(), so a delay can be checked to within a frame or two. Misuse is
 * expected to throw rt::AssertionError, and the key tests also check that a refused call leaves no
 * listener behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/utilities/zzutils.h"
#include "engine/Director.h"
#include "runtime/Error.h"
#include "support/FixedTimeZone.h"
#include "support/LayerTest.h"

namespace {

using engine::KeyCode;
using layer::KeyboardEventKind;

class ZzutilsTest : public testing_support::LayerTest {
protected:
    // Advances simulated time by n / 60 seconds in equal steps, so frames(90) is 1.5 s. The
    // delayed calls tested here run inside these steps.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.director().mainLoop(1.0f / 60.0f);
    }
};

TEST_F(ZzutilsTest, DelayedCallRunsOnceAfterTheDelay)
{
    const struct {
        rt::Value delay;
        // The count stops just short of the due frame: "0.5" needs 30 frames and 2 needs 120, so
        // 29 and 119 must pass in silence. Negative, absent and non-numeric delays act like 0, and
        // even then the call may not run inside performFunction itself.
        int framesBefore;  // frames that pass without the call
    } cases[] = {{-1, 0}, {rt::Value(), 0}, {"soon", 0}, {0, 0}, {"0.5", 29}, {2, 119}};
    auto& scheduler = engine.director().getScheduler();
    const std::size_t entries = scheduler.entryCount();
    for (const auto& c : cases) {
        int calls = 0;
        layer::performFunction(
            rt, [&calls] { ++calls; }, c.delay);
        frames(c.framesBefore);
        EXPECT_EQ(calls, 0) << c.delay.toString();
        // Two frames leave room for float rounding in the sum of 1/60 steps: the 0.5 s call is due
        // at frame 30, and frame 31 is the limit.
        frames(2);
        EXPECT_EQ(calls, 1) << c.delay.toString();
        // Another 3 s exceed the longest delay in the table, so a call that repeats would show up
        // as a second count.
        frames(180);
        EXPECT_EQ(calls, 1) << c.delay.toString();
    }
    // An entry must leave the scheduler once it has fired; a higher count than at the start means
    // one was left behind.
    EXPECT_EQ(scheduler.entryCount(), entries);
}

TEST_F(ZzutilsTest, ColourTexts)
{
    const engine::Color3B orange{255, 128, 0};
    EXPECT_EQ(layer::hexhtml2c3b("#ff8000"), orange);
    EXPECT_EQ(layer::hexhtml2c3b("#FF8000"), orange);
    EXPECT_EQ(layer::hexstr2c3b("ff8000"), orange);
    // The flag permits a 0x or 0X prefix but does not require it, as the bare digits below show.
    EXPECT_EQ(layer::hexstr2c3b("0XFF8000", true), orange);
    EXPECT_EQ(layer::hexstr2c3b("0xff8000", true), orange);
    EXPECT_EQ(layer::hexstr2c3b("ff8000", true), orange);

    for (const char* bad : {"ff8000", "#ff800", "#ff80000", "#gg8000", "", "#", " #ff8000"})
        EXPECT_THROW(layer::hexhtml2c3b(bad), rt::AssertionError) << bad;
    EXPECT_THAT([] { layer::hexhtml2c3b("ff8000"); },
                ::testing::ThrowsMessage<rt::AssertionError>("<zzutils | hexhtml2c3b - a colour must be \"#RRGGBB\""));
    for (const char* bad : {"0XFF8000", "#ff8000", "ff800", "0x"})
        EXPECT_THROW(layer::hexstr2c3b(bad), rt::AssertionError) << bad;
    // One prefix at most is taken off and six hex digits must remain: "0xff800" leaves five, and
    // "0x0xff8000" leaves eight characters.
    for (const char* bad : {"0x", "0xff800", "0x0xff8000", "x0ff8000"})
        EXPECT_THROW(layer::hexstr2c3b(bad, true), rt::AssertionError) << bad;
}

TEST_F(ZzutilsTest, DateTimeTextBothWays)
{
    testing_support::FixedTimeZone zone;
    auto& clock = engine.director().getClock();
    // 1456794300 is 01:05:00 UTC on that day, so the fixed zone is eight hours ahead of UTC. That
    // is also why second 0 prints as 08:00:00 below.
    EXPECT_EQ(layer::formatTime2Number(clock, "2016-03-01 09:05:00"), 1456794300);
    EXPECT_EQ(layer::number2FormatTime(1456794300), "2016-03-01 09:05:00");
    EXPECT_EQ(layer::number2FormatTime(), "1970-01-01 08:00:00");
    EXPECT_EQ(layer::number2FormatTime("1456794300"), "2016-03-01 09:05:00");
    // A fraction is cut off, not rounded. A value with no numeric reading, like the table below,
    // counts as second 0.
    EXPECT_EQ(layer::number2FormatTime(1456794300.9), "2016-03-01 09:05:00");
    EXPECT_EQ(layer::number2FormatTime(rt::Table::make()), "1970-01-01 08:00:00");
    // Out-of-range fields roll over.
    EXPECT_EQ(layer::formatTime2Number(clock, "2016-02-30 24:00:00"),
              layer::formatTime2Number(clock, "2016-03-02 00:00:00"));

    // Any other value reads the device clock.
    clock.set(1000);
    // 90 frames add 1.5 s to 1000, which gives 1001 in whole seconds. The half second keeps the
    // result clear of a second boundary, where rounding could tip it.
    frames(90);
    for (const rt::Value& other : {rt::Value("2016-3-1 9:05:00"), rt::Value("2016-03-01T09:05:00"),
                                   rt::Value("2016-03-01 09:05:00 "), rt::Value(), rt::Value(1456794300)})
        EXPECT_EQ(layer::formatTime2Number(clock, other), 1001) << other.toString();
}

TEST_F(ZzutilsTest, TimeDifferenceAtEachPrecision)
{
    testing_support::FixedTimeZone zone;
    const rt::Value later = "2016-03-01 09:05:00";
    const rt::Value earlier = "2016-02-28 23:59:59";
    // Both times are cut down to the start of their unit and then subtracted. For "M", 23:59:59
    // becomes 23:59:00, so 119101 grows to 119160; for "h", 23:00 to 09:00 is 34 hours, or 122400.
    // Case matters: "M" is the minute and "m" the month, where 1 February to 1 March 2016 is 29
    // days, or 2505600.
    const struct {
        const char* precision;
        std::int64_t seconds;
    } cases[] = {{"s", 119101}, {"M", 119160}, {"h", 122400}, {"d", 172800}, {"m", 2505600}, {"y", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(layer::timeDiffWithPrecision(later, earlier, c.precision), c.seconds) << c.precision;
        EXPECT_EQ(layer::timeDiffWithPrecision(earlier, later, c.precision), -c.seconds) << c.precision;
    }
    EXPECT_EQ(layer::timeDiffWithPrecision(later, earlier), 119101);
    // Seconds and text mix.
    EXPECT_EQ(layer::timeDiffWithPrecision(1456794300, earlier, "d"), 172800);

    EXPECT_THROW(layer::timeDiffWithPrecision(later, earlier, "w"), rt::AssertionError);
    EXPECT_THROW(layer::timeDiffWithPrecision(later, earlier, ""), rt::AssertionError);
    // Text in the wrong form is an error here, with no fallback to the device clock as in
    // formatTime2Number.
    EXPECT_THROW(layer::timeDiffWithPrecision("2016-3-1 9:05:00", earlier), rt::AssertionError);
    EXPECT_THROW(layer::timeDiffWithPrecision(later, rt::Value()), rt::AssertionError);
}

TEST_F(ZzutilsTest, DumpOnlyFromDebugLevelTwo)
{
    auto record = rt::Table::make();
    record->set("k", "v");
    // The level has to be a number of at least 2; the text "3" does not count as one.
    const struct {
        rt::Value level;
        bool dumps;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {"3", false}, {rt::Value(), false}};
    for (const auto& c : cases) {
        rt.setGlobal("DEBUG", c.level);
        // Captured output accumulates, so without this the dump at level 3 would make the text "3"
        // look like a dump too.
        lines.clear();
        layer::dumpInfo(rt, record, "the record");
        EXPECT_EQ(!lines.empty(), c.dumps) << c.level.toString();
    }
    rt.setGlobal("DEBUG", 2);
    lines.clear();
    layer::dumpInfo(rt, record, "the record");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("the record"), std::string::npos) << lines[1];
}

TEST_F(ZzutilsTest, FixedPriorityBindersHearTheirKindWithTheEvent)
{
    // The binders take the priority as a loose value: 2.4 rounds to 2 and the text "1" becomes 1.
    // They are bound in the order 2, 1, -3, so the ascending order expected below cannot come from
    // the order of binding.
    std::vector<std::string> heard;
    auto both = layer::bindKeyboardEventWithFixedPriority(
        rt,
        [&](KeyboardEventKind kind, KeyCode key, engine::Event& event) {
            auto* keyEvent = dynamic_cast<engine::EventKeyboard*>(&event);
            heard.push_back(std::string(kind == KeyboardEventKind::Pressed ? "both pressed " : "both released ")
                            + engine::keyCodeName(key) + (keyEvent ? " event" : " no event"));
        },
        2.4);
    auto pressed = layer::bindKeyboardPressedEventWithFixedPriority(
        rt,
        [&](KeyCode key, engine::Event& event) {
            heard.push_back(std::string("pressed ") + engine::keyCodeName(key)
                            + (dynamic_cast<engine::EventKeyboard*>(&event) ? " event" : " no event"));
        },
        "1");
    auto released = layer::bindKeyboardReleasedEventWithFixedPriority(
        rt, [&](KeyCode key, engine::Event&) { heard.push_back(std::string("released ") + engine::keyCodeName(key)); },
        -3);
    EXPECT_EQ(both->getFixedPriority(), 2);
    EXPECT_EQ(pressed->getFixedPriority(), 1);

    auto& director = engine.director();
    director.injectKey(KeyCode::Back, true);
    director.injectKey(KeyCode::Back, false);
    const std::string back = engine::keyCodeName(KeyCode::Back);
    // Lower priorities hear a key first: the press goes to 1 and then 2, the release to -3 and
    // then 2.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"pressed " + back + " event", "both pressed " + back + " event",
                                        "released " + back, "both released " + back + " event"}));

    heard.clear();
    layer::unbindKeyboardListener(rt, pressed);
    layer::unbindKeyboardListener(rt, both);
    director.injectKey(KeyCode::Menu, true);
    director.injectKey(KeyCode::Menu, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"released " + std::string(engine::keyCodeName(KeyCode::Menu))}));

    // Absent, not numeric or rounding to 0 is 0: a misuse, and nothing is bound.
    for (const rt::Value& zero : {rt::Value(), rt::Value("first"), rt::Value(0.4), rt::Value(-0.4)}) {
        heard.clear();
        EXPECT_THROW(layer::bindKeyboardEventWithFixedPriority(
                         rt, [&](KeyboardEventKind, KeyCode, engine::Event&) { heard.push_back("bound"); }, zero),
                     rt::AssertionError)
            << zero.toString();
        EXPECT_THROW(layer::bindKeyboardPressedEventWithFixedPriority(
                         rt, [](KeyCode, engine::Event&) {}, zero),
                     rt::AssertionError)
            << zero.toString();
        EXPECT_THROW(layer::bindKeyboardReleasedEventWithFixedPriority(
                         rt, [](KeyCode, engine::Event&) {}, zero),
                     rt::AssertionError)
            << zero.toString();
        // A press alone is injected because the release listener at -3 is still bound and would
        // write to heard on a release.
        director.injectKey(KeyCode::Back, true);
        EXPECT_TRUE(heard.empty()) << zero.toString();
    }
}

// An empty callback is refused when it is bound, so that no key ever reaches
// it and the listeners behind it go on hearing every key.
TEST_F(ZzutilsTest, AnEmptyKeyCallbackIsRefusedAndBindsNothing)
{
    auto scene = engine::Scene::create();
    engine.director().runWithScene(scene);
    auto node = engine::Node::create();
    scene->addChild(node);
    const struct {
        const char* binder;
        std::function<void()> bindEmpty;
    } cases[] = {
        {"bindKeyboardEventWithSceneGraph",
         [&] { layer::bindKeyboardEventWithSceneGraph(rt, layer::KeyboardCallback(), node); }},
        {"bindKeyboardPressedEventWithSceneGraph",
         [&] { layer::bindKeyboardPressedEventWithSceneGraph(rt, layer::KeyCallback(), node); }},
        {"bindKeyboardReleasedEventWithSceneGraph",
         [&] { layer::bindKeyboardReleasedEventWithSceneGraph(rt, layer::KeyCallback(), node); }},
        {"bindKeyboardEventWithFixedPriority",
         [&] { layer::bindKeyboardEventWithFixedPriority(rt, layer::KeyboardCallback(), 1); }},
        {"bindKeyboardPressedEventWithFixedPriority",
         [&] { layer::bindKeyboardPressedEventWithFixedPriority(rt, layer::KeyCallback(), 1); }},
        {"bindKeyboardReleasedEventWithFixedPriority",
         [&] { layer::bindKeyboardReleasedEventWithFixedPriority(rt, layer::KeyCallback(), 1); }},
    };
    auto& director = engine.director();
    const auto keyListeners
        = [&] { return director.getEventDispatcher().listenerCount(engine::EventListenerKeyboard::kListenerId); };
    const std::size_t bound = keyListeners();
    for (const auto& c : cases) {
        try {
            c.bindEmpty();
            ADD_FAILURE() << c.binder << " bound an empty callback";
        } catch (const rt::AssertionError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("<zzutils | ") + c.binder + " - callback is empty");
        }
        // Has to be read before the next listener is bound, which would raise the count.
        EXPECT_EQ(keyListeners(), bound) << c.binder;

        // Behind the node's listeners and those of priority 1.
        std::vector<std::string> heard;
        auto after = layer::bindKeyboardEventWithFixedPriority(
            rt,
            [&](KeyboardEventKind kind, KeyCode, engine::Event&) {
                heard.push_back(kind == KeyboardEventKind::Pressed ? "pressed" : "released");
            },
            2);
        // A bound empty callback would have its turn before priority 2, so a throw here or a
        // missing entry in heard would give it away.
        EXPECT_NO_THROW(director.injectKey(KeyCode::Back, true)) << c.binder;
        EXPECT_NO_THROW(director.injectKey(KeyCode::Back, false)) << c.binder;
        EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "released"})) << c.binder;
        // heard lives for one pass of the loop and the listener refers to it, so the listener must
        // go before the pass ends. This also restores the count for the next case.
        layer::unbindKeyboardListener(rt, after);
    }
}

TEST_F(ZzutilsTest, SceneGraphBindersFollowTheirNode)
{
    auto scene = engine::Scene::create();
    engine.director().runWithScene(scene);
    auto node = engine::Node::create();
    scene->addChild(node);
    std::vector<std::string> heard;
    // No handle is kept: the listener is tied to the node and must fall silent when the node is
    // gone.
    layer::bindKeyboardReleasedEventWithSceneGraph(
        rt, [&](KeyCode key, engine::Event&) { heard.push_back(engine::keyCodeName(key)); }, node);
    auto& director = engine.director();
    director.injectKey(KeyCode::Back, true);
    director.injectKey(KeyCode::Back, false);
    EXPECT_EQ(heard.size(), 1u);

    std::weak_ptr<engine::Node> ref = node;
    EXPECT_TRUE(layer::isLuaNodeValid(ref));
    node->removeFromParent();
    // The weak reference expires only if this was the last owner, so the next check also shows
    // that neither the scene nor the listener still holds the node.
    node.reset();
    EXPECT_FALSE(layer::isLuaNodeValid(ref));
    EXPECT_FALSE(layer::isLuaNodeValid({}));
    director.injectKey(KeyCode::Back, false);
    EXPECT_EQ(heard.size(), 1u);

    EXPECT_THROW(layer::bindKeyboardEventWithSceneGraph(
                     rt, [](KeyboardEventKind, KeyCode, engine::Event&) {}, nullptr),
                 rt::AssertionError);
}

}  // namespace
