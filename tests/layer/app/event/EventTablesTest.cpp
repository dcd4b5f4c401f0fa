#include <gtest/gtest.h>

#include "app/event/CommonEvent.h"
#include "app/event/HelpAPIEvent.h"
#include "support/LayerTest.h"

namespace {

class EventTablesTest : public testing_support::LayerTest {};

TEST_F(EventTablesTest, TablesHoldTheAgreedNamesAndAreSetAnewOnEveryLoad)
{
    rt.require("app.event.CommonEvent");
    rt.require("app.event.HelpAPIEvent");
    const rt::Table* common = rt.global("COMMON_EVENTS").table();
    const rt::Table* global = rt.global("GLOBAL_EVENTS").table();
    const rt::Table* help = rt.global("HELP_API_EVENTS").table();
    ASSERT_TRUE(common && global && help);
    EXPECT_EQ(common->fields.size(), 5u);
    EXPECT_EQ(common->get("OPEN_SCENE"), rt::Value("COMMON_EVENT_OpenScene"));
    EXPECT_EQ(common->get("SHOW_TOAST"), rt::Value(layer::CommonEvents::SHOW_TOAST));
    EXPECT_EQ(global->fields.size(), 8u);
    EXPECT_EQ(global->get("G_EVENT_CALL_CHARGE_SUCCESS"), rt::Value("LuaCallChargeComplate"));
    EXPECT_EQ(help->get("HELP_API_RESP"), rt::Value("HELP_API_EVENT_HelpAPIResp"));

    // A user that changed a table gets the agreed names back on the next load.
    rt.global("COMMON_EVENTS").table()->set("OPEN_SCENE", "changed");
    rt.unload("app.event.CommonEvent");
    rt.require("app.event.CommonEvent");
    EXPECT_EQ(rt.global("COMMON_EVENTS").table()->get("OPEN_SCENE"), rt::Value("COMMON_EVENT_OpenScene"));
}

}  // namespace
