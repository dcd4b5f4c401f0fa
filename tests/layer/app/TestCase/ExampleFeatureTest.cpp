// The example feature: its framework flow from the entry event through the
// simulated login, and the bug game under scripted touches with a seeded
// generator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/event/TestCase/ExampleEvent.h"
#include "app/managers/MediatorManager.h"
#include "app/managers/ProxyManager.h"
#include "app/mediator/TestCase/ExampleMediator.h"
#include "app/models/BugAnt.h"
#include "app/models/BugSpider.h"
#include "app/proxy/TestCase/ExampleProxy.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "engine/Button.h"
#include "runtime/Error.h"
#include "support/NodeSearch.h"
#include "support/SamplesTest.h"

namespace {

using namespace testing_support;
using layer::ExampleEvents::MAIN_ENTRY;
using ::testing::Contains;
using ::testing::ElementsAre;

// The button under `root` that shows `image`.
std::shared_ptr<engine::Button> buttonShowing(const std::shared_ptr<engine::Node>& root, std::string_view image)
{
    for (const auto& child : root->getChildren()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(child);
        if (button && button->getNormalImage() == image)
            return button;
        if (auto deeper = buttonShowing(child, image))
            return deeper;
    }
    return nullptr;
}

class BugModelTest : public LayerTest {};

TEST_F(BugModelTest, BugsStartOnTheCircleTurnedToTheHoleAndWalkTheirSpeedPerSixtiethOfASecond)
{
    struct Case {
        const char* type;
        std::shared_ptr<layer::BugBase> model;
        double speed;
        double range;
    };
    const Case cases[] = {
        {"ANT", std::make_shared<layer::BugAnt>(rt), 1.0, 70},
        {"SPIDER", std::make_shared<layer::BugSpider>(rt), 1.5, 50},
    };
    const engine::Vec2 hole{610, 285};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.model->getType(), c.type);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            rt.seedRandom(seed);
            c.model->setDestination(hole);
            const double dist = c.model->getDist();
            // A 1280-wide screen: 740 to 840 away, a whole number.
            EXPECT_GE(dist, 740);
            EXPECT_LE(dist, 840);
            EXPECT_EQ(dist, std::floor(dist));
            const engine::Vec2 p = c.model->getPosition();
            EXPECT_NEAR(std::hypot(p.x - hole.x, p.y - hole.y), dist, 1e-2);
            // Facing the hole: the next step goes straight at it.
            c.model->step(1.0f / 60.0f);
            const engine::Vec2 q = c.model->getPosition();
            EXPECT_NEAR(std::hypot(q.x - hole.x, q.y - hole.y), dist - c.speed, 1e-2);
            int frames = 1;
            while (c.model->getDist() > 0) {
                c.model->step(1.0f / 60.0f);
                ++frames;
            }
            EXPECT_EQ(frames, static_cast<int>(std::ceil(dist / c.speed - 1e-9)));
        }
        // The touch range, its edge included.
        const engine::Vec2 at = c.model->getPosition();
        EXPECT_TRUE(c.model->checkTouch(at.x + static_cast<float>(c.range), at.y));
        EXPECT_FALSE(c.model->checkTouch(at.x + static_cast<float>(c.range) + 0.5f, at.y));
    }
    // Whatever the frame rate: two frames of 1/120 s cover what one of 1/60 s does.
    auto ant = std::make_shared<layer::BugAnt>(rt);
    rt.seedRandom(3);
    ant->setDestination(hole);
    const double start = ant->getDist();
    ant->step(1.0f / 120.0f);
    ant->step(1.0f / 120.0f);
    EXPECT_NEAR(ant->getDist(), start - 1.0, 1e-4);
}

class ExampleFeatureTest : public SamplesTest {
protected:
    void SetUp() override { boot(3); }

    std::shared_ptr<layer::ExampleProxy> proxy()
    {
        return std::dynamic_pointer_cast<layer::ExampleProxy>(
            layer::proxyMgr(rt)->retrieveProxy("app.proxy.TestCase.ExampleProxy"));
    }
    std::shared_ptr<layer::ExampleMediator> mediator()
    {
        return std::dynamic_pointer_cast<layer::ExampleMediator>(
            layer::mediatorMgr(rt)->retrieveMediator("app.mediator.TestCase.ExampleMediator"));
    }
    std::shared_ptr<layer::TimerProxy> timers()
    {
        return std::dynamic_pointer_cast<layer::TimerProxy>(
            layer::proxyMgr(rt)->retrieveProxy("app.proxy.Toolkits.TimerProxy"));
    }
    std::shared_ptr<engine::Scene> running() { return engine.director().getRunningScene(); }

    // Opens the main scene, taps its play button and waits out the login.
    std::shared_ptr<layer::GameView> startGame()
    {
        raise(MAIN_ENTRY);
        tapNode(engine.director(), buttonShowing(running(), "PlayButton.png"));
        advance(3.1);
        auto scene = mediator()->getGameScene();
        return scene ? scene->getGameView() : nullptr;
    }
};

TEST_F(ExampleFeatureTest, SettersRefuseBadValuesAndLoadFromLocalFillsTheRecord)
{
    auto p = proxy();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getName(), "");
    EXPECT_EQ(p->getAge(), rt::Value(0));
    p->setAge(0);
    p->setAge(-1);
    p->setAge("20");
    p->setName("");
    p->setName(7);
    p->setAddr(rt::Value());
    EXPECT_EQ(p->getName(), "");
    EXPECT_EQ(p->getAddr(), "");
    EXPECT_EQ(p->getAge(), rt::Value(0));
    EXPECT_THAT(lines,
                ElementsAre("<ExampleProxy | setAge - argument newage(0) is error.",
                            "<ExampleProxy | setAge - argument newage(-1) is error.",
                            "<ExampleProxy | setAge - argument newage(20) is error.",
                            "<ExampleProxy | setName - argument newname() is error.",
                            "<ExampleProxy | setName - argument newname(7) is error.",
                            "<ExampleProxy | setAddr - argument newaddr(nil) is error."));
    p->loadFromLocal();
    EXPECT_EQ(p->getName(), "Test_name");
    EXPECT_EQ(p->getAddr(), "a.b.c.d");
    EXPECT_EQ(p->getAge(), rt::Value(20));
    p->setName("Li");
    p->setAge(30.5);
    EXPECT_EQ(p->getName(), "Li");
    EXPECT_EQ(p->getAge(), rt::Value(30.5));
}

TEST_F(ExampleFeatureTest, TheEntryOpensTheMainSceneAndItsButtonsLeadOn)
{
    raise(MAIN_ENTRY);
    EXPECT_EQ(proxy()->getName(), "Test_name");
    ASSERT_NE(mediator()->getMainScene(), nullptr);
    EXPECT_EQ(mediator()->getMainScene()->getParent(), running().get());
    EXPECT_THAT(calls(), Contains("openScene Scene"));
    // Building it dumped the style registry.
    EXPECT_THAT(lines, Contains(::testing::HasSubstr("StyleConf")));

    // The return button leaves for the hall.
    host.callLog().clear();
    tapNode(engine.director(), buttonShowing(running(), "ExitButton.png"));
    EXPECT_THAT(calls(), ElementsAre("gotoCppMainScene"));
    EXPECT_EQ(mediator()->getMainScene(), nullptr) << "the main scene exited";

    // Again, then the play button: the game scene replaces the main scene.
    raise(MAIN_ENTRY);
    lines.clear();
    tapNode(engine.director(), buttonShowing(running(), "PlayButton.png"));
    EXPECT_EQ(mediator()->getMainScene(), nullptr);
    ASSERT_NE(mediator()->getGameScene(), nullptr);
    EXPECT_EQ(mediator()->getGameScene()->getParent(), running().get());
    EXPECT_THAT(lines, Contains("<ExampleMediator | showGameScene - name(Test_name), addr(a.b.c.d), age(20)"));
    // Entering it started the login.
    EXPECT_TRUE(timers()->hasTimer(layer::ExampleProxy::kLoginTimerTag));
}

TEST_F(ExampleFeatureTest, NoBugBeforeTheLoginResultThenTheFirstOnTheFirstFrame)
{
    raise(MAIN_ENTRY);
    tapNode(engine.director(), buttonShowing(running(), "PlayButton.png"));
    auto game = mediator()->getGameScene()->getGameView();
    // A second login while the first runs adds no second timer.
    raise(layer::ExampleEvents::LOGIN);
    EXPECT_TRUE(printed("<TimerProxy | addTimer - timerTag is existed."));
    advance(2.9);
    EXPECT_TRUE(game->getBugs().empty());
    EXPECT_TRUE(timers()->hasTimer(layer::ExampleProxy::kLoginTimerTag));
    advance(0.2);
    EXPECT_FALSE(timers()->hasTimer(layer::ExampleProxy::kLoginTimerTag));
    ASSERT_EQ(game->getBugs().size(), 1u);
    EXPECT_FALSE(mediator()->listensTo(layer::ExampleEvents::LOGIN_RESULT));
    EXPECT_EQ(game->getLives(), layer::GameView::INIT_LIVES);
}

TEST_F(ExampleFeatureTest, ABugThatReachesTheHoleInAStepEntersItInThatStep)
{
    rt.seedRandom(12);
    auto game = startGame();
    game->stop();
    ASSERT_EQ(game->getBugs().size(), 1u);
    // Twenty seconds in one step: the bug that is there arrives, and so does
    // the one the step adds.
    game->step(20);
    EXPECT_TRUE(game->getBugs().empty());
    EXPECT_EQ(game->getLives(), layer::GameView::INIT_LIVES - 2);
}

TEST_F(ExampleFeatureTest, TheGameUnderScriptedTouches)
{
    // The boot seeded the generator with the time: every draw from here on repeats.
    rt.seedRandom(11);
    auto game = startGame();
    ASSERT_NE(game, nullptr);
    game->stop();
    rt.seedRandom(2024);
    // An ant and a spider, brought to the same place on the circle.
    while (game->getBugs().size() < 8)
        game->addBug();
    std::shared_ptr<layer::BugSprite> ant, spider;
    for (const auto& bug : game->getBugs())
        (bug->getModel()->getType() == "ANT" ? ant : spider) = bug;
    ASSERT_TRUE(ant && spider);
    const engine::Vec2 hole = game->holePosition();
    rt.seedRandom(99);
    ant->start(hole);
    rt.seedRandom(99);
    spider->start(hole);
    ASSERT_EQ(ant->getPosition(), spider->getPosition());
    const std::size_t before = game->getBugs().size();

    // A touch elsewhere first: nothing dies.
    const engine::Vec2 where = game->getBugsLayer()->convertToWorldSpace(ant->getPosition());
    tapAt(engine.director(), {where.x + 300 > 1280 ? where.x - 300 : where.x + 300, where.y});
    EXPECT_EQ(game->getKills(), 0);
    tapAt(engine.director(), where);
    EXPECT_EQ(game->getKills(), 2);
    EXPECT_EQ(game->getBugs().size(), before - 2);
    EXPECT_EQ(ant->getParent(), nullptr);
    // Two dead bugs lie under the live ones, then fade away.
    int dead = 0;
    for (const auto& child : game->getBugsLayer()->getChildren())
        if (std::string_view(child->typeName()) == "DeadBugSprite") {
            ++dead;
            EXPECT_EQ(child->getLocalZOrder(), layer::GameView::ZORDER_DEAD_BUG);
            EXPECT_FLOAT_EQ(child->getRotation(), ant->getRotation() + 120);
        }
    EXPECT_EQ(dead, 2);

    // Left alone, the bugs reach the hole until no life is left.
    game->start();
    advance(120);
    EXPECT_EQ(game->getLives(), 0);
    const auto scene = mediator()->getGameScene();
    EXPECT_NE(labelWith(scene, "You killed 2 bugs"), nullptr);
    EXPECT_EQ(labelWith(scene, "0")->getParent(), game.get()) << "the lives label";

    // After game over nothing moves, but touches still count.
    ASSERT_FALSE(game->getBugs().empty());
    auto frozen = game->getBugs().front();
    const engine::Vec2 at = frozen->getPosition();
    advance(1);
    EXPECT_EQ(frozen->getPosition(), at);
    tapAt(engine.director(), game->getBugsLayer()->convertToWorldSpace(at));
    EXPECT_GE(game->getKills(), 3);
    EXPECT_NE(labelWith(scene, "You killed 2 bugs"), nullptr) << "the text does not change";

    // The exit button goes back to a new main scene with fresh data.
    proxy()->setName("changed");
    tapNode(engine.director(), buttonShowing(scene, "ExitButton.png"));
    EXPECT_EQ(mediator()->getGameScene(), nullptr);
    ASSERT_NE(mediator()->getMainScene(), nullptr);
    EXPECT_EQ(proxy()->getName(), "Test_name");
}

TEST_F(ExampleFeatureTest, ASeedMakesAGameRepeatable)
{
    auto play = [this] {
        rt.seedRandom(7);
        auto game = startGame();
        std::vector<float> xs;
        for (int i = 0; i < 12; ++i) {
            advance(0.5);
            for (const auto& bug : game->getBugs())
                xs.push_back(bug->getPositionX());
        }
        return xs;
    };
    const auto first = play();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(), first);
}

TEST_F(ExampleFeatureTest, TheGameViewNeedsTheExampleProxy)
{
    rt.global("ProxyRegistry").table()->set("EXAMPLE", rt::Value());
    EXPECT_THROW(rt.require("app.mediator.TestCase.views.GameView"), rt::AssertionError);
}

}  // namespace
