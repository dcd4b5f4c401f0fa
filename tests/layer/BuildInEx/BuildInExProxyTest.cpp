/*
 * Checks the exchange proxy from both ends: the exact bytes each request puts on the wire, and
 * what a reply leaves in the store and raises as an event. A request is checked, its reply id
 * registered and the message sent; the reply is then stored, its registration usually dropped, and
 * the event raised last. Much of the testing is about that order, since listeners read the store
 * and may send again from inside the event. The fixture supplies the host call log, the console
 * lines and the list of raised events on which the checks rest.
 */
#include "BuildInEx/proxy/BuildInExProxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layer/BuildInEx/BuildInExFixture.h"

namespace {

using buildinex_testing::dump;
using layer::BuildInExPlayerInfo;
using layer::BuildInExPrize;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace E = layer::BuildInEx_Events;

// The adapter's console lines print this id in decimal, as 1116421.
constexpr std::int32_t kOper = 0x110905;

// Sets the four fields used here and leaves the others of the prize unset. Tests of missing fields
// reset one of these afterwards.
BuildInExPrize prize(std::int32_t exchId, const char* name, int objectType, std::int32_t count)
{
    BuildInExPrize p;
    p.ExchID = exchId;
    p.Name = name;
    p.ObjectType = objectType;
    p.Count = count;
    return p;
}

// All four values are present, even when a text is empty. An empty text is sent as such, whereas
// an unset field makes the request refuse.
BuildInExPlayerInfo player(std::int32_t coupon, const char* realName, const char* phone, const char* address)
{
    return {coupon, realName, phone, address};
}

// A common result: id, kUserId 123, kResult, kReason, kReasonType.
std::string commonResult(const char* id, const char* result, const char* reason, const char* reasonType)
{
    // The arguments are hex text just as on the wire: one byte for the result, a two-byte length
    // with its bytes for the reason, and two signed bytes for the reason type.
    return std::string(id) + "0000007b" + result + reason + reasonType;
}

class BuildInExProxyTest : public buildinex_testing::BuildInExTest {
protected:
    BuildInExProxyTest()
    {
        proxy = makeProxy();
        // Creating the proxy may leave calls and console lines of its own. They are dropped so
        // that tests can compare the whole log with what their request did.
        host.callLog().clear();
        lines.clear();
    }
    // The standard valid claim for tests that care about the answer rather than the request. It
    // returns whether the request was sent.
    bool claim()
    {
        return proxy->requestBuildInExOper(prize(1001, "10元话费", 4, 5), player(5, "", "13800138000", ""));
    }

    std::shared_ptr<layer::BuildInExProxy> proxy;
};

TEST_F(BuildInExProxyTest, ExchangeRequestRegistersThenSendsEveryFieldInOrder)
{
    struct Claim {
        const char* name;
        BuildInExPrize prize;
        BuildInExPlayerInfo info;
        const char* send;
    };
    // In both rows 63 is the type, 99. Lengths count bytes: 10元话费 is two digits and three
    // characters of three bytes, 11 in all or 000b, and 张三 is 0006. The prize's name comes last,
    // after the player's texts.
    const Claim claims[] = {
        {"phone credit", prize(1001, "10元话费", 4, 5), player(5, "", "13800138000", ""),
         "send 110905 11090563"
         "000003e9"
         "00000000"
         "00000005"
         "0000"
         "000b3133383030313338303030"
         "0000"
         "000b3130e58583e8af9de8b4b9"},
        {"goods", prize(2002, "Mug", 3, 1), player(1, "张三", "13912345678", "Road 1"),
         "send 110905 11090563"
         "000007d2"
         "00000000"
         "00000001"
         "0006e5bca0e4b889"
         "000b3133393132333435363738"
         "0006526f61642031"
         "00034d7567"},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.name);
        host.callLog().clear();
        EXPECT_TRUE(proxy->requestBuildInExOper(c.prize, c.info));
        EXPECT_THAT(host.callLog().lines(), ElementsAre("registerRootMsgId 110905", c.send));
        // The host's registration and the adapter's entry are separate records, and a request has
        // to make both.
        EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 1u);
        root(commonResult("110905", "00", "0000", "0000"));  // answered: the next claim starts afresh
    }
}

TEST_F(BuildInExProxyTest, AnswerIsStoredThenItsRegistrationDroppedThenTheEventRaised)
{
    std::string seen;
    // Takes a snapshot while the event is being raised, because a check made after the answer
    // could not tell whether storing and dropping came before it.
    const auto listener = layer::facade(rt)->addCustomEventListener(E::BuildInExOper, [&](engine::EventCustom&) {
        const auto result = store()->getBuildInExResult();
        seen = result ? std::to_string(result->kResult) + "/" + result->kReason + "/"
                + std::to_string(result->kReasonType) + "/" + std::to_string(adapter()->rootMsgEntryCount(kOper))
                      : "none";
    });
    ASSERT_TRUE(claim());
    // Result 01, reason 0004 with the bytes of "okay", and fffd, which read as a signed 16-bit
    // number is -3.
    root(commonResult("110905", "01", "00046f6b6179", "fffd"));

    // The final 0 is the number of entries at the time of the event, so the registration was
    // already gone when the listener ran.
    EXPECT_EQ(seen, "1/okay/-3/0");
    EXPECT_THAT(events, ElementsAre(std::string(E::BuildInExOper)));
    const auto result = store()->getBuildInExResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->kUserId, 123);
    EXPECT_EQ(host.callLog().lines().back(), "unRegisterRootMsgId 110905");
}

TEST_F(BuildInExProxyTest, TwoClaimsBeforeAnAnswerLeaveOneRegistrationAndOneEvent)
{
    ASSERT_TRUE(claim());
    ASSERT_TRUE(claim());
    EXPECT_EQ(sends().size(), 2u);
    // The second claim reuses the id that is already registered. A second entry would survive the
    // first answer and let the next one through.
    EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 1u);

    root(commonResult("110905", "00", "0000", "0000"));
    // This answer carries reason type 1 to tell it from the first. It meets no registration, so
    // the stored 0 stays and no event follows.
    root(commonResult("110905", "00", "0000", "0001"));
    EXPECT_THAT(events, ElementsAre(std::string(E::BuildInExOper)));
    EXPECT_EQ(store()->getBuildInExResult()->kReasonType, 0);
    EXPECT_TRUE(printed("<ZZNetAdapter | rootMsgFilter - msgId(1116421) filter unregistered."));
}

TEST_F(BuildInExProxyTest, ClaimMadeAgainFromTheResultsListenerWaitsForTheNextAnswer)
{
    const auto listener = layer::facade(rt)->addCustomEventListener(E::BuildInExOper, [&](engine::EventCustom&) {
        // Claims only on the first event; without the condition every answer would set off another
        // claim.
        if (events.size() == 1) {
            EXPECT_TRUE(claim());
        }
    });
    ASSERT_TRUE(claim());
    root(commonResult("110905", "00", "0000", "0001"));
    EXPECT_EQ(events.size(), 1u);
    // The entry counted here is the one made inside the listener. It survives because the old
    // registration is dropped before the event; dropped afterwards, it would take the new one with
    // it and the second answer would be lost.
    EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 1u);
    root(commonResult("110905", "00", "0000", "0000"));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 0u);
}

TEST_F(BuildInExProxyTest, SetAddressAnswerOverwritesTheExchangeResult)
{
    ASSERT_TRUE(claim());
    root(commonResult("110905", "00", "0000", "0000"));
    // Holding this pointer keeps the first result alive, so the comparison below really shows a
    // new object and not the old one filled again.
    const auto exchange = store()->getBuildInExResult();
    ASSERT_TRUE(proxy->requestUpdateAddress(1, 42, "13912345678", "Li", "Road", 1));
    // Both kinds of answer have the common layout and share one slot in the store, so a listener
    // has to read its result before the other request is answered.
    root(commonResult("110907", "02", "0003e280a6", "0004"));
    const auto address = store()->getBuildInExResult();
    ASSERT_NE(address, nullptr);
    EXPECT_NE(address, exchange);
    EXPECT_EQ(address->kResult, 2);
    EXPECT_EQ(address->kReasonType, 4);
    EXPECT_THAT(events, ElementsAre(std::string(E::BuildInExOper), std::string(E::setAddressInfo)));
}

TEST_F(BuildInExProxyTest, RequestThatCannotBeBuiltOrSentIsRefusedAndLeavesNothingWaiting)
{
    struct Refusal {
        const char* name;
        // A std::function, because some rows capture the test or the long text.
        std::function<bool(layer::BuildInExProxy&)> call;
        const char* line;
    };
    // 65536 bytes, one more than the two-byte length in front of a text can express.
    const std::string longText(0x10000, 'x');
    // Nearly every row is refused before anything is registered. The positions in the messages
    // count the three id bytes as values 1 to 3: the type is value 4, the game id 5, and Address
    // 10 of the 11 in an exchange request. The listing requests have 8 values, which is why the
    // exchange writer turns one down.
    const Refusal cases[] = {
        {"prize without ExchID",
         [](auto& p) {
             auto noId = prize(1, "Mug", 3, 1);
             noId.ExchID.reset();
             return p.requestBuildInExOper(noId, player(1, "Li", "13912345678", "Road"));
         },
         "<BuildInExProxy | requestBuildInExOper - not sent: missing prize ExchID"},
        {"prize without Name, player without Phone",
         [](auto& p) {
             // Two fields are missing at once to show that the line names them all, the prize's
             // before the player's.
             auto noName = prize(1, "Mug", 3, 1);
             noName.Name.reset();
             auto noPhone = player(1, "Li", "", "Road");
             noPhone.Phone.reset();
             return p.requestBuildInExOper(noName, noPhone);
         },
         "<BuildInExProxy | requestBuildInExOper - not sent: missing prize Name, player Phone"},
        {"empty player info", [](auto& p) { return p.requestBuildInExOper(prize(1, "Mug", 3, 1), {}); },
         "not sent: missing player Coupon, player RealName, player Phone, player Address"},
        {"address too long",
         [&longText](auto& p) {
             return p.requestBuildInExOper(prize(1, "Mug", 3, 1), player(1, "Li", "1", longText.c_str()));
         },
         "not sent: Msg_BuildInEx_Oper_Send(110905): value 10 (Address) is a text of 65536 bytes"},
        {"type past a char", [](auto& p) { return p.requestUpdateAddress(300, 1, "1", "Li", "Road", 0); },
         "<BuildInExProxy | requestUpdateAddress - not sent: Msg_BuildInEx_Address_Send(110907): value 4 (type)"},
        {"tag that no reply drops",
         [](auto& p) {
             // A reply's registration is removed under the tag that belongs to its id. With
             // another tag it would stay for good, so the request is refused before it is made.
             return p.requestMsgBuildInExInfo({0x110901, 0x110902, "Other", 2, 0, 0, 0});
         },
         "<BuildInExProxy | requestMsgBuildInExInfo - not sent: reply 110902 with tag \"Other\" would never be "
         "dropped"},
        {"reply id of another tag",
         [](auto& p) { return p.requestMsgMyReward(0x110901, 0x110906, 4, E::MyRewardList); },
         "<BuildInExProxy | requestMsgMyReward - not sent: reply 110906 with tag"},
        {"send id without the eight-value writer",
         [](auto& p) { return p.requestMsgMyReward(kOper, 0x110908, 4, E::MyRewardList); },
         "not sent: Msg_BuildInEx_Oper_Send(110905): the request body has 8 values, 11 expected"},
        {"game id past an int",
         [this](auto& p) {
             // Two to the power of 40 does not fit the four bytes of the field. The result is kept
             // in a variable so that the usual id, 7, can be put back before the next row runs.
             host.dataBridge().gameId = 1LL << 40;
             const bool sent = p.requestMsgExDetail(1001);
             host.dataBridge().gameId = 7;
             return sent;
         },
         "<BuildInExProxy | requestMsgExDetail - not sent: Msg_BuildInEx_List_Send(110901): value 5 (game id)"},
        {"proxy without init",
         [this](auto&) {
             // The fixture's proxy has its writers on the same bridge, but they do not count for
             // this one: a writer belongs to the proxy that registered it.
             return makeProxy(false)->requestBuildInExOper(prize(1, "Mug", 3, 1), player(1, "Li", "1", "Road"));
         },
         "<BuildInExProxy | requestBuildInExOper - not sent: no writer of 110905 is registered for this proxy"},
        {"bridge replaced since init",
         [this](auto& p) {
             // This row has to stay last. The new bridge remains in place and has no writers, so a
             // row after it would be refused for that reason and not its own.
             rt.setGlobal("NetWorkBridge", std::make_shared<layer::NetWorkBridge>(rt));
             return p.requestMsgGoodBox(20020103);
         },
         "<BuildInExProxy | requestMsgGoodBox - not sent: no writer of 110801 is registered for this proxy"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        EXPECT_FALSE(c.call(*proxy));
        // The log is not cleared between rows, so this also shows that no earlier row registered
        // or sent anything.
        EXPECT_THAT(host.callLog().lines(), ElementsAre());
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back(), HasSubstr(c.line));
    }
    EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 0u);
    EXPECT_EQ(adapter()->msgEntryCount(0x110902), 0u);
}

TEST_F(BuildInExProxyTest, MessageTheBridgeDoesNotBuildIsReportedAndItsRegistrationDropped)
{
    // Replaces the proxy's writer with one that yields no buffer. The request passes its checks
    // and fails only when the message is built.
    bridge()->setMsgWriterReflex(
        kOper, [](const rt::ValueList&) { return zz::ZZBufferPtr(); }, proxy);
    EXPECT_FALSE(claim());
    // By then the reply id is already registered, so this failure has to undo it, unlike the
    // refusals above, which stop earlier.
    EXPECT_THAT(host.callLog().lines(), ElementsAre("registerRootMsgId 110905", "unRegisterRootMsgId 110905"));
    EXPECT_EQ(adapter()->rootMsgEntryCount(kOper), 0u);
    EXPECT_TRUE(printed("<BuildInExProxy | requestBuildInExOper - not sent: the bridge built no message 110905"));
}

zz::ZZBuffer& withId(zz::ZZBuffer& b, std::int32_t id)
{
    // Writes the id as three bytes, highest first: 0x110805 goes out as 11, 08, 05. The buffer is
    // returned so that the first field can be chained on.
    b.writeChar(id >> 16);
    b.writeChar(id >> 8);
    b.writeChar(id);
    return b;
}

TEST_F(BuildInExProxyTest, EveryOtherRequestAndItsReply)
{
    using Data = layer::BuildInExData;
    // A dash stands for a count that was never set, which keeps it apart from a stored 0.
    const auto counts = [](Data& d) {
        const auto show = [](std::optional<std::int64_t> v) { return v ? std::to_string(*v) : std::string("-"); };
        return "ticket=" + show(d.getTicketCnt()) + " tel=" + show(d.getTelCnt());
    };
    const auto goodBox = [](std::int32_t fid, std::int32_t count) {
        // Captures by value, since the writer is called long after goodBox has returned.
        return [=](zz::ZZBuffer& b) {
            withId(b, 0x110805).writeInt(7);
            b.writeInt(fid);
            b.writeInt(count);
        };
    };
    // One row is a full round trip. Whether reply is empty also decides which of the adapter's two
    // registries is checked and which way the answer comes in.
    struct Row {
        const char* name;
        std::function<bool(layer::BuildInExProxy&)> request;
        const char* send;
        std::int32_t replyId;
        std::function<void(zz::ZZBuffer&)> reply;  // a message; empty for a common result
        std::string_view event;
        std::function<std::string(Data&)> stored;
        const char* expected;
        // True for the item box replies, whose registration is kept after the answer, so further
        // ones still arrive.
        bool stays;
    };
    // The rows share one store and build on each other. Item 5 is neither voucher and sets no
    // count; 20020103, on the wire 01317b87, sets the ticket count to 12; 20020102 then adds 3 for
    // phone credit while the 12 remains.
    const Row rows[] = {
        {"goods detail", [](auto& p) { return p.requestMsgExDetail(1001); },
         "send 110901 11090105"
         "00000007"
         "000003e9"
         "00000000"
         "00000000",
         0x110904,
         [](zz::ZZBuffer& b) {
             withId(b, 0x110904);
             // The wire order is ExchID, EquipID, Price, NeedCoupon, Stock, ConvertedCount. The
             // expected dump lists them by name, so different values are used to show a swap.
             for (int v : {1001, 42, 10, 20, 3, 4})
                 b.writeInt(v);
             b.writeLengthAndString("d");
             b.writeLengthAndString("e");
         },
         E::GoodDetail, [](Data& d) { return dump(d.getGoodDetail()); },
         "[]{ConvertedCount=4,Desc=\"d\",EquipID=42,ExchID=1001,NeedCoupon=20,Price=10,Stock=3,endDate=\"e\"}", false},
        {"item box, another item", [](auto& p) { return p.requestMsgGoodBox(5); },
         "send 110801 11080103"
         "00000007"
         "00000005",
         0x110805, goodBox(5, 9), E::GoodBoxData, counts, "ticket=- tel=-", true},
        {"item box, exchange vouchers", [](auto& p) { return p.requestMsgGoodBox(20020103); },
         "send 110801 11080103"
         "00000007"
         "01317b87",
         0x110805, goodBox(20020103, 12), E::GoodBoxData, counts, "ticket=12 tel=-", true},
        {"item box, phone-credit vouchers", [](auto& p) { return p.requestMsgGoodBox(20020102); },
         "send 110801 11080103"
         "00000007"
         "01317b86",
         0x110805, goodBox(20020102, 3), E::GoodBoxData, counts, "ticket=12 tel=3", true},
        {"set address, phone before name in the call and after it on the wire",
         [](auto& p) { return p.requestUpdateAddress(1, 42, "13912345678", "Li", "Road", 1); },
         "send 110907 11090701"
         "0000002a"
         "00024c69"
         "000b3133393132333435363738"
         "0004526f6164"
         "01",
         0x110907,
         {},
         E::setAddressInfo,
         [](Data& d) { return d.getBuildInExResult() ? d.getBuildInExResult()->kReason : "none"; },
         "ok",
         false},
        {"exchange list",
         [](auto& p) {
             // The type and the last three numbers come from the call, 10, 20 and 30 going out as
             // 0a, 14 and 1e. The proxy puts the game id, 7, between them.
             return p.requestMsgBuildInExInfo({0x110901, 0x110902, std::string(E::ShopDataResponse), 2, 10, 20, 30});
         },
         "send 110901 11090102"
         "00000007"
         "0000000a"
         "00000014"
         "0000001e",
         0x110902,
         [](zz::ZZBuffer& b) {
             // UserID 1, Type 0 and MyCoupon 300, then an item count of 0, so ExchCenterID follows
             // at once.
             withId(b, 0x110902).writeInt(1);
             b.writeChar(0);
             b.writeInt(300);
             b.writeShort(0);
             b.writeInt(77);
         },
         E::ShopDataResponse, [](Data& d) { return dump(d.getBuildInExList()); },
         "[]{ExShopItem=[]{},ExchCenterID=77,MyCoupon=300,Type=0,UserID=1}", false},
        {"disclaimer",
         [](auto& p) {
             return p.requestMsgBuildInExInfo({0x110901, 0x110903, std::string(E::RuleDescRep), 10, 0, 0, 0});
         },
         "send 110901 1109010a"
         "00000007"
         "00000000"
         "00000000"
         "00000000",
         0x110903,
         [](zz::ZZBuffer& b) {
             // The closing short is the number of rules; 0 must give an empty table and not an
             // unset one.
             withId(b, 0x110903).writeChar(10);
             b.writeLengthAndString("r");
             b.writeShort(0);
         },
         E::RuleDescRep, [](Data& d) { return dump(d.getRuleDesc()); }, "[]{Desc=\"r\",RuleDesc=[]{},Type=10}", false},
        {"my prizes", [](auto& p) { return p.requestMsgMyReward(0x110901, 0x110908, 4, E::MyRewardList); },
         "send 110901 11090104"
         "00000007"
         "00000000"
         "00000000"
         "00000000",
         0x110908,
         [](zz::ZZBuffer& b) {
             withId(b, 0x110908).writeChar(4);
             b.writeInt(7);
             b.writeShort(0);
         },
         E::MyRewardList, [](Data& d) { return dump(d.getMyRewardList()); }, "[]{GameID=7,MyReward=[]{},Type=4}",
         false},
        {"my address records", [](auto& p) { return p.requestMsgMyReward(0x110901, 0x110906, 6, E::MyDetailList); },
         "send 110901 11090106"
         "00000007"
         "00000000"
         "00000000"
         "00000000",
         0x110906,
         [](zz::ZZBuffer& b) {
             // The short says how many records follow. This one has RecordID, RealName, Phone,
             // Address and Default, and the result is a list even for a single record.
             withId(b, 0x110906).writeShort(1);
             b.writeInt(3);
             b.writeLengthAndString("Li");
             b.writeLengthAndString("1");
             b.writeLengthAndString("R");
             b.writeChar(1);
         },
         E::MyDetailList, [](Data& d) { return dump(d.getMyDetailList()); },
         "[[]{Address=\"R\",Default=1,Phone=\"1\",RealName=\"Li\",RecordID=3}]{}", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both are cleared in each round so that exactly one send and one event can be expected.
        host.callLog().clear();
        events.clear();
        ASSERT_TRUE(r.request(*proxy));
        EXPECT_THAT(sends(), ElementsAre(r.send));
        const auto registered
            = [&] { return r.reply ? adapter()->msgEntryCount(r.replyId) : adapter()->rootMsgEntryCount(r.replyId); };
        EXPECT_EQ(registered(), 1u);
        if (r.reply) {
            auto buffer = zz::ZZBuffer::create();
            r.reply(*buffer);
            message(*buffer);
        } else {
            // The address row is the only one without a reply writer, so the id can be fixed here.
            // 00026f6b is the reason "ok" the row expects in the store.
            root(commonResult("110907", "00", "00026f6b", "0000"));
        }
        EXPECT_THAT(events, ElementsAre(std::string(r.event)));
        EXPECT_EQ(r.stored(*store()), r.expected);
        EXPECT_EQ(registered(), r.stays ? 1u : 0u);
    }
}

TEST_F(BuildInExProxyTest, UnknownIdIsIgnoredAndAnIncompleteResultClearsTheSlot)
{
    // The record is nil as well, so an unknown id must be turned away before its content is looked
    // at.
    proxy->onMsgRecvEvent(0x123456, rt::kNil);
    EXPECT_TRUE(events.empty());

    // Fills the slot first; otherwise the null check below would pass even if nothing had been
    // cleared.
    store()->setBuildInExResult(std::make_shared<layer::BuildInExResult>());
    auto partial = rt::Table::make();
    // Only one of the fields of a common result is there. Keeping the old result would let a
    // listener take it for this answer, so the slot is emptied.
    partial->set("kResult", 0);
    proxy->onMsgRecvEvent(kOper, partial);
    EXPECT_EQ(store()->getBuildInExResult(), nullptr);
    EXPECT_TRUE(printed("<BuildInExProxy | onMsgRecvEvent - the common result of 110905 is incomplete"));
    // The event is raised even so, which lets a waiting listener learn that an answer came and
    // find no result.
    EXPECT_THAT(events, ElementsAre(std::string(E::BuildInExOper)));

    proxy->onMsgRecvEvent(0x110805, rt::kNil);  // an item box reply without a record stores nothing
    EXPECT_EQ(store()->getTicketCnt(), std::nullopt);
    // The second event comes from the item box reply: it too is announced although there was
    // nothing to store.
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
