/*
 * Drives the layer's main entry and its reload function against a fake host and checks what they
 * print, load and dispatch. A run puts the scene type and its parameter into a global table and
 * calls the entry, which boots on the first call and on later ones only dispatches an event for
 * the scene. Tests therefore change the module catalogue before the first run and attach listeners
 * after it. Reload tests fill a global list of names, call the global reload function and compare
 * objects from before and after. The last tests need no boot: they check the resolution policy and
 * the scaling of coordinates.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "app/zzMacros.h"
#include "engine/Engine.h"
#include "layer/config.h"
#include "layer/main.h"
#include "packages/framebase/i18nUtils.h"
#include "support/LayerTest.h"
#include "support/OutsideText.h"

namespace {

// The line printed before and after an error message, so one report counts as 2 and a run without
// an error as 0.
const std::string kStars(46, '*');

class MainTest : public testing_support::LayerTest {
protected:
    // Loads only the framework base. The boot waits for the first run(), which leaves a test free
    // to replace, wrap or remove modules in the catalogue before it.
    MainTest()
    {
        rt.setGlobal("DEBUG", 3);
        layer::loadFrameworkBase(rt);
    }

    void run(rt::Value sceneType, rt::Value para = {})
    {
        // A new environment table for each call, so no parameter is left over from the run before.
        // With `para` omitted the entry sees nil.
        auto env = rt::Table::make();
        env->set("ZZENV_FIRSTRUNNING", std::move(sceneType));
        env->set("luaModePara", std::move(para));
        rt.setGlobal("zz_SysEnv", env);
        layer::main(rt);
    }

    // Records every framework event of these names with its arguments.
    void listen(std::initializer_list<const char*> names)
    {
        // The events land in `heard` in the order they are dispatched, whatever the order of
        // `names`. Both callers boot first.
        for (const char* name : names)
            kept.push_back(layer::facade(rt)->addCustomEventListener(
                name, [this](engine::EventCustom& e) { heard.emplace_back(e.getEventName(), e.userdata); }));
    }

    // A feature package whose init defines an event table with one key, in
    // place of a real package of that name.
    void addPackage(std::string init, std::string table, std::string key, std::string event)
    {
        std::erase_if(rt.catalogue(), [&init](const rt::ModuleDef& d) { return d.name == init; });
        rt.catalogue().push_back({init, [=](rt::Runtime& r) {
                                      auto events = rt::Table::make();
                                      events->set(key, event);
                                      r.setGlobal(table, events);
                                      return rt::Value();
                                  }});
    }

    // Event name and arguments of each event heard, oldest first.
    std::vector<std::pair<std::string, rt::ValueList>> heard;
    std::vector<std::shared_ptr<engine::EventListenerCustom>> kept;
};

TEST_F(MainTest, FirstRunBootsInOrderAndLaterRunsOnlyDispatch)
{
    run(3);
    EXPECT_TRUE(rt.hasGlobal("ZZ_LUA_INIT"));
    EXPECT_TRUE(rt.global("resetup").isFunction());
    EXPECT_EQ(rt.engine().fileUtils().getSearchPaths(), (std::vector<std::string>{"scripts/src/", "scripts/res/"}));
    auto at = [&](std::string_view line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("macros.init"), at("ProxyMgr:init"));
    EXPECT_LT(at("ProxyMgr:init"), at("MediatorMgr:init"));
    EXPECT_LT(at("MediatorMgr:init"), at("ControllerMgr:init"));
    EXPECT_EQ(printedCount(std::string(44, '#')), 2u);
    EXPECT_TRUE(printed("string table test, application name: zi"));
    EXPECT_EQ(lines.back(), "ZZENV_FIRSTRUNNING: 3");

    auto* loaded = rt.global("GAME_LOADED_MOD").table();
    // The load record maps a module name to true; the reads below need it to be a table.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->get("app.init"), rt::Value(true));
    EXPECT_TRUE(loaded->get("config").isNil()) << "loaded before the loader was wrapped";
    auto recorded = loaded->fields.size();
    auto facadeBefore = rt.global("ZZFacade").object();

    lines.clear();
    // Added after the boot, so a second boot would have to load it. The single printed line, the
    // unchanged size of the record and the same facade object together show that none took place.
    addPackage("never.loaded", "AUCTION_SCENE_EVENTS", "MAIN_ENTRY", "x");
    run(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"ZZENV_FIRSTRUNNING: 3"}));
    EXPECT_EQ(loaded->fields.size(), recorded);
    EXPECT_EQ(rt.global("ZZFacade").object(), facadeBefore);
}

TEST_F(MainTest, BootLoadsTheUtilitiesAndTheLocalStoreAtTheirPlaces)
{
    std::vector<std::string> loads;
    for (auto& def : rt.catalogue()) {
        if (def.name == "app.zzMacros" || def.name == "app.utilities.init" || def.name == "app.views.init"
            || def.name == "app.dataorm.ZZSQLiteManager" || def.name == "app.managers.ZZFacade") {
            // The old loader is copied into the closure before the assignment replaces it;
            // otherwise the wrapper would call itself. The name is noted before the load starts,
            // so a module that requires another is listed ahead of it. `loads` is held by
            // reference and must outlive the run.
            def.load = [&loads, name = def.name, load = def.load](rt::Runtime& r) {
                loads.push_back(name);
                return load(r);
            };
        }
    }
    run(3);
    EXPECT_EQ(loads,
              (std::vector<std::string>{"app.zzMacros", "app.utilities.init", "app.views.init",
                                        "app.dataorm.ZZSQLiteManager", "app.managers.ZZFacade"}));
    for (const char* global : {"ToolCom", "dateTool", "ToolProps", "UmengManager", "ZZSQLiteManager"})
        EXPECT_TRUE(rt.hasGlobal(global)) << global;
}

TEST_F(MainTest, EntryEventsByScene)
{
    // Both packages go in before the boot, which is what loads them and defines their event
    // tables.
    addPackage("BuildInEx.init", "BuildInEx_Events", "Main_Entry", "BuildInEx_Event_mainEntry");
    addPackage("actGame.init", "ACT_EVENTS", "MAIN_ENTRY", "ACT_EVENT_mainEntry");
    run(3);
    listen({"BuildInEx_Event_mainEntry", "ACT_EVENT_mainEntry"});

    // Five runs give three events: one for 11 and two for 14. Scene type 17 and a nil one raise
    // neither event, and they are no error either, as the count of star lines shows.
    run(11);
    run(14, 7);
    run(14);
    run(17);
    run(rt::Value());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "BuildInEx_Event_mainEntry");
    EXPECT_TRUE(heard[0].second.empty());
    EXPECT_EQ(heard[1].first, "ACT_EVENT_mainEntry");
    // The parameter went in as the number 7 and arrives as text.
    EXPECT_EQ(heard[1].second, (rt::ValueList{"7"}));
    EXPECT_TRUE(heard[2].second.empty()) << "no parameter, no argument";
    EXPECT_EQ(printedCount(kStars), 0u);
}

TEST_F(MainTest, MissingEventTableIsReportedBetweenStarsAndTheRunEnds)
{
    // Without its package the event table for scene type 11 is never defined. It has to go before
    // the boot, which would load it.
    rt.catalogue().erase(std::remove_if(rt.catalogue().begin(), rt.catalogue().end(),
                                        [](const rt::ModuleDef& d) { return d.name == "BuildInEx.init"; }),
                         rt.catalogue().end());
    run(3);
    for (int scene : {2, 11}) {
        lines.clear();
        EXPECT_NO_THROW(run(scene));
        auto first = std::find(lines.begin(), lines.end(), kStars);
        ASSERT_NE(first, lines.end()) << scene;
        // Guards the two reads past `first`: a report is stars, one message line, stars.
        ASSERT_LT(first + 2, lines.end());
        EXPECT_EQ(*(first + 2), kStars);
        EXPECT_NE((first + 1)->find("<main | main - entry event table '"), std::string::npos) << *(first + 1);
        EXPECT_NE((first + 1)->find("' is not defined"), std::string::npos) << *(first + 1);
    }
}

TEST_F(MainTest, ErrorOfAnyTypeInTheDispatchIsLoggedWithTheFramesWhereItArose)
{
    addPackage("Exchange.init", "Exchange_Events", "Main_Entry", "Exchange_Event_mainEntry");
    run(3);
    // The exception leaves the listener through the dispatch and is caught inside main, so run()
    // does not throw. It is a standard library type, not one of the runtime's own errors, and is
    // still reported on screen and in the log file.
    kept.push_back(layer::facade(rt)->addCustomEventListener(
        "Exchange_Event_mainEntry", [](engine::EventCustom&) { throw std::out_of_range("no such item"); }));
    lines.clear();
    EXPECT_NO_THROW(run(10));
    EXPECT_EQ(printedCount(kStars), 2u);
    const auto log = engine.fileUtils().getDataFromFile(engine.fileUtils().getWritablePath() + "razazava.log");
    ASSERT_TRUE(log.has_value());
    EXPECT_NE(log->find("SCRIPT ERROR: no such item\nstack traceback:\n\tin function 'main'\n\n"), std::string::npos)
        << *log;
}

TEST_F(MainTest, AbsentEnvironmentIsCaughtByTheBoundary)
{
    run(3);
    rt.removeGlobal("zz_SysEnv");
    lines.clear();
    // Calls main directly, because run() would put the environment table back.
    EXPECT_NO_THROW(layer::main(rt));
    EXPECT_EQ(printedCount(kStars), 2u);
    EXPECT_TRUE(printed("<main | main - zz_SysEnv is absent"));
}

TEST_F(MainTest, TheSceneTypeIsPrintedEscaped)
{
    run(std::string(testing_support::kHostileText));
    // Being the last line also shows that no error report followed the odd scene type.
    EXPECT_EQ(lines.back(), "ZZENV_FIRSTRUNNING: " + std::string(testing_support::kHostileEscaped));
}

TEST_F(MainTest, LoadRecordOutlivesItsGlobal)
{
    run(3);
    auto record = rt.global("GAME_LOADED_MOD").tablePtr();
    rt.removeGlobal("GAME_LOADED_MOD");
    rt.catalogue().push_back({"late.module", [](rt::Runtime&) { return rt::Value(); }});
    // The loader records through its own hold on the table, not by looking up the global. The
    // module returns nil and is still recorded as true.
    rt.require("late.module");
    EXPECT_EQ(record->get("late.module"), rt::Value(true));
}

TEST_F(MainTest, FailedBootIsNotRetried)
{
    for (auto& def : rt.catalogue())
        if (def.name == "app.init")
            def.load = [](rt::Runtime&) -> rt::Value { throw std::runtime_error("broken application"); };
    // An error in the boot reaches the caller, unlike one in the dispatch. The boot still counts
    // as done: the next run prints its scene type and loads nothing again.
    EXPECT_THROW(run(3), std::runtime_error);
    lines.clear();
    EXPECT_NO_THROW(run(3));
    EXPECT_EQ(lines, (std::vector<std::string>{"ZZENV_FIRSTRUNNING: 3"}));
}

TEST_F(MainTest, ReloadWithEmptyListKeepsServices)
{
    run(3);
    rt.setGlobal("GAME_CUSTOM_GLOBALS", rt::Table::make());
    std::vector<rt::Object*> services;
    // The loop after the reload walks the same names in the same order and pairs them with
    // `services` by index; change both lists together.
    for (const char* name : {"ZZFacade", "ProxyMgr", "MediatorMgr", "ControllerMgr", "NetWorkBridge", "ZZNetAdapter"})
        services.push_back(rt.global(name).object());
    auto* i18nBefore = rt.global("i18n").object();
    listen({"still.heard"});

    rt.global("resetup").call();

    std::size_t k = 0;
    for (const char* name : {"ZZFacade", "ProxyMgr", "MediatorMgr", "ControllerMgr", "NetWorkBridge", "ZZNetAdapter"})
        EXPECT_EQ(rt.global(name).object(), services[k++]) << name;
    // The text tables are renewed even though the list names nothing, while the services and their
    // listeners stay.
    EXPECT_NE(rt.global("i18n").object(), i18nBefore);
    EXPECT_EQ(layer::currentI18n(rt).get("str_common", "comm_sure"), "确定");
    layer::facade(rt)->dispatchCustomEvent("still.heard");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(printed("resetup"));
    EXPECT_EQ(rt.global("GAME_LOADED_MOD").table()->get("app.init"), rt::Value(true));
}

TEST_F(MainTest, ReloadNamingProxyMgrRenewsTheProxies)
{
    run(3);
    const char* timer = "app.proxy.Toolkits.TimerProxy";
    auto oldMgr = rt.globalObject<layer::ProxyManager>("ProxyMgr");
    auto oldTimer = oldMgr->retrieveProxy(timer);
    // A name in this list has its global dropped and built anew by the reload. The reload also
    // empties the list, so a later one does not renew the manager again unless it is named once
    // more.
    auto custom = rt::Table::makeList({"ProxyMgr"});
    rt.setGlobal("GAME_CUSTOM_GLOBALS", custom);

    rt.global("resetup").call();

    auto newMgr = rt.globalObject<layer::ProxyManager>("ProxyMgr");
    ASSERT_NE(newMgr, nullptr);
    EXPECT_NE(newMgr, oldMgr);
    ASSERT_NE(newMgr->retrieveProxy(timer), nullptr);
    EXPECT_NE(newMgr->retrieveProxy(timer), oldTimer);
    EXPECT_TRUE(custom->list.empty());
}

TEST_F(MainTest, ReloadsUseTheBootsLoadRecordEvenOnceItsGlobalIsGone)
{
    int loads = 0;
    rt.catalogue().push_back({"test.counted", [&loads](rt::Runtime&) {
                                  ++loads;
                                  return rt::Value();
                              }});
    run(3);
    rt.require("test.counted");
    // Naming the record itself makes the first reload remove its global, after the modules in it
    // have been unloaded. The counter then goes from 1 to 2 on the next require.
    rt.setGlobal("GAME_CUSTOM_GLOBALS", rt::Table::makeList({"GAME_LOADED_MOD"}));
    rt.global("resetup").call();
    EXPECT_FALSE(rt.hasGlobal("GAME_LOADED_MOD"));
    EXPECT_FALSE(rt.isLoaded("test.counted")) << "unloaded by the first reload";
    rt.require("test.counted");
    EXPECT_EQ(loads, 2);

    // The record the boot made still holds every module, so the next reload
    // unloads them and runs the packages and the application again.
    rt.setGlobal("GAME_CUSTOM_GLOBALS", rt::Table::make());
    rt.setGlobal("GAME_LOADED_MOD", rt::Table::make());  // a stranger's table in its place
    auto* facade = rt.global("ZZFacade").object();
    // A reload keeps a service whose global is present, so the facade is removed to make a second
    // run of its module visible as a new object.
    rt.removeGlobal("ZZFacade");
    rt.global("resetup").call();
    EXPECT_FALSE(rt.isLoaded("test.counted"));
    EXPECT_NE(rt.global("ZZFacade").object(), nullptr) << "app.managers.ZZFacade ran again";
    EXPECT_NE(rt.global("ZZFacade").object(), facade);
    // Nothing was written to the foreign table: the loader kept to the record from the boot.
    EXPECT_TRUE(rt.global("GAME_LOADED_MOD").table()->fields.empty());
}

struct RatioCase {
    engine::Size frame;
    engine::ResolutionPolicy policy;
};

// Separate from MainTest because it loads just the two modules it needs. The frame size must be
// set before them, since the policy is chosen from it while they load.
class DesignResolutionTest : public testing_support::LayerTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(DesignResolutionTest, FixedHeightAtRatioOf134OrLess)
{
    engine.director().setFrameSize(GetParam().frame);
    rt.require("config");
    rt.require("engine.init");
    EXPECT_EQ(engine.director().getResolutionPolicy(), GetParam().policy);
}

// 1024/768 is about 1.33 and 1340/1000 is exactly 1.34, the edge, which still gets fixed height;
// 1280/720 and 1920/1080 are both about 1.78 and get fixed width.
INSTANTIATE_TEST_SUITE_P(Ratios, DesignResolutionTest,
                         ::testing::Values(RatioCase{{1024, 768}, engine::ResolutionPolicy::FixedHeight},
                                           RatioCase{{1340, 1000}, engine::ResolutionPolicy::FixedHeight},
                                           RatioCase{{1280, 720}, engine::ResolutionPolicy::FixedWidth},
                                           RatioCase{{1920, 1080}, engine::ResolutionPolicy::FixedWidth}));

TEST_F(MainTest, DesignCoordinatesScaleToTheVisibleSize)
{
    auto& director = engine.director();
    director.setFrameSize({1920, 1080});
    // From a 1280 by 720 design to 1920 by 1080 the factor is 1.5 on both axes: 640 becomes 960,
    // 720 becomes 1080 and 360 becomes 540.
    EXPECT_FLOAT_EQ(zz::px(director, 640), 960);
    EXPECT_FLOAT_EQ(zz::py(director, 720), 1080);
    EXPECT_EQ(zz::p(director, 640, 360), (engine::Vec2{960, 540}));
}

}  // namespace
