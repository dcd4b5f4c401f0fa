/*
 * Checks what loading app.utilities.init does: the order in which it requests its modules, the
 * globals it leaves behind, and which of these survive a reload. A require hook collects the
 * requested names; the first test reads the order from them, and the second uses them to unload
 * everything before requiring init again. The last test covers hotRequire, which reloads a single
 * module by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/utilities/ToolCom.h"
#include "app/utilities/init.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using Names = std::vector<std::string>;

class UtilitiesInitTest : public testing_support::LayerTest {
protected:
    // The global's value, held so that a replacement shows.
    rt::Value held(const char* name) { return rt.global(name); }

    // Clears every module loaded so far, as a reload does.
    void unloadAll(const Names& requested)
    {
        for (const auto& name : requested)
            rt.unload(name);
    }
};

TEST_F(UtilitiesInitTest, NineStepsInOrder)
{
    Names requested;
    // Both flags start at the opposite of the expected value, so a hook that never sees the module
    // makes the test fail.
    bool hotRequireBeforeToolCom = true;
    bool hotRequireBeforeDateTool = false;
    rt.setRequireHook([&](std::string_view name) {
        requested.emplace_back(name);
        if (name == "app.utilities.ToolCom")
            hotRequireBeforeToolCom = rt.hasGlobal("hotRequire");
        // hotRequire is absent when ToolCom is requested and present when dateTool is, so it is
        // set between the two. It is the ninth step beside the eight modules listed below.
        if (name == "app.utilities.dateTool")
            hotRequireBeforeDateTool = rt.hasGlobal("hotRequire");
    });
    rt.require("app.utilities.init");

    const Names steps{"app.utilities.ZZNodeEx",  "app.utilities.ToolCom",     "app.utilities.dateTool",
                      "app.utilities.GenUiUtil", "app.utilities.zzutils",     "app.utilities.ToolProps",
                      "app.utilities.ToolAnim",  "app.utilities.UmengManager"};
    // Keeps the first request for each step and skips names outside the list, as modules may
    // request others or repeat a name.
    Names order;
    for (const auto& name : requested)
        if (std::find(steps.begin(), steps.end(), name) != steps.end()
            && std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    EXPECT_EQ(order, steps);
    EXPECT_FALSE(hotRequireBeforeToolCom);
    EXPECT_TRUE(hotRequireBeforeDateTool);

    for (const char* global : {"ZZNodeEx", "ToolCom", "hotRequire", "dateTool", "GenUiUtil", "ToolProps",
                               "UmengManager", "G_UmengEvent_Define_"})
        EXPECT_TRUE(rt.hasGlobal(global)) << global;
    // ToolAnim is loaded as a step but sets no global of its name.
    EXPECT_FALSE(rt.hasGlobal("ToolAnim"));
}

TEST_F(UtilitiesInitTest, AReloadReplacesSomeGlobalsAndKeepsTheOthers)
{
    Names requested;
    rt.setRequireHook([&](std::string_view name) { requested.emplace_back(name); });
    rt.require("app.utilities.init");
    const char* kept[] = {"ZZNodeEx", "dateTool", "GenUiUtil", "ToolProps", "UmengManager"};
    const char* replaced[] = {"ToolCom", "hotRequire", "G_UmengEvent_Define_"};
    // Filled with the kept names first and the replaced ones after; the checks walk it with one
    // running index, so both must use the same order.
    std::vector<rt::Value> before;
    for (const char* name : kept)
        before.push_back(held(name));
    for (const char* name : replaced)
        before.push_back(held(name));

    // The hook stays set, and the require below appends to the same list; unloading has finished
    // its loop by then.
    unloadAll(requested);
    rt.require("app.utilities.init");
    std::size_t i = 0;
    for (const char* name : kept)
        EXPECT_EQ(rt.global(name), before[i++]) << name;
    for (const char* name : replaced)
        EXPECT_FALSE(rt.global(name) == before[i++]) << name;
}

TEST_F(UtilitiesInitTest, HotRequireLoadsTheModuleAfresh)
{
    rt.require("app.utilities.init");
    auto first = layer::toolCom(rt);
    rt::Value fresh = rt.global("hotRequire").call({"app.utilities.ToolCom"}).at(0);
    // The global now holds another object, so a pointer fetched before hotRequire is out of date.
    EXPECT_NE(layer::toolCom(rt), first);
    EXPECT_TRUE(rt.isLoaded("app.utilities.ToolCom"));
    EXPECT_EQ(fresh, rt::Value(true));  // the module gives no value of its own

    // A call without a name and a name that cannot be loaded both surface as AssertionError.
    EXPECT_THROW(rt.global("hotRequire").call({}), rt::AssertionError);
    EXPECT_THROW(layer::hotRequire(rt, "app.utilities.NoSuchModule"), rt::AssertionError);
}

}  // namespace
