/*
 * Exercises the director and the engine around it: view sizes, scene changes, the frame loop with
 * its scheduler and clock, and callbacks that replace themselves while they run. The fixture gives
 * its tests an engine on a scratch directory with a 1920 x 1080 frame; tests that need a fresh
 * engine per case, or two engines in turn on one directory, build their own. Input is injected
 * through the director, and the tests move time by calling mainLoop with an explicit step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/EventListenerTouch.h"

namespace {

using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;
using Lines = std::vector<std::string>;

// Sends two complete taps, a Began and an Ended each, so that a one-shot listener gets a second
// occasion at which it must stay silent.
void tapTwice(engine::Director& director)
{
    for (int i = 0; i < 2; ++i) {
        director.injectTouch(engine::EventTouch::EventCode::Began, {10, 10});
        director.injectTouch(engine::EventTouch::EventCode::Ended, {10, 10});
    }
}

class DirectorTest : public ::testing::Test {
protected:
    // Must stay above eng, which takes its paths from it: members are built in order of
    // declaration and destroyed in reverse. The director reference below depends on eng in the
    // same way.
    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", dir.path() / "res", {1920, 1080}}};
    engine::Director& director = eng.director();
};

TEST_F(DirectorTest, VisibleSizeFollowsThePolicy)
{
    // FixedWidth keeps the design width and takes the height from the shape of the frame: 1280 *
    // 1200 / 1600 = 960. FixedHeight keeps the design height and derives the width: 720 * 1600 /
    // 1200 = 960, and 720 * 2400 / 1080 = 1600. A 16:9 frame gives back the design size itself.
    const struct {
        Size frame;
        ResolutionPolicy policy;
        Size visible;
    } cases[] = {
        {{1920, 1080}, ResolutionPolicy::FixedWidth, {1280, 720}},
        {{1600, 1200}, ResolutionPolicy::FixedWidth, {1280, 960}},
        {{1600, 1200}, ResolutionPolicy::FixedHeight, {960, 720}},
        {{2400, 1080}, ResolutionPolicy::FixedHeight, {1600, 720}},
    };
    for (const auto& c : cases) {
        director.setFrameSize(c.frame);
        director.setDesignResolution({{1280, 720}, c.policy, {}});
        EXPECT_EQ(director.getVisibleSize(), c.visible) << c.frame.width << "x" << c.frame.height;
    }
}

TEST_F(DirectorTest, WithoutDesignResolutionTheFrameIsShownAsItIs)
{
    EXPECT_EQ(director.getVisibleSize(), (Size{1920, 1080}));
    // With no design resolution set, both sizes go on following the frame, not just the one the
    // engine started with.
    director.setFrameSize({1024, 768});
    EXPECT_EQ(director.getDesignResolutionSize(), (Size{1024, 768}));
    EXPECT_EQ(director.getVisibleSize(), (Size{1024, 768}));

    director.setDesignResolution({{1280, 720}, ResolutionPolicy::FixedWidth, {}});
    // Once a design resolution is set, a change of frame recomputes the visible size but leaves
    // the design size alone. This frame has the same 16:9 shape as 1280 x 720, so the two come out
    // equal.
    director.setFrameSize({1920, 1080});
    EXPECT_EQ(director.getDesignResolutionSize(), (Size{1280, 720}));
    EXPECT_EQ(director.getVisibleSize(), (Size{1280, 720}));
}

TEST_F(DirectorTest, ResolutionCallbackMayChoosePolicy)
{
    std::vector<Size> seen;
    director.setFrameSize({1600, 1200});
    director.setDesignResolution({{1280, 720}, ResolutionPolicy::FixedWidth, [&](Size frame) {
                                      seen.push_back(frame);
                                      // 1600 / 1200 is about 1.33, below 16:9 at about 1.78, so
                                      // the callback picks FixedHeight over the FixedWidth given
                                      // beside it. That shows in the visible size: 960 x 720,
                                      // where FixedWidth would give 1280 x 960.
                                      return frame.width / frame.height < 16.0f / 9
                                          ? std::optional(ResolutionPolicy::FixedHeight)
                                          : std::nullopt;
                                  }});
    // One call, made by setDesignResolution itself with the frame already in place; no later
    // change of frame is needed to trigger it.
    EXPECT_EQ(seen, (std::vector<Size>{{1600, 1200}}));
    EXPECT_EQ(director.getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_EQ(director.getVisibleSize(), (Size{960, 720}));
    EXPECT_EQ(director.getDesignResolutionSize(), (Size{1280, 720}));
}

// A one-shot clears (or replaces) its own callback, then reads what it
// captured: the captures live until its call returns, and it runs once.
TEST(EngineCallbacks, AOneShotThatClearsItselfKeepsItsCapturesForTheCall)
{
    using engine::Event;
    using engine::Touch;
    // Each case installs a callback, gives it two occasions to run and records the text it
    // captured. The captured copy lives inside the very callable that is being replaced, so if the
    // caller did not keep that callable alive until it returned, push_back(text) would read a
    // destroyed string.
    const struct {
        const char* place;
        void (*run)(engine::Engine& eng, const std::string& text, Lines& heard);
    } cases[] = {
        {"one-by-one touch listener",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             auto listener = engine::EventListenerTouchOneByOne::create();
             // self is a raw pointer because a shared_ptr held by the listener's own callback
             // would form a cycle; the local listener outlives both taps, so the pointer stays
             // valid.
             listener->onTouchBegan = [self = listener.get(), text, &heard](Touch&, Event&) {
                 self->onTouchBegan = nullptr;
                 heard.push_back(text);
                 return true;
             };
             eng.director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
             tapTwice(eng.director());
         }},
        {"all-at-once touch listener",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             auto listener = engine::EventListenerTouchAllAtOnce::create();
             listener->onTouchesBegan = [self = listener.get(), text, &heard](std::span<Touch* const>, Event&) {
                 self->onTouchesBegan = nullptr;
                 heard.push_back(text);
             };
             eng.director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
             tapTwice(eng.director());
         }},
        {"keyboard listener",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             auto listener = engine::EventListenerKeyboard::create();
             listener->onKeyReleased = [self = listener.get(), text, &heard](engine::KeyCode, Event&) {
                 self->onKeyReleased = nullptr;
                 heard.push_back(text);
             };
             eng.director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
             // Passing false injects a release, which is what onKeyReleased hears.
             for (int i = 0; i < 2; ++i)
                 eng.director().injectKey(engine::KeyCode::Back, false);
         }},
        {"custom-event observer",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             engine::EventDispatcher& dispatcher = eng.director().getEventDispatcher();
             dispatcher.setCustomEventObserver([&dispatcher, text, &heard](const engine::EventCustom&) {
                 dispatcher.setCustomEventObserver(nullptr);
                 heard.push_back(text);
             });
             for (int i = 0; i < 2; ++i)
                 dispatcher.dispatchCustomEvent("e");
         }},
        {"design-resolution callback",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             engine::Director& director = eng.director();
             director.setDesignResolution(
                 {{1280, 720},
                  ResolutionPolicy::FixedWidth,
                  [&director, text, &heard](Size) -> std::optional<ResolutionPolicy> {
                      // Runs inside the outer setDesignResolution, which asks the callback at
                      // once, and installs a resolution without a callback from within it. The
                      // setFrameSize below is the second occasion, at which nothing more may be
                      // heard.
                      director.setDesignResolution({{1280, 720}, ResolutionPolicy::FixedWidth, {}});
                      heard.push_back(text);
                      return std::nullopt;
                  }});
             director.setFrameSize({1600, 1200});
         }},
        {"console sink",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             engine::Console& console = eng.console();
             console.setSink([&console, text, &heard](std::string_view) {
                 // Replaced by a sink that swallows its lines and not by null, since null would
                 // restore standard output and the second line would be printed there.
                 console.setSink([](std::string_view) {});
                 heard.push_back(text);
             });
             for (int i = 0; i < 2; ++i)
                 console.print("line");
         }},
        {"static-call bridge observer",
         [](engine::Engine& eng, const std::string& text, Lines& heard) {
             engine::StaticCallBridge& bridge = eng.staticCalls();
             bridge.setObserver([&bridge, text, &heard](std::string_view) {
                 bridge.setObserver(nullptr);
                 heard.push_back(text);
             });
             for (int i = 0; i < 2; ++i)
                 bridge.callStaticMethod("com/zz/Voice", "level", {}, "()I");
         }},
    };
    // Longer than a string holds in itself, so that it lives on the heap.
    const std::string text = "a capture of the one-shot callback";
    for (const auto& c : cases) {
        // A new directory and engine for each case, so that no callback or saved state of one case
        // can affect the next.
        engine_test::ScratchDir dir;
        engine::Engine eng({dir.path() / "writable", dir.path() / "res", {1920, 1080}});
        Lines heard;
        c.run(eng, text, heard);
        EXPECT_EQ(heard, Lines{text}) << c.place;
    }
}

TEST_F(DirectorTest, SceneChangesEnterAndExit)
{
    auto first = Scene::create();
    auto second = Scene::create();
    auto pushed = Scene::create();
    // The child shows that entering and leaving a scene reaches the nodes below it and not just
    // the scene itself.
    auto child = engine::Node::create();
    first->addChild(child);

    EXPECT_EQ(director.getRunningScene(), nullptr);
    director.runWithScene(first);
    EXPECT_EQ(director.getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(child->isRunning());

    director.replaceScene(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(child->isRunning());
    EXPECT_TRUE(second->isRunning());

    // Pushing stops the scene below without dropping it: second stays on the stack and runs again
    // after the pop, whereas first was dropped for good by replaceScene.
    director.pushScene(pushed);
    EXPECT_EQ(director.getRunningScene(), pushed);
    EXPECT_FALSE(second->isRunning());
    EXPECT_TRUE(pushed->isRunning());

    director.popScene();
    EXPECT_EQ(director.getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_FALSE(pushed->isRunning());

    // Popping the last scene leaves none running, and a further pop on the empty stack is
    // harmless, but a null scene is refused with an exception.
    director.popScene();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(second->isRunning());
    EXPECT_NO_THROW(director.popScene());
    EXPECT_THROW(director.runWithScene(nullptr), std::invalid_argument);
}

TEST_F(DirectorTest, MainLoopCountsFramesAndRunsTheScheduler)
{
    std::vector<float> ticks;
    // Scheduled without an interval, the callback runs once per frame and gets the step given to
    // mainLoop. Both steps are exact in binary, so comparing the floats for equality is sound.
    director.getScheduler().schedule([&](float dt) { ticks.push_back(dt); });
    director.mainLoop(0.5f);
    director.mainLoop(0.25f);
    EXPECT_EQ(ticks, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(director.getTotalFrames(), 2u);
}

// A second of frames moves the clock a whole second before the scheduler's
// one-second entry reads it, from a set time or from the start alike.
TEST_F(DirectorTest, EachSecondTickReadsTheClockMovedByItsFrames)
{
    auto& clock = director.getClock();
    const std::int64_t made = clock.now();
    for (const std::optional<std::int64_t> set : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{1456794300}}) {
        if (set) {
            // Setting the clock must also discard the fraction of a second it has gathered: the
            // first round ends about half a second past its last tick, and carrying that over
            // could bring this round to start + 62.
            clock.set(*set);
        }
        const std::int64_t start = clock.now();
        EXPECT_EQ(start, set.value_or(made));
        std::vector<std::int64_t> late;
        std::int64_t ticks = 0;
        const auto entry = director.getScheduler().schedule(
            [&](float) {
                // The counter is raised before the comparison, so tick 1 must read start + 1, tick
                // 2 start + 2 and so on. Late ticks are collected and reported once after the
                // loop, not one failure per tick.
                if (clock.now() != start + ++ticks)
                    late.push_back(ticks);
            },
            1.0f);
        // 3690 frames of 1/60 s make 61.5 s. The half second beyond the last tick keeps small
        // rounding errors in the summed steps from adding or losing a tick, so exactly 61 are
        // expected.
        for (int frame = 0; frame < 3690; ++frame)
            director.mainLoop(1.0f / 60.0f);
        // The entry refers to start, ticks and late of this round; left in the scheduler, it would
        // run in the next round with references to variables that no longer exist.
        director.getScheduler().unschedule(entry);
        EXPECT_EQ(ticks, 61) << start;
        EXPECT_TRUE(late.empty()) << start << ": " << late.size() << " ticks read a clock not yet moved";
        EXPECT_EQ(clock.now(), start + 61) << start;
    }
}

TEST(Engine, BuildsItsServicesOnTheGivenDirectories)
{
    engine_test::ScratchDir dir;
    {
        // The inner scope destroys this engine before the file is looked for, so the second engine
        // below can know the value only from what was stored in the shared directory.
        engine::Engine eng({dir.path() / "w", dir.path() / "res", {800, 600}});
        // The test does not create this directory; building the engine does.
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "w"));
        EXPECT_EQ(eng.director().getFrameSize(), (Size{800, 600}));
        eng.userDefault().setStringForKey("k", "v");
        std::vector<std::string> lines;
        eng.console().setSink([&](std::string_view line) { lines.emplace_back(line); });
        eng.console().print("hi");
        EXPECT_EQ(lines, (std::vector<std::string>{"hi"}));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "w" / "UserDefault.json"));
    engine::Engine again({dir.path() / "w", dir.path() / "res", {800, 600}});
    EXPECT_EQ(again.userDefault().getStringForKey("k"), "v");
}

}  // namespace
