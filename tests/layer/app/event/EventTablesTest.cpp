/*
 * Loads event modules through the runtime and compares the global tables they publish with the C++
 * rows and with literal names. The first test follows a table through load, change, unload and
 * reload; the second walks a list of module, global and rows. Both read the tables by global name,
 * so a module has to be required before its table is looked up.
 */
#include <gtest/gtest.h>

#include <span>

#include "BuildInEx/event/BuildInExEvents.h"
#include "app/event/AuctionSceneEvent.h"
#include "app/event/CommonEvent.h"
#include "app/event/HelpAPIEvent.h"
#include "app/event/SoundEvent.h"
#include "app/event/TestCase/ExampleEvent.h"
#include "app/event/TestCase/TesterEvent.h"
#include "app/event/template/TemplateEvent.h"
#include "support/LayerTest.h"

namespace {

class EventTablesTest : public testing_support::LayerTest {};

TEST_F(EventTablesTest, TablesHoldTheAgreedNamesAndAreSetAnewOnEveryLoad)
{
    // Two modules give three tables here: CommonEvent publishes both COMMON_EVENTS and
    // GLOBAL_EVENTS.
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
    // Key and name differ in wording, so a name can't be worked out from its key; the literal pins
    // the exact spelling.
    EXPECT_EQ(global->get("G_EVENT_CALL_CHARGE_SUCCESS"), rt::Value("LuaCallChargeComplate"));
    EXPECT_EQ(help->get("HELP_API_RESP"), rt::Value("HELP_API_EVENT_HelpAPIResp"));

    // A user that changed a table gets the agreed names back on the next load.
    rt.global("COMMON_EVENTS").table()->set("OPEN_SCENE", "changed");
    // The unload makes the next require run the module again, which is what restores the row.
    rt.unload("app.event.CommonEvent");
    rt.require("app.event.CommonEvent");
    EXPECT_EQ(rt.global("COMMON_EVENTS").table()->get("OPEN_SCENE"), rt::Value("COMMON_EVENT_OpenScene"));
}

TEST_F(EventTablesTest, EveryModulePublishesExactlyItsRowsUnderItsGlobal)
{
    struct Case {
        const char* module;
        const char* global;
        std::span<const layer::EventRow> rows;
    };
    const Case cases[] = {
        {"app.event.CommonEvent", "COMMON_EVENTS", layer::CommonEvents::all},
        {"app.event.CommonEvent", "GLOBAL_EVENTS", layer::GlobalEvents::all},
        {"app.event.HelpAPIEvent", "HELP_API_EVENTS", layer::HelpAPIEvents::all},
        {"app.event.SoundEvent", "SOUND_EVENTS", layer::SoundEvents::all},
        {"app.event.AuctionSceneEvent", "AUCTION_SCENE_EVENTS", layer::AuctionSceneEvents::all},
        {"BuildInEx.event.BuildInExEvents", "BuildInEx_Events", layer::BuildInEx_Events::all},
        {"app.event.TestCase.TesterEvent", "TESTER_EVENTS", layer::TesterEvents::all},
        {"app.event.TestCase.ExampleEvent", "EXAMPLE_EVENTS", layer::ExampleEvents::all},
        {"app.event.template.TemplateEvent", "TEMPLATE_EVENTS", layer::TemplateEvents::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        rt.require(c.module);
        const rt::Table* table = rt.global(c.global).table();
        ASSERT_TRUE(table);
        // Equal sizes together with the row by row check below rule out extra keys as well as
        // absent ones.
        EXPECT_EQ(table->fields.size(), c.rows.size());
        for (const auto& [key, name] : c.rows)
            EXPECT_EQ(table->get(key), rt::Value(name)) << key;
    }
    // The loop compares with the constants themselves, so a changed constant would still pass
    // there. These literals catch it.
    EXPECT_EQ(rt.global("AUCTION_SCENE_EVENTS").table()->get("MAIN_ENTRY"), rt::Value("AUCTION_SCENE_EVENT_MainEntry"));
    EXPECT_EQ(rt.global("SOUND_EVENTS").table()->get("SILENCE_CHANGED"), rt::Value("SOUND_EVENT_Silence_Changed"));
}

}  // namespace
