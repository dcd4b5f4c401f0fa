// The road into the exchange center: scene type 11, the overlay and its first
// form, closing, refused prize records, and the loading counter.

#include "BuildInEx/mediator/Bean/BIEntityAddrAdd.h"
#include "BuildInEx/mediator/Bean/BITelExchange.h"
#include "ExchangeScreens.h"

namespace {

using namespace buildinex_testing;
using layer::BIEntityAddrAdd;
using layer::BITelExchange;

class BuildInExEntryTest : public ExchangeScreensTest {};

// The kind of the prize alone picks the first form, and each row demands that the other form is
// absent.
TEST_F(BuildInExEntryTest, SceneType11PutsTheOverlayOnTheRunningSceneWithTheFormOfThePrize)
{
    struct Case {
        const char* json;
        bool phoneForm;
    };
    // Only a numeric ObjectType of 4 gives the phone form: 4 and 4.0 both count, while the text
    // "4" does not and falls to the address form. A record with no ObjectType at all also opens
    // the address form, and so does one that carries an unknown key such as "Other".
    const Case cases[] = {
        {R"({"ExchID":1,"Name":"10元","ObjectType":4,"Count":10})", true},
        {R"({"ExchID":1,"Name":"10元","ObjectType":4.0,"Count":10})", true},
        {R"({"ExchID":1,"Name":"10元","ObjectType":4,"Count":10,"EquipID":"x"})", true},  // a bad picture id is dropped
        {R"({"ExchID":1,"Name":"杯","ObjectType":3,"Count":1})", false},
        {R"({"ExchID":1,"Name":"杯","ObjectType":"4","Count":1})", false},
        {R"({"ExchID":1,"Name":"杯","Count":1,"Other":[1]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        enter(c.json);
        auto all = overlays();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_STREQ(all[0]->typeName(), "BuildInExScene");
        EXPECT_EQ(all[0]->getLocalZOrder(), 20000);
        EXPECT_EQ(all[0]->getContentSize(), (engine::Size{0, 0}));
        EXPECT_EQ(layer::BuildInExScene::getBuildInScene(rt), all[0]);
        EXPECT_EQ(popup<BITelExchange>() != nullptr, c.phoneForm);
        EXPECT_EQ(popup<BIEntityAddrAdd>() != nullptr, !c.phoneForm);
        EXPECT_EQ(*store()->getExchangeInfo()->ExchID, 1);
        // The overlay has to go before the next row, because a further entry adds an overlay
        // beside the present one and the size check of 1 would then fail.
        all[0]->removeFromParent();
        EXPECT_EQ(layer::BuildInExScene::getBuildInScene(rt), nullptr) << "no overlay once it is removed";
    }
    EXPECT_THAT(hostCalls(""), IsEmpty()) << "opening sends nothing and shows no animation";
}

TEST_F(BuildInExEntryTest, EveryEntryStartsWithoutTheInputsOfAnEarlierOne)
{
    // Both inputs are planted before the entry, so the empty values below can only come from the
    // entry clearing them.
    store()->setInputPhoneNum("13900000000");
    store()->setAddrInput(std::make_shared<layer::BuildInExAddrInput>(layer::BuildInExAddrInput{"1", "2", "3"}));
    // The bound number differs from the typed 13900000000, so the check on the form tells which of
    // the two sources it was filled from.
    host.dataBridge().phoneNum = "13812345678";
    enter(kPhonePrize);
    EXPECT_EQ(store()->getInputPhoneNum(), std::nullopt);
    EXPECT_EQ(store()->getAddrInput(), nullptr);
    EXPECT_EQ(popup<BITelExchange>()->getPhoneNum(), "13812345678") << "at most the host's bound number";

    // The first entry cleared the address, so it is planted again for the goods form, which would
    // otherwise have nothing stale to show. The host's bound number is still set here, yet the
    // address form must open with an empty phone: only the phone form takes that number over.
    store()->setAddrInput(std::make_shared<layer::BuildInExAddrInput>(layer::BuildInExAddrInput{"1", "2", "3"}));
    enter(kGoodsPrize);
    auto form = popup<BIEntityAddrAdd>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getPhoneNum(), "");
    EXPECT_EQ(form->getName(), "");
    EXPECT_EQ(form->getAddress(), "");
}

TEST_F(BuildInExEntryTest, TwoEntriesLeaveTwoOverlaysAndEachCloseRemovesTheOldest)
{
    enter(kGoodsPrize);
    enter(kPhonePrize);
    auto all = overlays();
    ASSERT_EQ(all.size(), 2u);
    // The lookup gives the newest overlay, while the close event below takes all[0] first. Code
    // that looks the overlay up and then closes may thus be dealing with two different ones.
    EXPECT_EQ(layer::BuildInExScene::getBuildInScene(rt), all[1]);
    ASSERT_NE(popup<BITelExchange>(), nullptr) << "the second entry's form is in the second overlay";

    layer::facade(rt)->dispatchCustomEvent(std::string(layer::BuildInEx_Events::CloseBuildInEx));
    EXPECT_THAT(overlays(), ElementsAre(all[1]));
    layer::facade(rt)->dispatchCustomEvent(std::string(layer::BuildInEx_Events::CloseBuildInEx));
    EXPECT_THAT(overlays(), IsEmpty());
    layer::facade(rt)->dispatchCustomEvent(std::string(layer::BuildInEx_Events::CloseBuildInEx));
    EXPECT_THAT(hall->getChildren(), IsEmpty()) << "no tagged child: nothing happens";
}

TEST_F(BuildInExEntryTest, PrizeThatCannotBeClaimedIsRefusedBeforeAnyScreenOpens)
{
    struct Case {
        // The message is compared as a prefix, so a row may stop early, as the one for a wrong
        // type does after "must be".
        const char* name;
        const char* json;  // null: the key is never set
        const char* message;
    };
    // Texts that are unset, empty or blank share one message. A key holding null counts as
    // missing, and all missing keys are named together: Name is null and Count absent in the last
    // row, so both appear.
    const Case cases[] = {
        {"unset key", nullptr, "prize record: empty text"},
        {"empty text", "", "prize record: empty text"},
        {"blanks", "  \n", "prize record: empty text"},
        {"malformed", R"({"ExchID":1,)", "prize record: not valid JSON"},
        {"not an object", R"([1001,"10元",4,5])", "prize record: JSON array, not an object"},
        {"wrong type", R"({"ExchID":"x","Name":"n","Count":1})", "prize record: \"ExchID\" must be"},
        {"no ExchID", R"({"Name":"10元","ObjectType":4,"Count":5})",
         "prize record: no \"ExchID\", which the exchange request needs"},
        {"no Name nor Count", R"({"ExchID":1,"ObjectType":3,"Name":null})",
         "prize record: no \"Name\", \"Count\", which the exchange request needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without the key, so the row with a null text really runs with nothing
        // stored.
        engine.userDefault().deleteValueForKey("BuildInExData");
        // The search below takes the first line of stars, which would be that of an earlier row if
        // the old lines were kept.
        lines.clear();
        // enter() needs a text to work with, so the unset key goes to scene type 11 directly.
        if (c.json)
            enter(c.json);
        else
            run(11);
        EXPECT_THAT(overlays(), IsEmpty());
        EXPECT_EQ(layer::BuildInExScene::getBuildInScene(rt), nullptr);
        EXPECT_THAT(hostCalls(""), IsEmpty()) << "no animation left on, nothing sent";
        // Reported through the error handler, between two lines of stars.
        const std::string stars(46, '*');
        auto first = std::find(lines.begin(), lines.end(), stars);
        // The report is three lines long and the next checks read the second and third, so both
        // must exist: a report starting at index 0 needs at least 3 lines.
        ASSERT_LT(first + 2, lines.end());
        EXPECT_EQ(*(first + 2), stars);
        EXPECT_THAT(*(first + 1), ::testing::StartsWith(std::string("<BuildInExScene | parseData - ") + c.message));
    }
    enter(kPhonePrize);
    EXPECT_EQ(overlays().size(), 1u) << "a refused entry leaves nothing in the way of the next";
}

TEST_F(BuildInExEntryTest, LoadingCounterShowsTheHostAnimationOnceAndHidesItWithTheLast)
{
    auto counter = layer::loadingMgr(rt);
    // The accessor and the runtime's global name must give the same object, or two counters would
    // be kept for one animation.
    EXPECT_EQ(rt.globalObject<layer::BIExLoadingMgr>("BuildInBIExLoadingMgr"), counter);
    // Two shows raise the count to 2 but reach the host once. The first hide brings it to 1, so
    // the animation stays on.
    counter->show();
    counter->show();
    counter->hide();
    EXPECT_TRUE(counter->isShow());
    EXPECT_TRUE(host.isLoadingAnimShown());
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim"));
    // The first of these hides takes the count to 0 and stops the animation; the second finds it
    // at 0 and reaches the host no more, which is why one hide line is expected.
    counter->hide();
    counter->hide();
    EXPECT_FALSE(counter->isShow());
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim"));
    counter->hideAll();
    EXPECT_THAT(loading(), ElementsAre("showCppLoadingAnim", "hideCppLoadingAnim", "hideCppLoadingAnim"))
        << "hideAll at 0 still hides";
    EXPECT_EQ(counter->reference(), 0);
}

}  // namespace
