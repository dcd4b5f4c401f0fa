/*
 * Covers the data side of the exchange center: its global tables, the store for the current
 * exchange, the records read from the bridge or from JSON, and the module that registers its
 * classes. Modules are loaded by name through the runtime's require, which runs them once and
 * keeps the result until they are unloaded, so each test loads what it needs first. The store
 * hands out the very objects it was given, while the record readers build new ones or refuse the
 * input. Refused JSON gives an error kind and a short message, never a half-filled record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/init.h"
#include "app/managers/ProxyManager.h"
#include "layer/BuildInEx/BuildInExFixture.h"

namespace {

using buildinex_testing::dump;
using layer::PrizeParseError;
using ::testing::HasSubstr;

class BuildInExDataTest : public testing_support::LayerTest {
protected:
    std::shared_ptr<layer::BuildInExData> load()
    {
        // The module must be loaded before the store is asked for, since loading it is what
        // creates the store. When it is loaded already, this changes nothing.
        rt.require("BuildInEx.data.BuildInExData");
        return layer::buildInExData(rt);
    }
};

TEST_F(BuildInExDataTest, GlobalTablesHoldEveryKeyAndValue)
{
    rt.require("BuildInEx.Custom.BuildInExConstant");
    rt.require("BuildInEx.event.BuildInExEvents");
    // The dump lists keys in sorted order and includes all of them, so a key added, lost or
    // renamed fails here as well as a changed value.
    EXPECT_EQ(dump(rt.global("BuildInExConstant")),
              "[]{BackgroundZOrder=0,BottomLayerZOrder=2,CenterLayerZOrder=1,ExDisclaimer=10,ExIntroduce=11,"
              "ExTelFid=20020102,ExTicketFid=20020103,ItemHeight=263,ItemWidth=290,PopupZOrder=102,TopLayerZOrder=2,"
              "tagNeedCoupon=100,tagPopup=101,typeEntityEx=103,typeTeleEx=104,zorderRunningSceneChild=20000}");
    EXPECT_TRUE(rt.global("BuildInExConstant").table()->get("ItemWidth").type() == rt::Value::Type::Number);
    EXPECT_EQ(dump(rt.global("BuildInExRuleDescTag")), "[]{Change=3,CheckBox=1,Close=0,OK=2}");
    EXPECT_EQ(dump(rt.global("BuildInExRepState")), "[]{Discount=2,General=0,HotSale=1,Less=4,New=3}");
    EXPECT_EQ(dump(rt.global("BuildInExRes")), "[]{s_Background=\"BuildInEx/background.jpg\"}");
    // Some names and values do not match in wording, such as CloseBuildInEx and its
    // ReturnHallScene text. The expected text holds them as they are, since senders and listeners
    // must agree on the value.
    EXPECT_EQ(dump(rt.global("BuildInEx_Events")),
              "[]{BindPhoneCallback=\"BuildInEx_Event_BindPhoneCallback\","
              "BuildInExOper=\"BuildInEx_Event_BuildInExOper\",CloseBuildInEx=\"BuildInEx_Event_ReturnHallScene\","
              "GetRewardSuccess=\"BuildInEx_Event_GetRewardSuccess\",GoodBoxData=\"BuildInEx_Event_GoodBoxData\","
              "GoodDetail=\"BuildInEx_Event_GoodDetail\",Main_Entry=\"BuildInEx_Event_mainEntry\","
              "MyDetailList=\"BuildInEx_Event_MyDetailList\",MyRewardList=\"BuildInEx_Event_MyRewardList\","
              "RuleDescRep=\"BuildInEx_Event_RuleDescRep\",ShopDataResponse=\"BuildInEx_Event_ShopDataResponse\","
              "ShopListData=\"BuildInEx_Event_BuildInExListData\",UpdateShopData=\"BuildInEx_Event_UpdateShopData\","
              "setAddressInfo=\"BuildInEx_Event_setAddressInfo\"}");
}

TEST_F(BuildInExDataTest, UnsetSlotsGiveAnEmptyPrizeAndNoValueElsewhere)
{
    const auto data = load();
    const auto info = data->getExchangeInfo();
    // The prize slot differs from the others: when unset it gives a record with no fields, so
    // callers can read its fields without a null check. The other getters report that there is no
    // value.
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->ExchID || info->Name || info->ObjectType || info->Count);
    EXPECT_EQ(data->getAddrInput(), nullptr);
    EXPECT_EQ(data->getInputPhoneNum(), std::nullopt);
    EXPECT_EQ(data->getBuildInExResult(), nullptr);
    EXPECT_TRUE(data->getBuildInExList().isNil());
    EXPECT_EQ(data->getTicketCnt(), std::nullopt);
}

TEST_F(BuildInExDataTest, SettersKeepTheVeryRecordAndNoValueClears)
{
    const auto data = load();
    auto input = std::make_shared<layer::BuildInExAddrInput>(layer::BuildInExAddrInput{"13912345678", "Li", "Road"});
    data->setAddrInput(input);
    // Pointers are compared, not contents: the store shares the record with its caller.
    EXPECT_EQ(data->getAddrInput(), input);
    // A change made through the caller's pointer is seen in the store without another set call,
    // because no copy was made.
    input->Address = "Lane";
    EXPECT_EQ(data->getAddrInput()->Address, "Lane");

    auto prize = std::make_shared<layer::BuildInExPrize>();
    prize->Name = "Mug";
    data->setExchangeInfo(prize);
    EXPECT_EQ(data->getExchangeInfo(), prize);

    data->setInputPhoneNum("13800138000");
    EXPECT_EQ(data->getInputPhoneNum(), "13800138000");

    data->setAddrInput(nullptr);
    data->setExchangeInfo(nullptr);
    data->setInputPhoneNum(std::nullopt);
    EXPECT_EQ(data->getAddrInput(), nullptr);
    EXPECT_EQ(data->getInputPhoneNum(), std::nullopt);
    // After clearing, the getter goes back to an empty record. This checks that it is neither the
    // old prize nor one that still has its name.
    EXPECT_NE(data->getExchangeInfo(), prize);
    EXPECT_FALSE(data->getExchangeInfo()->Name);
}

TEST_F(BuildInExDataTest, ReloadingTheModuleGivesANewEmptyStore)
{
    const auto first = load();
    first->setInputPhoneNum("13800138000");
    EXPECT_EQ(load(), first);  // cached: the same store
    // Unloading drops the cached module, so the next require runs it again and makes a new store.
    // Code that holds on to a store across this point keeps the old one.
    rt.unload("BuildInEx.data.BuildInExData");
    const auto second = load();
    // The first store is still held here, so the new one cannot have been given its address and
    // the comparison is sound.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getInputPhoneNum(), std::nullopt);
}

TEST_F(BuildInExDataTest, CommonResultFromTheBridgesRecord)
{
    auto record = rt::Table::make();
    record->set("kUserId", 123);
    record->set("kResult", 1);
    record->set("kReason", "stock");
    record->set("kReasonType", -3);
    const auto result = layer::BuildInExResult::fromRecord(record);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->kUserId, 123);
    EXPECT_EQ(result->kResult, 1);
    EXPECT_EQ(result->kReason, "stock");
    EXPECT_EQ(result->kReasonType, -3);

    // One field of the wrong type refuses the whole record, even though the other three are still
    // good.
    record->set("kReason", 5);
    EXPECT_EQ(layer::BuildInExResult::fromRecord(record), nullptr);
    // Nil in place of a table gives null as well, so a caller has one test for both kinds of bad
    // input.
    EXPECT_EQ(layer::BuildInExResult::fromRecord(rt::kNil), nullptr);
}

struct PrizeCase {
    std::string json;
    PrizeParseError error;
    // Null for the refused texts, so it may be read only after the result is known to be ok.
    const char* record;  // fields as text when parsed; ObjectType as JSON
    bool phoneCredit;
    std::string message;  // part of the message when it fails
};

std::string show(const layer::BuildInExPrize& p)
{
    // Unset fields show as "-", which keeps a missing number apart from a zero.
    const auto opt = [](const auto& v) { return v ? std::to_string(*v) : std::string("-"); };
    // ObjectType is shown as JSON because it may be a number or a text: 4 and "4" would otherwise
    // look alike, though just the number counts as phone credit.
    return "ExchID=" + opt(p.ExchID) + " Name=" + (p.Name ? *p.Name : "-")
        + " ObjectType=" + (p.ObjectType ? p.ObjectType->dump() : "-") + " Count=" + opt(p.Count);
}

TEST_F(BuildInExDataTest, PrizeRecordFromJson)
{
    // Whole numbers may be written as 5.0, which reads as 5, but 5.5 is refused, and so is
    // 4294967296, which is 2 to the 32nd and does not fit an int. A null field counts as absent
    // and unknown fields are ignored. Syntax comes before types: the text with Name 5 and an
    // unclosed Count is Malformed, not WrongType. In the last case the quote stops at 40 bytes,
    // the opening quotation mark and 39 letters.
    const PrizeCase cases[] = {
        {R"({"ExchID":1001,"Name":"10元话费","ObjectType":4,"Count":5})", PrizeParseError::None,
         "ExchID=1001 Name=10元话费 ObjectType=4 Count=5", true, ""},
        {R"({"ObjectType":"4"})", PrizeParseError::None, "ExchID=- Name=- ObjectType=\"4\" Count=-", false, ""},
        {R"({"ObjectType":4.0,"Count":5.0})", PrizeParseError::None, "ExchID=- Name=- ObjectType=4.0 Count=5", true,
         ""},
        {R"({"ObjectType":3})", PrizeParseError::None, "ExchID=- Name=- ObjectType=3 Count=-", false, ""},
        {R"({"ObjectType":4.5})", PrizeParseError::None, "ExchID=- Name=- ObjectType=4.5 Count=-", false, ""},
        {"{}", PrizeParseError::None, "ExchID=- Name=- ObjectType=- Count=-", false, ""},
        {R"({"Name":null,"ExchID":7})", PrizeParseError::None, "ExchID=7 Name=- ObjectType=- Count=-", false, ""},
        {R"({"EquipID":42,"Extra":[1,{"a":2}],"Name":"Mug"})", PrizeParseError::None,
         "ExchID=- Name=Mug ObjectType=- Count=-", false, ""},
        {"", PrizeParseError::Empty, nullptr, false, "empty text"},
        {" \n\t", PrizeParseError::Empty, nullptr, false, "empty text"},
        {R"({"ExchID":1001)", PrizeParseError::Malformed, nullptr, false, "not valid JSON"},
        {"ExchID=1001", PrizeParseError::Malformed, nullptr, false, "not valid JSON"},
        {"[1,2]", PrizeParseError::NotAnObject, nullptr, false, "JSON array, not an object"},
        {"4", PrizeParseError::NotAnObject, nullptr, false, "JSON number, not an object"},
        {"null", PrizeParseError::NotAnObject, nullptr, false, "JSON null, not an object"},
        {R"({"ExchID":"1001"})", PrizeParseError::WrongType, nullptr, false, R"("ExchID" must be a whole number)"},
        {R"({"ExchID":4294967296})", PrizeParseError::WrongType, nullptr, false, "4294967296"},
        {R"({"Count":5.5})", PrizeParseError::WrongType, nullptr, false, R"("Count" must be a whole number)"},
        {R"({"Count":true})", PrizeParseError::WrongType, nullptr, false, "got boolean true"},
        {R"({"Name":5})", PrizeParseError::WrongType, nullptr, false, R"("Name" must be a text, got number 5)"},
        {R"({"ObjectType":[4]})", PrizeParseError::WrongType, nullptr, false, R"("ObjectType" must be a number or)"},
        // The host's text is quoted escaped: DEL and U+009B, a terminal's CSI.
        {R"({"Count":"\u007f\u009b[31m"})", PrizeParseError::WrongType, nullptr, false,
         R"(got string "\x7f\xc2\x9b[31m")"},
        // A host text of any depth or length gives a short message, not a crash.
        {R"({"ExchID":)" + std::string(200000, '[') + std::string(200000, ']') + "}", PrizeParseError::Malformed,
         nullptr, false, "nested deeper than 64 levels"},
        {R"({"Name":5,"Count":")" + std::string(100000, 'x'), PrizeParseError::Malformed, nullptr, false,
         "not valid JSON"},
        {R"({"Name":")" + std::string(5000, 'n') + R"(","Count":")" + std::string(5000, 'c') + "\"}",
         PrizeParseError::WrongType, nullptr, false,
         R"("Count" must be a whole number that fits an int, got string ")" + std::string(39, 'c') + "..."},
    };
    for (const PrizeCase& c : cases) {
        // Some texts are hundreds of thousands of bytes long, so the trace shows just the first
        // 80.
        SCOPED_TRACE(c.json.substr(0, 80));
        const layer::PrizeParseResult result = layer::parsePrizeRecord(c.json);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.ok(), c.error == PrizeParseError::None);
        if (result.ok()) {
            EXPECT_EQ(show(*result.record), c.record);
            // Phone credit depends on ObjectType being the number 4: 4 and 4.0 qualify, while "4",
            // 3, 4.5 and a missing field do not.
            EXPECT_EQ(result.record->isPhoneCredit(), c.phoneCredit);
            EXPECT_TRUE(result.message.empty());
        } else {
            EXPECT_THAT(result.message, HasSubstr(c.message));
            EXPECT_THAT(result.message, ::testing::StartsWith("prize record: "));
            // The bound holds for the huge inputs too, so a message can go into a log line
            // whatever the host sent.
            EXPECT_LE(result.message.size(), 200u);
        }
    }
}

// A field of the wrong type is described, not serialised whole; a document
// nested past the bound is refused before anything is built from it.
TEST_F(BuildInExDataTest, DeeplyNestedPrizeRecordsAreRefusedInOneLine)
{
    // The outer object is a level as well: 63 arrays inside it make 64, the deepest that is still
    // parsed, and the fault is then the type of Name. With 100000 the text is refused for its
    // depth.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const struct {
        std::string json;
        PrizeParseError error;
        const char* message;
    } cases[] = {
        {R"({"ExchID":1,"Count":1,"Name":)" + nested(100000) + "}", PrizeParseError::Malformed,
         "nested deeper than 64 levels"},
        {R"({"ExchID":1,"Count":1,"Name":)" + nested(63) + "}", PrizeParseError::WrongType,
         R"("Name" must be a text, got array [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...)"},
        {R"({"Name":")" + std::string(100000, 'x') + R"("})", PrizeParseError::None, nullptr},
        {R"({"Count":")" + std::string(100000, 'x') + R"("})", PrizeParseError::WrongType, "got string \"xxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 60));
        const layer::PrizeParseResult result = layer::parsePrizeRecord(c.json);
        EXPECT_EQ(result.error, c.error);
        // The long Name is valid and has no message to check. It shows that length alone does not
        // get a text refused.
        if (c.message) {
            EXPECT_THAT(result.message, HasSubstr(c.message));
            EXPECT_LT(result.message.size(), 200u);
        }
    }
}

TEST_F(BuildInExDataTest, InitMergesTheThreeRegistriesAndTheProxyManagerMakesTheProxy)
{
    // The init module is added to the runtime's catalogue first, so that the require below can
    // find it by name.
    rt.catalogue().push_back({"BuildInEx.init", layer::loadBuildInExInit});
    rt.require("app.managers.ZZFacade");
    rt.require("packages.framebase.NetWorkBridge");
    // The registry already holds an entry before init runs. Both entries must be there afterwards,
    // which shows that init merges into the existing table and does not replace it.
    rt.setGlobal("ProxyRegistry", rt::Table::make());
    rt.global("ProxyRegistry").table()->set("TIMER", "app.proxy.Toolkits.TimerProxy");
    rt.require("BuildInEx.init");

    // These two registries were not set up by the test, so they hold just what init and the
    // modules loaded before it put there.
    EXPECT_EQ(dump(rt.global("ControllerRegistry")),
              "[]{BuildInEx_Scene=\"BuildInEx.controller.BuildInExController\"}");
    EXPECT_EQ(dump(rt.global("MediatorRegistry")), "[]{BuildInEx_Mediator=\"BuildInEx.mediator.BuildInExMediator\"}");
    EXPECT_EQ(dump(rt.global("ProxyRegistry")),
              "[]{BuildInEx_Proxy=\"BuildInEx.proxy.BuildInExProxy\",TIMER=\"app.proxy.Toolkits.TimerProxy\"}");

    rt.require("app.managers.ProxyManager");
    // The proxy is asked for by the module path stored in the registry, so this also proves that
    // the registered path can be loaded. The cast gives null if another class of proxy came back.
    const auto proxy = std::dynamic_pointer_cast<layer::BuildInExProxy>(
        layer::proxyMgr(rt)->retrieveProxy(rt.global("ProxyRegistry").table()->get("BuildInEx_Proxy")));
    ASSERT_NE(proxy, nullptr);
    // The proxy comes with its network bridge already in place, with no further call from the
    // test.
    EXPECT_NE(proxy->net(), nullptr);
    // Loading the proxy class loaded the data store, the events and the constants.
    EXPECT_TRUE(rt.hasGlobal("G_BuildInExData"));
    // The test did not require these modules itself. They are here because the proxy's module
    // loads what it depends on.
    EXPECT_TRUE(rt.hasGlobal("BuildInEx_Events"));
    EXPECT_TRUE(rt.hasGlobal("BuildInExConstant"));
}

}  // namespace
