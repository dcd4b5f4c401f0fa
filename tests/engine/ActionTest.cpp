/*
 * Feeds hand-picked frame times to the director's main loop and compares node state with the value
 * each action should have reached by then. The fixture puts a scene on the director first, because
 * actions advance only on nodes under a running scene; most tests take a fresh node from added(),
 * start an action on it and step frames with run(). The frame lengths used with run() are 0.125
 * and 0.25 s, both exact in binary, so sums of frames meet the ends of the actions without drift.
 * Callbacks write to counters and logs local to the test, which show how often and in what order
 * they ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {

using namespace engine;

class ActionTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the engine and the scene both exist here.
    ActionTest() { eng.director().runWithScene(scene); }

    // Runs frames of dt for `seconds` (rounded to whole frames).
    void run(float seconds, float dt)
    {
        // Rounds rather than truncates, so that a quotient a hair under a whole number does not
        // lose a frame: run(3, 0.125f) is 24 frames.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            eng.director().mainLoop(dt);
        }
    }
    std::shared_ptr<Node> added()
    {
        auto node = Node::create();
        scene->addChild(node);
        return node;
    }

    // Declaration order matters: the engine is built from paths inside this directory, and since
    // members are destroyed in reverse, the engine is gone before the directory object is.
    engine_test::ScratchDir dir;
    Engine eng{{dir.path() / "writable", dir.path() / "res", {1280, 720}}};
    std::shared_ptr<Scene> scene = Scene::create();
};

TEST_F(ActionTest, InterpolatesLinearlyAndLandsExactlyOnTheEnd)
{
    struct Case {
        const char* name;
        // A factory, so that the action is created only when its row runs and no row shares one
        // with another.
        std::function<ActionPtr()> make;
        std::function<void(Node&)> setStart;
        std::function<float(const Node&)> value;
        // The final check is exact equality, so an end that is computed is written as the same
        // float arithmetic, such as 0.3f * 3, and not as the rounded 0.9f.
        float start, end;
        // Opacity rows widen this to 0.51, which accepts a value rounded to a whole step in either
        // direction.
        float tolerance = 1e-5f;
    };
    const Case cases[] = {
        {"ScaleTo", [] { return ScaleTo::create(1, 0.7f, 0.7f); }, [](Node& n) { n.setScale(0.1f); },
         [](const Node& n) { return n.getScaleY(); }, 0.1f, 0.7f},
        {"ScaleBy", [] { return ScaleBy::create(1, 3); }, [](Node& n) { n.setScale(0.3f); },
         [](const Node& n) { return n.getScaleX(); }, 0.3f, 0.3f * 3},
        {"FadeTo", [] { return FadeTo::create(1, 200); }, [](Node& n) { n.setOpacity(0); },
         [](const Node& n) { return static_cast<float>(n.getOpacity()); }, 0, 200, 0.51f},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node& n) { n.setOpacity(128); },
         [](const Node& n) { return static_cast<float>(n.getOpacity()); }, 128, 0, 0.51f},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {0.3f, 0.7f});
         },
         [](Node& n) { n.setPosition(0.1f, 0.2f); }, [](const Node& n) { return n.getPositionY(); }, 0.2f, 0.2f + 0.7f},
        // The whole way round, not the short way.
        {"RotateTo", [] { return RotateTo::create(1, 370); }, [](Node& n) { n.setRotation(10); },
         [](const Node& n) { return n.getRotation(); }, 10, 370, 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = added();
        c.setStart(*node);
        node->runAction(c.make());
        EXPECT_FLOAT_EQ(c.value(*node), c.start) << "nothing moves before the first frame";
        run(0.25f, 0.25f);
        // A quarter of the way: the rotation row expects 10 + 360 * 0.25 = 100. A turn by the
        // short way would stay at 10, since 370 and 10 are the same heading.
        EXPECT_NEAR(c.value(*node), c.start + (c.end - c.start) * 0.25f, c.tolerance);
        run(0.5f, 0.25f);
        EXPECT_NEAR(c.value(*node), c.start + (c.end - c.start) * 0.75f, c.tolerance);
        // At 0.75 s of 1 s the action must still be held by the node; the next frame takes it to
        // 1.05 s.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // A frame that overshoots the end lands on it exactly.
        eng.director().mainLoop(0.3f);
        EXPECT_EQ(c.value(*node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // One more frame after the end shows that a finished action no longer writes to the node.
        eng.director().mainLoop(0.3f);
        EXPECT_EQ(c.value(*node), c.end);
    }
}

TEST_F(ActionTest, SequenceRunsChildrenInTurnAndACoarseFrameRunsThemAll)
{
    // The children last 0.5 + 0.25 + 0.25 = 1 s together: eight frames of 0.125 s step through
    // them, while a single frame of 5 s has to run them all, in order, within one update.
    for (const float dt : {0.125f, 5.0f}) {
        SCOPED_TRACE(dt);
        auto node = added();
        std::vector<std::string> log;
        // The callback captures the node by reference: a captured shared_ptr would make the node
        // own, through its action, a handle to itself. The reference stays valid because the
        // sequence ends within this round of the loop.
        node->runAction(Sequence::create({
            ScaleTo::create(0.5f, 2),
            DelayTime::create(0.25f),
            CallFunc::create([&] { log.push_back("call at scale " + std::to_string(node->getScale())); }),
            Hide::create(),
            ScaleTo::create(0.25f, 1),
            Show::create(),
        }));
        if (dt < 1) {
            run(0.5f, dt);
            EXPECT_EQ(node->getScale(), 2.0f);
            // Now at 0.625 s, inside the delay, so neither the call nor Hide may have run.
            run(0.125f, dt);
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(node->isVisible());
            // At 0.75 s the delay ends, and both instant children behind it run in that same
            // frame.
            run(0.125f, dt);
            ASSERT_EQ(log.size(), 1u);
            EXPECT_FALSE(node->isVisible());
            // At 0.875 s the second scaling is half done, from 2 to 1, which gives 1.5.
            run(0.125f, dt);
            EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
            run(0.125f, dt);
        } else {
            eng.director().mainLoop(dt);
        }
        // The logged scale is 2 for the coarse frame as well: each child is brought to its end
        // before the next one starts, even when no time is left to show it.
        EXPECT_EQ(log, (std::vector<std::string>{"call at scale " + std::to_string(2.0f)}));
        EXPECT_EQ(node->getScale(), 1.0f);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, SpawnRepeatAndForeverTiming)
{
    auto node = added();
    int calls = 0;
    auto spawn = Spawn::create({ScaleTo::create(0.5f, 2), FadeTo::create(1, 0), CallFunc::create([&] { ++calls; })});
    // A spawn lasts as long as its longest child, here the fade of 1 s.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    run(0.5f, 0.125f);
    EXPECT_EQ(node->getScale(), 2.0f);
    // Half of the full 255 is 127.5, so a margin of 1 takes either rounding.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_EQ(calls, 1) << "an instant child of a spawn runs once";
    run(0.5f, 0.125f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    calls = 0;
    auto repeat = Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })}), 3);
    // Three rounds of 0.25 s; the instant call adds no time.
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.75f);
    node->runAction(repeat);
    run(0.5f, 0.125f);
    EXPECT_EQ(calls, 2);
    // Runs on to 1.5 s, twice the total duration, so a fourth round would show up in the count.
    run(1.0f, 0.125f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    calls = 0;
    auto forever
        = RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })}));
    EXPECT_TRUE(forever->isForever());
    node->runAction(forever);
    run(2.0f, 0.125f);
    // 2 s hold eight rounds of 0.25 s.
    EXPECT_EQ(calls, 8);
    eng.director().mainLoop(0.5f);  // one frame covering two rounds
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // A sequence whose child never ends never reaches what follows it.
    node->stopAllActions();
    calls = 0;
    // `forever` is reassigned inside the list, so the endless action passed to Repeat further down
    // is this one.
    node->runAction(Sequence::create(
        {forever = RepeatForever::create(DelayTime::create(0.1f)), CallFunc::create([&] { ++calls; })}));
    run(3, 0.125f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Each of these is refused on creation: a finite count of an endless action, an ease with
    // nothing to wrap, and a rate of 0, for which the exponent 1/r does not exist.
    EXPECT_THROW(Repeat::create(forever, 2), std::invalid_argument);
    EXPECT_THROW(EaseIn::create(nullptr, 2), std::invalid_argument);
    EXPECT_THROW(EaseOut::create(DelayTime::create(1), 0), std::invalid_argument);
}

TEST_F(ActionTest, EaseCurves)
{
    // EaseIn: t^r; EaseOut: t^(1/r). Shown through a scale from 0 to 1 over 1 s.
    const struct {
        bool in;
        // Worked rows: in at rate 0.5 gives 0.25^0.5 = 0.5; out at rate 0.5 gives 0.75^2 = 0.5625,
        // as 1/0.5 is 2.
        float rate, t, expected;
    } cases[] = {
        {true, 0.5f, 0.25f, 0.5f},  {true, 2, 0.5f, 0.25f},  {true, 0.3f, 0.5f, 0.812252f},
        {false, 0.5f, 0.5f, 0.25f}, {false, 2, 0.25f, 0.5f}, {false, 0.5f, 0.75f, 0.5625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.in ? "in " : "out ") + std::to_string(c.rate) + " at " + std::to_string(c.t));
        auto node = added();
        // Starting from 0 with a target of 1, the scale is equal to the eased progress itself.
        node->setScale(0);
        ActionPtr scale = ScaleTo::create(1, 1);
        // Both arms are converted to ActionPtr because the conditional operator needs one common
        // type.
        node->runAction(c.in ? ActionPtr(EaseIn::create(scale, c.rate)) : ActionPtr(EaseOut::create(scale, c.rate)));
        eng.director().mainLoop(c.t);
        EXPECT_NEAR(node->getScale(), c.expected, 1e-5);
        // Overshoots the end; 1 to any power is 1, so each curve must finish exactly on the
        // target.
        eng.director().mainLoop(1);
        EXPECT_EQ(node->getScale(), 1.0f);
    }
}

TEST_F(ActionTest, ActionsRunOnlyOnRunningNodesAndEndWithThem)
{
    int calls = 0;
    // Returns a new sequence per call, since one action cannot run on two nodes at once.
    auto count = [&] { return Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}); };

    // Not under the scene: paused until it enters.
    auto node = Node::create();
    node->runAction(count());
    run(1, 0.125f);
    EXPECT_EQ(calls, 0);
    scene->addChild(node);
    // One frame of 0.125 s covers the whole 0.1 s delay and the call behind it.
    run(0.125f, 0.125f);
    EXPECT_EQ(calls, 1);

    // Removed: paused, kept; a clean-up stops the subtree's actions.
    auto child = Node::create();
    node->addChild(child);
    node->runAction(count());
    child->runAction(count());
    // No frame runs between starting the two actions and this removal, so neither has called back
    // yet and the count has to stay at 1.
    node->removeFromParent();
    run(1, 0.125f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    // Called on the parent only; the child's count below shows that it reaches descendants.
    node->cleanup();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);

    // Destroyed: its actions go with it and hold it only weakly.
    auto action = count();
    {
        auto gone = added();
        gone->runAction(action);
        EXPECT_EQ(action->getTarget(), gone);
        // The scene lets go here and the local handle goes at the closing brace, which leaves the
        // node without an owner. `action` outlives it, so its target can be checked for null.
        gone->removeFromParent();
    }
    EXPECT_EQ(action->getTarget(), nullptr);
    run(1, 0.125f);
    EXPECT_EQ(calls, 1);

    // RemoveSelf removes and cleans up; what follows it never runs.
    auto self = added();
    self->runAction(Sequence::create({RemoveSelf::create(), CallFunc::create([&] { ++calls; })}));
    run(0.25f, 0.125f);
    EXPECT_EQ(self->getParent(), nullptr);
    EXPECT_EQ(calls, 1);

    // Stopping every action from inside one of them.
    auto stopper = added();
    stopper->runAction(
        Sequence::create({CallFunc::create([&] { stopper->stopAllActions(); }), CallFunc::create([&] { ++calls; })}));
    // Started before any frame, so it is already waiting when the first sequence stops everything.
    // Neither the rest of that sequence nor this action may count.
    stopper->runAction(count());
    run(0.5f, 0.125f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0u);

    // One action, one node at a time; tags find and stop actions.
    auto twice = DelayTime::create(1);
    twice->setTag(7);
    stopper->runAction(twice);
    // Refused while the action is still running, even on the node it already runs on.
    EXPECT_THROW(stopper->runAction(twice), std::logic_error);
    EXPECT_EQ(stopper->getActionByTag(7), twice);
    stopper->stopActionByTag(7);
    EXPECT_FALSE(twice->isRunning());
    EXPECT_EQ(stopper->getActionByTag(7), nullptr);
    EXPECT_THROW(stopper->runAction(nullptr), std::invalid_argument);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsUnitsAndEndsOnTheLast)
{
    std::ifstream in(std::string(LAYER_RES_DIR) + "/BuildInEx/close_btn.png", std::ios::binary);
    // Reads the whole file as raw bytes; addImage() takes the encoded image and the key to store
    // it under.
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto texture = eng.director().getTextureCache().addImage(png, "strip");
    ASSERT_TRUE(texture);
    // Three cells of 20 x 60, shown for 1, 2 and 1 units of 0.1 s.
    std::vector<std::shared_ptr<AnimationFrame>> frames;
    // One round takes 1 + 2 + 1 units, 0.4 s, so two loops last 0.8 s.
    const float units[] = {1, 2, 1};
    // The cells start at x = 0, 20 and 40, so the origin of the texture rectangle tells which
    // frame is shown. Only the middle frame carries a record, and so only it sends the notice.
    for (int i = 0; i < 3; ++i) {
        frames.push_back(
            AnimationFrame::create(SpriteFrame::create(texture, Rect(20.0f * static_cast<float>(i), 0, 20, 60)),
                                   units[i], i == 1 ? rt::Table::make() : nullptr));
    }
    std::vector<float> shown;
    int notices = 0;
    // Registered before the animation starts, so that no notice is missed.
    auto listener = EventListenerCustom::create(kAnimationFrameDisplayedEvent, [&](EventCustom&) { ++notices; });
    eng.director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    auto record = [&](const Sprite& s) { shown.push_back(s.getTextureRect().origin.x); };

    auto sprite = Sprite::create();
    scene->addChild(sprite);
    auto animate = Animate::create(Animation::create(frames, 0.1f, 2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite->runAction(animate);
    // Samples half-way through each 0.1 s.
    eng.director().mainLoop(0.05f);
    record(*sprite);
    for (int i = 0; i < 8; ++i) {
        eng.director().mainLoop(0.1f);
        record(*sprite);
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 20, 20, 40, 0, 20, 20, 40, 40}));
    EXPECT_EQ(notices, 2) << "the frame with a user-information record came up twice";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    // Without end.
    shown.clear();
    auto forever = Animation::create(frames, 0.1f, Animation::kLoopForever);
    sprite->runAction(Animate::create(forever));
    eng.director().mainLoop(0.05f);
    record(*sprite);
    for (int i = 0; i < 11; ++i) {
        eng.director().mainLoop(0.1f);
        record(*sprite);
    }
    // Twelve samples make three full rounds of four, with no stop after the second.
    EXPECT_EQ(shown, (std::vector<float>{0, 20, 20, 40, 0, 20, 20, 40, 0, 20, 20, 40}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

}  // namespace
