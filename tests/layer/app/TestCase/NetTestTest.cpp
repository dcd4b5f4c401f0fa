// The network test: the chain of two requests and their replies over the
// demo message model.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ProxyManager.h"
#include "app/netMsgBean/testnetModel.h"
#include "app/proxy/TestCase/NetTestProxy.h"
#include "host/Host.h"
#include "packages/framebase/NetWorkBridge.h"
#include "runtime/Error.h"
#include "support/SamplesTest.h"

namespace {

using layer::testnetModel;
using ::testing::ElementsAre;

// The first request on the wire: 0x010101, then 1172363, 59, 1001, 10010005.
constexpr char kRequest1[] = "send 010101 0101010011e38b3b000003e90098bd95";

// A 0x10137 reply with the given items (name, id).
zz::ZZBufferPtr msg1Reply(const std::vector<std::pair<std::string, int>>& items)
{
    auto b = zz::ZZBuffer::create();
    b->writeChar(0x01);
    b->writeChar(0x01);
    b->writeChar(0x37);
    b->writeInt(10086);
    b->writeLengthAndString("12.5");
    b->writeInt(2);
    b->writeLengthAndString("notice");
    b->writeShort(static_cast<int>(items.size()));
    for (const auto& [name, id] : items) {
        b->writeLengthAndString(name);
        b->writeInt(id);
        b->writeInt(3);
        b->writeLengthAndString("pcs");
        b->writeInt(id + 1);
        b->writeShort(7);
    }
    return b;
}

zz::ZZBufferPtr msg2Reply()
{
    auto b = zz::ZZBuffer::create();
    b->writeChar(0x01);
    b->writeChar(0x01);
    b->writeChar(0x10);
    b->writeInt(10086);
    b->writeLengthAndString("1990-01-02");
    b->writeInt(21);
    b->writeLengthAndString("Hangzhou");
    b->writeInt(33);
    b->writeLengthAndString("13912345678");
    return b;
}

class NetTestTest : public testing_support::SamplesTest {
protected:
    void SetUp() override
    {
        host.dataBridge().userId = 10086;
        host.dataBridge().gameId = 7;
        boot();
    }
    std::shared_ptr<layer::NetTestProxy> proxy()
    {
        return std::dynamic_pointer_cast<layer::NetTestProxy>(
            layer::proxyMgr(rt)->retrieveProxy("app.proxy.TestCase.NetTestProxy"));
    }
    void recv(const zz::ZZBufferPtr& buffer) { rt.global("zuzuOnMessage").call({rt::Value(buffer)}); }
    // The layer's lines other than the bridge's own.
    std::vector<std::string> testLines() const
    {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind("<NetWorkBridge", 0) != 0)
                out.push_back(l);
        return out;
    }
};

// The second request: 0x010101, then the user id 10086, 16, the game id 7 and 0.
constexpr char kRequest2[] = "send 010101 01010100002766100000000700000000";

TEST_F(NetTestTest, TheChainSendsBothRequestsAndFollowsTheFilter)
{
    ASSERT_NE(proxy(), nullptr);
    // The proxy heard 0x10137 from its creation at boot.
    EXPECT_TRUE(host.msgFilter().isMsgIdRegistered(0x10137));

    raise(layer::TesterEvents::NET_TEST_ENTRY);
    EXPECT_THAT(testLines(),
                ElementsAre("<NetTestController | start NetTest TestCase.", "<NetTestProxy | requestMsg1 - called."));
    EXPECT_THAT(calls(), ElementsAre(kRequest1));

    lines.clear();
    host.callLog().clear();
    recv(msg1Reply({{"gold", 11}, {"gem", 12}}));
    EXPECT_THAT(testLines(),
                ElementsAre("<NetTestProxy | onMsgRecvEvent - msgId(0x10137)",
                            "<NetTestController | onMsg1RespEvent - called.", "<NetTestProxy | requestMsg2 - called."));
    EXPECT_THAT(calls(), ElementsAre("registerMsgId 010110", kRequest2));
    const rt::Table* first = proxy()->getMsg1Record().table();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get("GameCash"), rt::Value("12.5"));
    const rt::Table* items = first->get("looptab1").table();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->list.size(), 2u);
    EXPECT_EQ(items->at(2).table()->get("MagicName"), rt::Value("gem"));
    EXPECT_EQ(items->at(2).table()->get("MagicFID"), rt::Value(13));
    EXPECT_EQ(items->at(2).table()->get("MagicFunType"), rt::Value(7));

    // The first profile reply drops the registration before the notice, and
    // the notice's second request registers nothing.
    lines.clear();
    host.callLog().clear();
    recv(msg2Reply());
    EXPECT_THAT(testLines(),
                ElementsAre("<NetTestProxy | onMsgRecvEvent - msgId(0x10110)",
                            "<NetTestController | onMsg2RespEvent - called.", "<NetTestProxy | requestMsg2 - called."));
    EXPECT_THAT(calls(), ElementsAre("unRegisterMsgId 010110", kRequest2));
    EXPECT_FALSE(host.msgFilter().isMsgIdRegistered(0x010110));
    EXPECT_EQ(proxy()->getMsg2Record().table()->get("_cityName"), rt::Value("Hangzhou"));

    // A later profile reply reaches no callback.
    lines.clear();
    host.callLog().clear();
    recv(msg2Reply());
    EXPECT_THAT(testLines(), ElementsAre("<ZZNetAdapter | msgFilter - msgId(65808) filter unregistered."));
    EXPECT_TRUE(calls().empty());

    // Every item reply replaces the first record and runs the second half
    // again, now without a registration; a count of 0 gives an empty list.
    recv(msg1Reply({}));
    EXPECT_THAT(calls(), ElementsAre(kRequest2));
    EXPECT_TRUE(proxy()->getMsg1Record().table()->get("looptab1").table()->list.empty());
}

TEST_F(NetTestTest, ATruncatedReplyIsRefusedAndChangesNothing)
{
    recv(msg1Reply({{"gold", 11}}));
    const rt::Value before = proxy()->getMsg1Record();
    host.callLog().clear();

    // A body cut inside its only item.
    auto cut = msg1Reply({{"gold", 11}});
    std::vector<std::uint8_t> bytes = cut->bytes();
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(recv(zz::ZZBuffer::fromBytes(bytes)), zz::BufferUnderflow);
    // A count far beyond the bytes left is refused before any item is read.
    auto counted = msg1Reply({});
    bytes = counted->bytes();
    bytes[bytes.size() - 2] = 0x7f;
    EXPECT_THROW(recv(zz::ZZBuffer::fromBytes(bytes)), zz::BufferUnderflow);
    auto profile = msg2Reply()->bytes();
    profile.resize(10);
    EXPECT_THROW(recv(zz::ZZBuffer::fromBytes(profile)), zz::BufferUnderflow);

    EXPECT_EQ(proxy()->getMsg1Record(), before);
    EXPECT_TRUE(proxy()->getMsg2Record().isNil());
    EXPECT_TRUE(calls().empty());
}

TEST_F(NetTestTest, WritersTakeOnlyTheirLayout)
{
    EXPECT_EQ(testnetModel::Msg_Test_send({}), nullptr);
    EXPECT_EQ(testnetModel::Msg_Test_send({1, 1, 1, 5, 6, 7, 8})->toHex(), "01010100000005060000000700000008");
    EXPECT_EQ(testnetModel::Msg_msg2_req({5, 6, 7, 8})->toHex(), "01010100000005060000000700000008");
    const rt::ValueList misuse[] = {
        {1, 1, 1, 5, 6, 7},  // one value short
        {1, 1, 1, 5, 300, 7, 8},  // not a char
        {1, 1, 1, 5, 6, 7, "8"},  // a text
        {1, 1, 1, std::int64_t{1} << 40, 6, 7, 8},  // not an int
    };
    for (const auto& body : misuse)
        EXPECT_THROW(testnetModel::Msg_Test_send(body), rt::AssertionError);
    EXPECT_THAT(
        [] {
            testnetModel::Msg_msg2_req({5, 6, 7});
        },
        ::testing::ThrowsMessage<rt::AssertionError>("<testnetModel | Msg_msg2_req - four values expected"));
}

}  // namespace
