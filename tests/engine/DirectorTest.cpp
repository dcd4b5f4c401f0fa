#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"

namespace {

using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;

class DirectorTest : public ::testing::Test {
protected:
    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", dir.path() / "res", {1920, 1080}}};
    engine::Director& director = eng.director();
};

TEST_F(DirectorTest, VisibleSizeFollowsThePolicy)
{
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
    director.setFrameSize({1024, 768});
    EXPECT_EQ(director.getDesignResolutionSize(), (Size{1024, 768}));
    EXPECT_EQ(director.getVisibleSize(), (Size{1024, 768}));

    director.setDesignResolution({{1280, 720}, ResolutionPolicy::FixedWidth, {}});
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
                                      return frame.width / frame.height < 16.0f / 9
                                          ? std::optional(ResolutionPolicy::FixedHeight)
                                          : std::nullopt;
                                  }});
    EXPECT_EQ(seen, (std::vector<Size>{{1600, 1200}}));
    EXPECT_EQ(director.getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_EQ(director.getVisibleSize(), (Size{960, 720}));
    EXPECT_EQ(director.getDesignResolutionSize(), (Size{1280, 720}));
}

TEST_F(DirectorTest, SceneChangesEnterAndExit)
{
    auto first = Scene::create();
    auto second = Scene::create();
    auto pushed = Scene::create();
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

    director.pushScene(pushed);
    EXPECT_EQ(director.getRunningScene(), pushed);
    EXPECT_FALSE(second->isRunning());
    EXPECT_TRUE(pushed->isRunning());

    director.popScene();
    EXPECT_EQ(director.getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_FALSE(pushed->isRunning());

    director.popScene();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(second->isRunning());
    EXPECT_NO_THROW(director.popScene());
    EXPECT_THROW(director.runWithScene(nullptr), std::invalid_argument);
}

TEST_F(DirectorTest, MainLoopCountsFramesAndRunsTheScheduler)
{
    std::vector<float> ticks;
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
            clock.set(*set);
        }
        const std::int64_t start = clock.now();
        EXPECT_EQ(start, set.value_or(made));
        std::vector<std::int64_t> late;
        std::int64_t ticks = 0;
        const auto entry = director.getScheduler().schedule(
            [&](float) {
                if (clock.now() != start + ++ticks)
                    late.push_back(ticks);
            },
            1.0f);
        for (int frame = 0; frame < 3690; ++frame)
            director.mainLoop(1.0f / 60.0f);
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
        engine::Engine eng({dir.path() / "w", dir.path() / "res", {800, 600}});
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
