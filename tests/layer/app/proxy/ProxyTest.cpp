/*
 * Checks that a proxy passes its own identity along when it sends messages and registers for them.
 * Sending goes through the network bridge, which looks up a writer by message id and owner, and
 * receiving goes through a reader and then the callbacks held by the net adapter. The host's call
 * log shows what reached the host, and the adapter's entry counts show which registrations are
 * left.
 */
#include "app/proxy/Proxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/managers/ZZFacade.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;

// The smallest concrete proxy. The name returned here is also the tag that registrations get when
// none is given.
struct TestProxy : layer::Proxy {
    using Proxy::Proxy;
    std::string_view className() const override { return "TestProxy"; }
};

class ProxyTest : public testing_support::LayerTest {
protected:
    ProxyTest()
    {
        rt.require("app.managers.ZZFacade");
        rt.require("packages.framebase.NetWorkBridge");
        proxy->init();
        // Clears whatever loading the modules and init() may have logged, so the exact log
        // comparisons in the tests start from nothing.
        host.callLog().clear();
    }
    std::shared_ptr<layer::ZZNetAdapter> adapter() { return layer::netAdapter(rt); }

    std::shared_ptr<TestProxy> proxy = std::make_shared<TestProxy>(rt);
};

TEST_F(ProxyTest, SendMsgExGathersTheArgumentsForTheProxysOwnWriter)
{
    rt::ValueList body;
    layer::netWorkBridge(rt)->setMsgWriterReflex(
        0x110905,
        [&body](const rt::ValueList& params) {
            body = params;
            auto buffer = zz::ZZBuffer::create();
            for (std::size_t i = 0; i < 4; ++i)
                buffer->writeChar(static_cast<int>(*params[i].integer()));
            buffer->writeLengthAndString(*params[4].text());
            return buffer;
        },
        proxy);
    // The loose arguments arrive at the writer as one list in the order given, which is why it can
    // take indexes 0 to 3 as characters and index 4 as text.
    proxy->sendMsgEx(0x110905, 17, 9, 5, 99, "ab");
    EXPECT_EQ(body, (rt::ValueList{17, 9, 5, 99, "ab"}));
    // 17, 9, 5 and 99 become the bytes 11 09 05 63, then comes the two-byte length 0002 and "ab"
    // as 61 62. The first three bytes equal the message id by coincidence; they are body bytes.
    EXPECT_THAT(host.callLog().lines(), ElementsAre("send 110905 1109056300026162"));

    // Same class, id and arguments but another object: the writer belongs to the first proxy, so
    // this one finds none and the host's log stays at one line.
    std::make_shared<TestProxy>(rt)->sendMsg(0x110905, body);
    EXPECT_TRUE(printed("<NetWorkBridge | send - not register functor"));
    EXPECT_EQ(host.callLog().lines().size(), 1u);
}

TEST_F(ProxyTest, TagDefaultsToTheClassNameAndTheOwnerIsTheProxy)
{
    auto noop = [](std::int32_t, const rt::Value&) {};
    proxy->registerMsgId(1, noop);
    proxy->registerMsgId(2, noop, "other");
    proxy->registerRootMsgId(3, noop);
    EXPECT_EQ(adapter()->msgEntryCount(1), 1u);

    // Message and tag match here but the owner does not, so the entry must stay.
    adapter()->unregisterMsgId(1, "TestProxy", std::make_shared<TestProxy>(rt));  // another owner
    EXPECT_EQ(adapter()->msgEntryCount(1), 1u);
    adapter()->unregisterMsgId(1, "TestProxy", proxy);
    EXPECT_EQ(adapter()->msgEntryCount(1), 0u);

    // Without an argument this clears the default tag, so message 2, registered under "other",
    // survives until its tag is named.
    proxy->unregisterAllMsgId();
    EXPECT_EQ(adapter()->msgEntryCount(2), 1u);
    proxy->unregisterAllMsgId("other");
    EXPECT_EQ(adapter()->msgEntryCount(2), 0u);
    proxy->unregiserAllRootMsgId();
    EXPECT_EQ(adapter()->rootMsgEntryCount(3), 0u);
    // Message 1 has a single unregister line although removal was tried twice: the attempt with
    // the wrong owner did not reach the host.
    EXPECT_THAT(host.callLog().lines(),
                ElementsAre("registerMsgId 000001", "registerMsgId 000002", "registerRootMsgId 000003",
                            "unRegisterMsgId 000001", "unRegisterMsgId 000002", "unRegisterRootMsgId 000003"));
}

TEST_F(ProxyTest, CallbackHearsWhatTheProxysReaderParsed)
{
    layer::netWorkBridge(rt)->setMsgReadReflex(
        0x000102, [](std::int32_t, zz::ZZBuffer& body) { return rt::Value(body.readInt()); }, proxy);
    std::vector<std::int64_t> heard;
    proxy->registerMsgId(0x000102, [&](std::int32_t id, const rt::Value& record) {
        heard.push_back(id);
        heard.push_back(*record.integer());
        // The callback removes its own registration while it is being called, so dispatch has to
        // cope with an entry that disappears under it.
        proxy->unregisterMsgId(id);
    });
    // The first three bytes, 000102, are the message id and the remaining four, 0000002a, are the
    // integer 42 that the reader takes from the body.
    auto buffer = zz::ZZBuffer::fromHex("0001020000002a");
    layer::zuzuOnMessage(rt, *buffer);
    EXPECT_THAT(heard, ElementsAre(0x102, 42));
    EXPECT_EQ(adapter()->msgEntryCount(0x102), 0u);
}

}  // namespace
