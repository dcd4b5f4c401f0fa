/*
 * Drives the mediator by raising common events through the facade and reads the outcome from three
 * places: the mediator's own stack, the director's running scene and the host's call log. Scene
 * events carry a node wrapped in a script value, and toast events carry a text and optional
 * seconds. The facade module has to be loaded and the mediator initialised before an event is
 * raised, which the fixture does. Tests that expect no host call clear the log after their setup,
 * so that an empty log speaks for the step under test.
 */
#include "app/mediator/Toolkits/SceneMediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/NodeRef.h"
#include "app/event/CommonEvent.h"
#include "app/managers/ZZFacade.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace events = layer::CommonEvents;

class SceneMediatorTest : public testing_support::LayerTest {
protected:
    SceneMediatorTest()
    {
        rt.require("app.managers.ZZFacade");
        // The mediator already exists here, because member initialisers run before the constructor
        // body. Events raised by the tests reach it through the facade loaded one step earlier.
        mediator->init();
    }
    // Dispatch is synchronous as the tests use it: they check the effects right after the call,
    // and an assertion raised by a handler comes back through it to the caller.
    void raise(const char* name, rt::ValueList args = {})
    {
        layer::facade(rt)->dispatchCustomEvent(name, std::move(args));
    }
    static std::shared_ptr<engine::Scene> scene(const std::string& name)
    {
        auto s = engine::Scene::create();
        s->setName(name);
        return s;
    }

    std::shared_ptr<layer::SceneMediator> mediator = std::make_shared<layer::SceneMediator>(rt);
};

TEST_F(SceneMediatorTest, TheModuleDefinesTheClassAndTheEventTables)
{
    rt.require("app.mediator.Toolkits.SceneMediator");
    ASSERT_TRUE(rt.global("COMMON_EVENTS").isTable());
    EXPECT_EQ(rt.global("COMMON_EVENTS").table()->get("OPEN_SCENE"), rt::Value(events::OPEN_SCENE));
}

TEST_F(SceneMediatorTest, OpenSceneKeepsOnlyTheLatestSceneAndTheHostShowsIt)
{
    EXPECT_EQ(mediator->getStackSceneCount(), 0u);
    EXPECT_EQ(mediator->getCurrentRootScene(), nullptr);

    auto first = scene("First");
    auto second = scene("Second");
    raise(events::OPEN_SCENE, {layer::nodeValue(first)});
    raise(events::OPEN_SCENE, {layer::nodeValue(second)});

    // Two opens leave a count of one, so the second scene takes the place of the first instead of
    // being stacked on it.
    EXPECT_EQ(mediator->getStackSceneCount(), 1u);
    EXPECT_EQ(mediator->getCurrentRootScene(), second);
    EXPECT_EQ(engine.director().getRunningScene(), second);
    EXPECT_THAT(host.callLog().lines(), ElementsAre("openScene First", "openScene Second"));
}

TEST_F(SceneMediatorTest, OpenSceneWithoutASceneFailsAndChangesNothing)
{
    auto shown = scene("Shown");
    raise(events::OPEN_SCENE, {layer::nodeValue(shown)});
    host.callLog().clear();

    // The cases are no argument, a nil, a text, and a node that is not a scene. The last one shows
    // that being a node is not enough.
    const rt::ValueList cases[] = {
        {}, {rt::Value()}, {"Scene"}, {layer::nodeValue(engine::Node::create())},  // a node, not a scene
    };
    for (const auto& args : cases) {
        EXPECT_THROW(raise(events::OPEN_SCENE, args), rt::AssertionError);
        // Checked after each failure, so a bad request that cleared or replaced the current scene
        // is caught at the case that did it.
        EXPECT_EQ(mediator->getCurrentRootScene(), shown);
    }
    EXPECT_EQ(mediator->getStackSceneCount(), 1u);
    EXPECT_THAT(host.callLog().lines(), IsEmpty());
}

TEST_F(SceneMediatorTest, TheStackDoesNotKeepAScene)
{
    auto first = scene("First");
    raise(events::OPEN_SCENE, {layer::nodeValue(first)});
    // The weak pointer observes the scene without owning it. Once the local reference is dropped
    // and the director shows another scene, it expires only if the mediator holds no owning
    // reference.
    std::weak_ptr<engine::Scene> watch = first;
    first.reset();
    engine.director().replaceScene(scene("Elsewhere"));  // the scene graph lets go of it
    EXPECT_TRUE(watch.expired());
    // No event told the mediator that the scene had gone, yet the count falls to zero, so a scene
    // that no longer exists is not counted.
    EXPECT_EQ(mediator->getStackSceneCount(), 0u);
    EXPECT_EQ(mediator->getCurrentRootScene(), nullptr);
}

TEST_F(SceneMediatorTest, PushPopAndGlobalViewOnlyPrintTheirLine)
{
    auto shown = scene("Shown");
    raise(events::OPEN_SCENE, {layer::nodeValue(shown)});
    host.callLog().clear();

    raise(events::PUSH_SCENE, {layer::nodeValue(scene("Pushed"))});
    raise(events::POP_SCENE);
    raise(events::OPEN_GLOBAL_UI, {layer::nodeValue(engine::Node::create())});

    EXPECT_EQ(printedCount("<SceneMediator | onPushScene - unimplement."), 1u);
    EXPECT_EQ(printedCount("<SceneMediator | onPopScene - unimplement."), 1u);
    EXPECT_EQ(printedCount("<SceneMediator | onOpenGlobalUI - unimplement."), 1u);
    EXPECT_EQ(mediator->getStackSceneCount(), 1u);
    EXPECT_EQ(engine.director().getRunningScene(), shown);
    EXPECT_THAT(host.callLog().lines(), IsEmpty());
}

// One toast request and the host lines it must cause. An empty hostLines means that the request is
// dropped without a toast and without an exception.
struct ToastCase {
    const char* what;
    rt::ValueList args;
    std::vector<std::string> hostLines;
};

TEST_F(SceneMediatorTest, ToastRequests)
{
    const ToastCase cases[] = {
        {"no seconds: 5", {"hello"}, {"showToast 5 hello"}},
        {"nil seconds: 5", {"hello", rt::Value()}, {"showToast 5 hello"}},
        {"zero passes through", {"hello", 0}, {"showToast 0 hello"}},
        {"the exchange center's", {"claimed", 2.0}, {"showToast 2 claimed"}},
        {"fractional", {"hello", 3.5}, {"showToast 3.5 hello"}},
        {"empty text: refused", {""}, {}},
        {"no text: refused", {}, {}},
        {"a number is no text", {12, 3.0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.callLog().clear();
        // A missing, empty or non-text message is refused quietly, unlike seconds of the wrong
        // type, which raise an assertion in the next test.
        EXPECT_NO_THROW(raise(events::SHOW_TOAST, c.args));
        EXPECT_EQ(host.callLog().lines(), c.hostLines);
    }
}

TEST_F(SceneMediatorTest, ToastSecondsThatAreNoNumberFailTheAssertion)
{
    // The text "3" is not converted to a number, and the failure comes before the host is asked to
    // show anything.
    EXPECT_THROW(raise(events::SHOW_TOAST, {"hello", "3"}), rt::AssertionError);
    EXPECT_THROW(raise(events::SHOW_TOAST, {"hello", true}), rt::AssertionError);
    EXPECT_THAT(host.callLog().lines(), IsEmpty());
    EXPECT_EQ(host.toast().current(), nullptr);
}

TEST_F(SceneMediatorTest, ToastLineOnlyAtDebugLevelTwo)
{
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        rt.setGlobal("DEBUG", level);
        // Printed lines are cleared for each level, so the count below belongs to this level
        // alone. The host log is left to grow for the final check.
        lines.clear();
        raise(events::SHOW_TOAST, {"hello"});
        // The line is tied to level 2 exactly, not to level 2 and above: at level 3 nothing is
        // printed.
        EXPECT_EQ(printedCount("<SceneMediator | onShowToast - called."), level == 2 ? 1u : 0u);
    }
    // One toast for each of the four levels, so the debug level affects the printed line and not
    // the toast.
    EXPECT_EQ(host.callLog().lines().size(), 4u);
}

}  // namespace
