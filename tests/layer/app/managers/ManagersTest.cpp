/*
 * Boots the registries and the three managers in a test runtime, then checks what gets created,
 * printed and found. A registry maps a short key to a module name, a manager creates a component
 * per row, and lookups go by the module name. The fixture brings up proxies, then mediators, then
 * controllers, and tests compare the console lines collected on the way. Some tests skip the full
 * boot and put their own ProxyRegistry in place first, since the manager reads that table while
 * its module loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controller/Controller.h"
#include "app/managers/ComponentClass.h"
#include "app/managers/ControllerManager.h"
#include "app/managers/MediatorManager.h"
#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "app/managers/initRegistry.h"
#include "app/mediator/Mediator.h"
#include "app/proxy/Proxy.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// These are module names, the values of registry rows, and not the row keys such as TIMER.
constexpr const char* kTimer = "app.proxy.Toolkits.TimerProxy";
constexpr const char* kScene = "app.mediator.Toolkits.SceneMediator";
constexpr const char* kSound = "app.controller.Toolkits.SoundController";

class ManagersTest : public testing_support::LayerTest {
protected:
    // Fills the three registry tables but creates no manager, so a test can look at the tables
    // alone.
    void loadRegistries()
    {
        rt.require("app.managers.ZZFacade");
        layer::init_registry(rt, "app.managers.ControllerRegistry", "app.managers.MediatorRegistry",
                             "app.managers.ProxyRegistry");
    }
    // The order of the three requires shows in the printed lines, which the first test compares
    // one by one.
    void boot()
    {
        loadRegistries();
        rt.require("app.managers.ProxyManager");
        rt.require("app.managers.MediatorManager");
        rt.require("app.managers.ControllerManager");
    }
    // This and the next two accessors ask the manager anew on each call, so after a manager is
    // replaced they give the new manager's instance.
    std::shared_ptr<layer::Controller> controller() { return layer::controllerMgr(rt)->retrieveController(kSound); }
    std::shared_ptr<layer::Mediator> mediator() { return layer::mediatorMgr(rt)->retrieveMediator(kScene); }
    std::shared_ptr<layer::Proxy> timer() { return layer::proxyMgr(rt)->retrieveProxy(kTimer); }
    // Gives "key=value" strings in the table's own iteration order. The expected lists rely on
    // that being key order: TIMER and EXTRA are set first in one test, yet EXTRA comes second and
    // TIMER last.
    std::vector<std::string> fields(const char* registry)
    {
        std::vector<std::string> rows;
        for (const auto& [key, value] : rt.global(registry).table()->fields)
            rows.push_back(key + "=" + value.toString());
        return rows;
    }
};

TEST_F(ManagersTest, BootCreatesEveryRowInKindOrderAndPrintsIt)
{
    boot();
    // A manager prints its init line and then key, tab and module name for each row. The
    // "<AuctionSceneMediator | init" line stands right after its own row, so a component is
    // initialised before the next row is handled. The controller manager alone prints a ctor line
    // too.
    EXPECT_THAT(lines,
                ElementsAre("ProxyMgr:init", "AUCTION_SCENE\tapp.proxy.AuctionScene.AuctionSceneProxy",
                            "HELP_API\tapp.proxy.Toolkits.HelperAPIProxy", "SOUND\tapp.proxy.Toolkits.SoundProxy",
                            "TIMER\tapp.proxy.Toolkits.TimerProxy", "MediatorMgr:init",
                            "AUCTION_SCENE\tapp.mediator.AuctionScene.AuctionSceneMediator",
                            "<AuctionSceneMediator | init - ", "SCENE\tapp.mediator.Toolkits.SceneMediator",
                            "ControllerMgr:ctor", "ControllerMgr:init",
                            "AUCTION_SCENE\tapp.controller.AuctionScene.AuctionSceneController",
                            "SOUND\tapp.controller.Toolkits.SoundController"));
    ASSERT_NE(timer(), nullptr);
    EXPECT_EQ(timer()->className(), "TimerProxy");
    EXPECT_EQ(layer::proxyMgr(rt)->retrieveProxy("app.proxy.Toolkits.HelperAPIProxy")->className(), "HelperAPIProxy");
    EXPECT_EQ(mediator()->className(), "SceneMediator");
    EXPECT_EQ(controller()->className(), "SoundController");
}

TEST_F(ManagersTest, LookupWithTheRegistryValueGivesTheManagersInstance)
{
    boot();
    // The registry turns the key "TIMER" into "app.proxy.Toolkits.TimerProxy", and that module
    // name is what the lookup takes.
    const rt::Value& timerModule = controller()->getProxyRegistry()->get("TIMER");
    EXPECT_EQ(controller()->getProxy(timerModule), timer());
    EXPECT_EQ(mediator()->getProxy(mediator()->getProxyRegistry()->get("TIMER")), timer());
    EXPECT_EQ(controller()->getMediator(controller()->getMediatorRegistry()->get("SCENE")), mediator());
    EXPECT_EQ(controller()->getController(controller()->getControllerRegistry()->get("SOUND")), controller());
    EXPECT_EQ(timer()->getProxy(timer()->getProxyRegistry()->get("TIMER")), timer());
}

TEST_F(ManagersTest, ARegisteredProxyIsNullWithoutTheManagerTheKeyOrTheClass)
{
    // No manager exists before boot(), and the helper answers null here instead of failing an
    // assertion.
    EXPECT_EQ(layer::registeredProxy<layer::TimerProxy>(rt, "TIMER"), nullptr);
    boot();
    EXPECT_EQ(layer::registeredProxy<layer::TimerProxy>(rt, "TIMER"), timer());
    EXPECT_NE(layer::registeredProxy<layer::SoundProxy>(rt, "SOUND"), nullptr);
    // The key is known, but its instance is a SoundProxy, so asking for a TimerProxy gives null
    // and not a wrongly typed pointer.
    EXPECT_EQ(layer::registeredProxy<layer::TimerProxy>(rt, "SOUND"), nullptr);
    EXPECT_EQ(layer::registeredProxy<layer::TimerProxy>(rt, "NO_SUCH_KEY"), nullptr);
}

TEST_F(ManagersTest, RetrieveWithEmptyOrUnknownNamePrintsAndGivesNothing)
{
    boot();
    struct Case {
        std::function<bool(const rt::Value&)> retrieve;  // true when something was found
        const char* name;
        const char* line;
    };
    // An empty name and an unknown name print different lines. kTimer is a name the proxy manager
    // knows, yet the mediator manager doesn't find it, as the managers keep separate instances.
    const Case cases[] = {
        {[&](const rt::Value& n) { return layer::proxyMgr(rt)->retrieveProxy(n) != nullptr; }, "",
         "<ProxyMgr | retrieveProxy - argument(name) is empty"},
        {[&](const rt::Value& n) { return layer::proxyMgr(rt)->retrieveProxy(n) != nullptr; }, "app.proxy.None",
         "<ProxyMgr | retrieveProxy - proxy(app.proxy.None) unfound"},
        {[&](const rt::Value& n) { return layer::mediatorMgr(rt)->retrieveMediator(n) != nullptr; }, "",
         "<MediatorMgr | retrieveMediator - argument(name) is empty"},
        {[&](const rt::Value& n) { return layer::mediatorMgr(rt)->retrieveMediator(n) != nullptr; }, kTimer,
         "<MediatorMgr | retrieveMediator - mediator(app.proxy.Toolkits.TimerProxy) unfound"},
        {[&](const rt::Value& n) { return layer::controllerMgr(rt)->retrieveController(n) != nullptr; }, "",
         "<ControllerMgr | retrieveController - argument(name) is empty"},
        {[&](const rt::Value& n) { return layer::controllerMgr(rt)->retrieveController(n) != nullptr; }, "X",
         "<ControllerMgr | retrieveController - controller(X) unfound"},
    };
    for (const Case& c : cases) {
        // Drops the lines of the boot and of the previous case, so the comparison sees this
        // lookup's line alone.
        lines.clear();
        EXPECT_FALSE(c.retrieve(c.name)) << c.line;
        EXPECT_THAT(lines, ElementsAre(c.line));
        // A nil name is treated more strictly than an empty string: it fails the assertion, while
        // "" prints a line and gives null. The throw comes after the line check so that it can't
        // affect it.
        EXPECT_THROW(c.retrieve(rt::Value()), rt::AssertionError) << c.line;
    }
}

TEST_F(ManagersTest, FailedLookupThroughABasePrintsTheManagersLineThenTheBases)
{
    boot();
    // A failed lookup prints twice, first from the manager and then from the base class that asked
    // it. Both lines are kept here so that their order is checked too.
    struct Case {
        std::function<bool()> lookup;
        const char* managerLine;
        const char* baseLine;
    };
    // The last case passes an empty name: the manager reports an empty argument, while the base
    // still says "unfound" with nothing between its parentheses.
    const Case cases[] = {
        {[&] { return controller()->getProxy("p") != nullptr; }, "<ProxyMgr | retrieveProxy - proxy(p) unfound",
         "<Controller | getProxy - proxy(p) unfound."},
        {[&] { return controller()->getMediator("m") != nullptr; },
         "<MediatorMgr | retrieveMediator - mediator(m) unfound", "<Controller | getMediator - mediator(m) unfound."},
        {[&] { return controller()->getController("c") != nullptr; },
         "<ControllerMgr | retrieveController - controller(c) unfound",
         "<Controller | getController - controller(c) unfound."},
        {[&] { return mediator()->getProxy("p") != nullptr; }, "<ProxyMgr | retrieveProxy - proxy(p) unfound",
         "<Mediator | getProxy - proxy(p) unfound."},
        {[&] { return timer()->getProxy("") != nullptr; }, "<ProxyMgr | retrieveProxy - argument(name) is empty",
         "<Proxy | getProxy - proxy() unfound."},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_FALSE(c.lookup());
        EXPECT_THAT(lines, ElementsAre(c.managerLine, c.baseLine));
    }
}

TEST_F(ManagersTest, LookupOfAKeyTheRegistryLacksFailsTheAssertion)
{
    boot();
    // A key without a row reads as nil, so a registry key that doesn't exist ends in an assertion
    // and not in an "unfound" line.
    const rt::Value& absent = controller()->getProxyRegistry()->get("EXAMPLE");
    EXPECT_THROW(controller()->getProxy(absent), rt::AssertionError);
    EXPECT_THROW(controller()->getMediator(absent), rt::AssertionError);
    EXPECT_THROW(mediator()->getProxy(absent), rt::AssertionError);
}

TEST_F(ManagersTest, InitRegistryMergesAndTwiceChangesNothing)
{
    // This table exists before the registries load. Its TIMER row shows that a loaded row wins
    // over an old one, and its EXTRA row shows that rows unknown to the loaded registry stay.
    rt.setGlobal("ProxyRegistry", rt::Table::make());
    rt.global("ProxyRegistry").table()->set("TIMER", "app.proxy.Old");
    rt.global("ProxyRegistry").table()->set("EXTRA", "app.proxy.Extra");
    loadRegistries();
    // Kept as plain strings, so the second run below can be compared with the state after the
    // first.
    const auto proxies = fields("ProxyRegistry");
    EXPECT_THAT(proxies,
                ElementsAre("AUCTION_SCENE=app.proxy.AuctionScene.AuctionSceneProxy", "EXTRA=app.proxy.Extra",
                            "HELP_API=app.proxy.Toolkits.HelperAPIProxy", "SOUND=app.proxy.Toolkits.SoundProxy",
                            "TIMER=app.proxy.Toolkits.TimerProxy"));
    const auto controllers = fields("ControllerRegistry");
    EXPECT_THAT(controllers,
                ElementsAre("AUCTION_SCENE=app.controller.AuctionScene.AuctionSceneController",
                            "SOUND=app.controller.Toolkits.SoundController"));
    const auto mediators = fields("MediatorRegistry");
    EXPECT_THAT(mediators,
                ElementsAre("AUCTION_SCENE=app.mediator.AuctionScene.AuctionSceneMediator",
                            "SCENE=app.mediator.Toolkits.SceneMediator"));

    // Puts the function under the global init_registry, so the second run goes through a runtime
    // call instead of the direct C++ call in loadRegistries().
    layer::publishInitRegistry(rt);
    rt.global("init_registry")
        .call({"app.managers.ControllerRegistry", "app.managers.MediatorRegistry", "app.managers.ProxyRegistry"});
    EXPECT_EQ(fields("ProxyRegistry"), proxies);
    EXPECT_EQ(fields("ControllerRegistry"), controllers);
    EXPECT_EQ(fields("MediatorRegistry"), mediators);
    // One name instead of three is refused with an assertion whose whole message is compared.
    EXPECT_THAT(
        [&] { rt.global("init_registry").call({"app.managers.ControllerRegistry"}); },
        ::testing::ThrowsMessage<rt::AssertionError>("<initRegistry | init_registry - three module names expected"));
}

TEST_F(ManagersTest, ManagerIsCreatedOnlyWhenItsGlobalIsAbsent)
{
    boot();
    const auto manager = layer::proxyMgr(rt);
    // Holding the old proxy keeps its address taken, so the later inequality can't fail because a
    // new proxy was placed at the same address.
    const auto instance = timer();
    // Unloading makes the module run again, but the global ProxyMgr is still there, so manager and
    // proxies stay the same.
    rt.unload("app.managers.ProxyManager");
    rt.require("app.managers.ProxyManager");
    EXPECT_EQ(layer::proxyMgr(rt), manager);
    EXPECT_EQ(timer(), instance);

    lines.clear();
    // With the global gone as well, the same unload and require builds a new manager with new
    // proxies.
    rt.removeGlobal("ProxyMgr");
    rt.unload("app.managers.ProxyManager");
    rt.require("app.managers.ProxyManager");
    EXPECT_NE(layer::proxyMgr(rt), manager);
    EXPECT_NE(timer(), instance);
    EXPECT_EQ(printedCount("ProxyMgr:init"), 1u);
}

// A proxy counting its inits and finalizers.
struct CountingProxy : layer::Proxy {
    // Shared between the test and the proxies, so the numbers outlive a proxy that the manager
    // drops.
    struct Counts {
        int inits = 0;
        int finalizers = 0;
    };
    CountingProxy(rt::Runtime& r, std::shared_ptr<Counts> c) : Proxy(r), counts(std::move(c)) {}
    void init() override { ++counts->inits; }
    void finalizer() override { ++counts->finalizers; }
    std::shared_ptr<Counts> counts;
};

TEST_F(ManagersTest, RowsOfOneModuleLeaveOneInstanceAndFinalizerReachesIt)
{
    auto counts = std::make_shared<CountingProxy::Counts>();
    // Adds a module under a test name. Its loader returns a class value with a name and a create
    // function, which is what the proxy manager needs to build a row. The counters are captured by
    // value as a shared pointer, so the loader and create can run later than this statement.
    rt.catalogue().push_back({"test.CountingProxy", [counts](rt::Runtime&) {
                                  auto cls = std::make_shared<layer::ComponentClass<layer::Proxy>>();
                                  cls->name = "CountingProxy";
                                  // Runs once per registry row: two rows naming this module give
                                  // two proxies, both counting into the same Counts.
                                  cls->create
                                      = [counts](rt::Runtime& r) { return std::make_shared<CountingProxy>(r, counts); };
                                  return rt::Value(cls);
                              }});
    rt.setGlobal("ProxyRegistry", rt::Table::make());
    rt.global("ProxyRegistry").table()->set("ONE", "test.CountingProxy");
    rt.global("ProxyRegistry").table()->set("TWO", "test.CountingProxy");
    rt.require("app.managers.ProxyManager");
    EXPECT_EQ(counts->inits, 2);  // the second row replaced the first instance
    layer::proxyMgr(rt)->finalizer();
    // Instances are kept by module name, so ONE and TWO end as a single entry. The replaced proxy
    // was initialised but gets no finalizer call, hence 2 inits and 1 finalizer.
    EXPECT_EQ(counts->finalizers, 1);
}

TEST_F(ManagersTest, BadRowStopsTheManagersCreationWithAnErrorNamingTheModule)
{
    struct Case {
        const char* module;
        const char* message;
    };
    // Three kinds of bad row: a module the runtime can't find, a module that gives no class, and a
    // module whose class is of another kind.
    const Case cases[] = {
        {"app.proxy.Missing", "app.proxy.Missing"},
        {"app.managers.ProxyRegistry", "module 'app.managers.ProxyRegistry' does not define a proxy class"},
        {kScene, "module 'app.mediator.Toolkits.SceneMediator' does not define a proxy class"},
    };
    for (const Case& c : cases) {
        rt.setGlobal("ProxyRegistry", rt::Table::make());
        rt.global("ProxyRegistry").table()->set("BAD", c.module);
        // A try block is used because only a part of the message is compared; ADD_FAILURE covers a
        // require that returns normally.
        try {
            rt.require("app.managers.ProxyManager");
            ADD_FAILURE() << c.module;
        } catch (const rt::AssertionError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
        // The module creates a manager only while this global is absent, so one left behind by a
        // failed creation would keep the next load from trying again. The loop also needs a failed
        // require not to count as loaded, since it requires the module again without an unload.
        EXPECT_FALSE(rt.hasGlobal("ProxyMgr"));
    }
    // With no registry table at all, the creation fails the assertion too.
    rt.removeGlobal("ProxyRegistry");
    EXPECT_THROW(rt.require("app.managers.ProxyManager"), rt::AssertionError);
}

}  // namespace
