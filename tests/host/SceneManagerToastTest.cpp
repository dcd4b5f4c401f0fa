/*
 * Drives the host's scene manager and toast against a running engine and checks both the resulting
 * state and the lines left in the host's call log. Scene calls are compared with the director's
 * running scene, since the manager works through the director. Toast times pass as the director's
 * main loop is stepped, so the tests move the clock frame by frame. The fixture gives both helpers
 * from one host, which means that they share one log and that its lines come in call order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "host/Host.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerToastTest : public testing_support::LayerTest {
protected:
    static std::shared_ptr<engine::Scene> scene(const std::string& name)
    {
        auto s = engine::Scene::create();
        s->setName(name);
        return s;
    }
    void advance(float seconds)
    {
        // The half added before the cast rounds to the nearest frame: 0.7 seconds is 42 frames
        // even if the float product falls just under 42.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.director().mainLoop(1.0f / 60.0f);
    }
    zz::ZZSceneManager& scenes() { return host.sceneManager(); }
    zz::LuaToast& toast() { return host.toast(); }
};

TEST_F(SceneManagerToastTest, OpenSceneReplacesTheRunningSceneAndNamesItInTheLog)
{
    auto hall = scene("HallScene");
    // The hall is started on the director directly, so the log expected below has no line for it.
    engine.director().runWithScene(hall);
    auto first = scene("First");
    scenes().openScene(first);
    EXPECT_EQ(engine.director().getRunningScene(), first);
    EXPECT_FALSE(hall->isRunning());

    scenes().openScene(engine::Scene::create());  // unnamed: its type
    EXPECT_THAT(host.callLog().lines(), ElementsAre("openScene First", "openScene Scene"));
}

TEST_F(SceneManagerToastTest, PushAndPopGoThroughTheDirector)
{
    auto base = scene("Base");
    scenes().openScene(base);
    scenes().pushScene(scene("Top"));
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "Top");
    scenes().popScene();
    EXPECT_EQ(engine.director().getRunningScene(), base);
    // The global UI is added without changing the running scene. The node has no name, so the log
    // shows its type.
    scenes().openGlobalUI(engine::Node::create());
    EXPECT_EQ(engine.director().getRunningScene(), base);
    EXPECT_THAT(host.callLog().lines(),
                ElementsAre("openScene Base", "pushScene Top", "popScene", "openGlobalUI Node"));
}

TEST_F(SceneManagerToastTest, BadCallsThrowAndLogNothing)
{
    EXPECT_THROW(scenes().openScene(nullptr), std::invalid_argument);
    EXPECT_THROW(scenes().pushScene(nullptr), std::invalid_argument);
    EXPECT_THROW(scenes().openGlobalUI(nullptr), std::invalid_argument);

    // This host is not attached to an engine. The scene is valid, so the error is a logic_error
    // about the host's state and not the invalid_argument that a null scene gives.
    zz::Host detached;
    EXPECT_THROW(detached.sceneManager().openScene(scene("X")), std::logic_error);
    EXPECT_THAT(detached.callLog().lines(), IsEmpty());
    EXPECT_THAT(host.callLog().lines(), IsEmpty());
}

TEST_F(SceneManagerToastTest, ToastLineUsesShortestSeconds)
{
    toast().showToast("a", 5.0);
    toast().showToast("b c", 0.25);
    toast().showToast("d", 0);
    // The escape byte and the newline are written as \x1b and \n, so a toast's text cannot break
    // the log line in two.
    toast().showToast("\x1b[31me\nf", 1);
    EXPECT_THAT(host.callLog().lines(),
                ElementsAre("showToast 5 a", "showToast 0.25 b c", "showToast 0 d", "showToast 1 \\x1b[31me\\nf"));
}

TEST_F(SceneManagerToastTest, ANewToastReplacesTheEarlierAndEndsOnItsOwnTime)
{
    EXPECT_EQ(toast().current(), nullptr);
    toast().showToast("first", 1.0);
    advance(0.5f);
    toast().showToast("second", 1.0);
    ASSERT_NE(toast().current(), nullptr);
    EXPECT_EQ(toast().current()->text, "second");

    // By now 1.2 seconds have passed since the first toast and 0.7 since the second. The 0.4 that
    // follow take the second to 1.1, past its own end.
    advance(0.7f);  // the first toast's time is up; the second stays
    ASSERT_NE(toast().current(), nullptr);
    EXPECT_EQ(toast().current()->text, "second");
    advance(0.4f);
    EXPECT_EQ(toast().current(), nullptr);
}

TEST_F(SceneManagerToastTest, ZeroOrNaNSecondsEndNextFrameInfiniteStays)
{
    toast().showToast("zero", 0);
    ASSERT_NE(toast().current(), nullptr);
    // A zero toast is still there right after the call and goes with the first frame, so it is
    // current for a moment.
    advance(1.0f / 60.0f);
    EXPECT_EQ(toast().current(), nullptr);

    // Comparisons with NaN are false, so an end test written the wrong way round would keep this
    // toast for good.
    toast().showToast("nan", std::numeric_limits<double>::quiet_NaN());
    advance(1.0f / 60.0f);
    EXPECT_EQ(toast().current(), nullptr);

    toast().showToast("forever", std::numeric_limits<double>::infinity());
    advance(2.0f);
    ASSERT_NE(toast().current(), nullptr);
    EXPECT_EQ(toast().current()->text, "forever");
}

}  // namespace
