// The bridge and the adapter together, as the host's entry points reach them.
#include "packages/framebase/NetWorkBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packages/framebase/ZZNetAdapter.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using layer::NetWorkBridge;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In decimal this is 1116421 (17 * 65536 + 9 * 256 + 5). The bridge's lines and the host's log
// show the hexadecimal form, while callbacks and the adapter's lines show the decimal one.
constexpr std::int32_t kId = 0x110905;

// A received buffer: the three id bytes, then what `fill` writes.
template <class F>
zz::ZZBufferPtr message(std::int32_t id, F fill)
{
    auto buffer = zz::ZZBuffer::create();
    // The highest byte goes first and each write keeps the low eight bits, so 0x110905 becomes 11
    // 09 05.
    buffer->writeChar(id >> 16);
    buffer->writeChar(id >> 8);
    buffer->writeChar(id);
    fill(*buffer);
    return buffer;
}

zz::ZZBufferPtr intMessage(std::int32_t id, std::int32_t value)
{
    return message(id, [value](zz::ZZBuffer& b) { b.writeInt(value); });
}

// The body of a root message in reading order: user id, result, reason text with its length in
// front, and reason type. The order must match what the bridge reads.
zz::ZZBufferPtr rootMessage(std::int32_t id, std::int16_t reasonType)
{
    return message(id, [reasonType](zz::ZZBuffer& b) {
        b.writeInt(1234);
        b.writeChar(1);
        b.writeLengthAndString("无效");
        b.writeShort(reasonType);
    });
}

// Truncated to its first `n` bytes.
zz::ZZBufferPtr cut(const zz::ZZBufferPtr& buffer, std::size_t n)
{
    // `n` must not exceed the size of the buffer, since the end iterator is computed from it.
    return zz::ZZBuffer::fromBytes({buffer->bytes().begin(), buffer->bytes().begin() + static_cast<long>(n)});
}

class NetWorkBridgeTest : public testing_support::LayerTest {
protected:
    NetWorkBridgeTest()
    {
        rt.require("packages.framebase.NetWorkBridge");
        bridge = layer::netWorkBridge(rt);
        adapter = layer::netAdapter(rt);
    }

    // A reader of one int that records `who` and returns {who, value}.
    NetWorkBridge::Reader intReader(std::string who)
    {
        // The value is read before anything is recorded, so a body that is too short throws and
        // leaves no "read" entry in `heard`.
        return [this, who](std::int32_t, zz::ZZBuffer& body) {
            const std::int32_t value = body.readInt();
            heard.push_back("read " + who);
            auto record = rt::Table::make();
            record->set("who", who);
            record->set("value", value);
            return rt::Value(record);
        };
    }
    // A callback that records `who`, the id and, for a reader's record, its who and value.
    layer::ZZNetAdapter::MsgCallback hear(std::string who)
    {
        return [this, who](std::int32_t id, const rt::Value& record) {
            std::string entry = who + " " + std::to_string(id);
            // Nil and records that did not come from intReader add nothing, which leaves entries
            // such as "second 1116421".
            if (const rt::Table* t = record.table(); t && !t->get("who").isNil())
                entry += " " + t->get("who").toString() + " " + t->get("value").toString();
            heard.push_back(entry);
        };
    }
    // What the layer asked of the host: filter registrations, removals and sent buffers, in order.
    const std::vector<std::string>& calls() { return host.callLog().lines(); }

    std::shared_ptr<NetWorkBridge> bridge;
    std::shared_ptr<layer::ZZNetAdapter> adapter;
    // Plain objects serve as owners, since only their identity and lifetime matter to the
    // registrations.
    rt::ObjectPtr ownerA = std::make_shared<rt::Object>();
    rt::ObjectPtr ownerB = std::make_shared<rt::Object>();
    std::vector<std::string> heard;
};

TEST_F(NetWorkBridgeTest, EachReaderStartsAtTheBodyAndFeedsOnlyItsOwnersCallbacks)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    bridge->setMsgReadReflex(kId, intReader("B"), ownerB);
    adapter->registerMsgId(kId, hear("cbA"), "t", ownerA);
    adapter->registerMsgId(kId, hear("cbB"), "t", ownerB);

    // Calls the published global with a dynamic value, the way the host does, instead of the C++
    // function used in most other tests.
    rt.global("zuzuOnMessage").call({rt::Value(intMessage(kId, 7))});
    EXPECT_THAT(lines, ElementsAre("<NetWorkBridge | throughRecMsg - recv(110905)"));
    // Both readers get 7, so the second starts at the body again and not where the first stopped.
    // Each owner's callbacks run directly after its own reader, before the next reader starts.
    EXPECT_THAT(heard, ElementsAre("read A", "cbA 1116421 A 7", "read B", "cbB 1116421 B 7"));
}

TEST_F(NetWorkBridgeTest, TheHostsBufferIsReadToItsEndAndKeepsItsMark)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    bridge->setMsgReadReflex(kId, intReader("B"), ownerB);
    // The first byte, 55, is outside the message, and the next three are the id. The second case
    // uses an id without a reader. The third has only two body bytes where the reader needs four.
    const struct {
        const char* name;
        zz::ZZBufferPtr buffer;
        bool throws;
    } cases[] = {
        // A byte before the message, read and marked by the host.
        {"delivered", zz::ZZBuffer::fromHex("5511090500000007"), false},
        {"no reader", zz::ZZBuffer::fromHex("5511090600000007"), false},
        {"truncated", zz::ZZBuffer::fromHex("551109050001"), true},
    };
    for (const auto& c : cases) {
        // Leaves both the reading position and the mark at 1, just before the id.
        c.buffer->readChar();
        c.buffer->markReaderIndex();
        if (c.throws)
            EXPECT_THROW(layer::zuzuOnMessage(rt, *c.buffer), zz::BufferUnderflow) << c.name;
        else
            layer::zuzuOnMessage(rt, *c.buffer);
        // The buffer is used up in all three cases, even when nobody reads the body or a reader
        // throws.
        EXPECT_EQ(c.buffer->getReadableSize(), 0u) << c.name;
        // Going back to the mark shows whether delivery moved it: it must still be the host's own
        // position, 1.
        c.buffer->resetReaderIndex();
        EXPECT_EQ(c.buffer->readerIndex(), 1u) << c.name;
    }
    // Only the first case adds entries. In the truncated one the reader fails before it records.
    EXPECT_THAT(heard, ElementsAre("read A", "read B"));
}

TEST_F(NetWorkBridgeTest, RegisteringTwiceKeepsOneEntryAndTellsTheFilterOnce)
{
    // Pointers to the member functions let both kinds of registration run through the same steps
    // and expectations.
    struct Kind {
        const char* name;
        void (layer::ZZNetAdapter::*reg)(std::int32_t, layer::ZZNetAdapter::MsgCallback, std::string_view,
                                         const rt::ObjectPtr&);
        void (layer::ZZNetAdapter::*unreg)(std::int32_t, std::string_view, const rt::ObjectPtr&);
        std::size_t (layer::ZZNetAdapter::*count)(std::int32_t) const;
        const char* registered;
        const char* unregistered;
    };
    const Kind kinds[] = {
        {"registerMsgId", &layer::ZZNetAdapter::registerMsgId, &layer::ZZNetAdapter::unregisterMsgId,
         &layer::ZZNetAdapter::msgEntryCount, "registerMsgId 110905", "unRegisterMsgId 110905"},
        {"registerRootMsgId", &layer::ZZNetAdapter::registerRootMsgId, &layer::ZZNetAdapter::unregisterRootMsgId,
         &layer::ZZNetAdapter::rootMsgEntryCount, "registerRootMsgId 110905", "unRegisterRootMsgId 110905"},
    };
    for (const Kind& k : kinds) {
        host.callLog().clear();
        lines.clear();
        heard.clear();
        layer::ZZNetAdapter& a = *adapter;
        (a.*k.reg)(kId, hear("first"), "t", ownerA);
        (a.*k.reg)(kId, hear("second"), "t", ownerA);
        // The second call with the same id, tag and owner swaps the callback and prints a line.
        // The host is not told again, because it already filters this id.
        EXPECT_THAT(lines,
                    ElementsAre(std::string("<ZZNetAdapter | ") + k.name
                                + " - msgId(1116421), tag(t) exist, change callback forcible"));
        EXPECT_EQ((a.*k.count)(kId), 1u);
        EXPECT_THAT(calls(), ElementsAre(k.registered));

        // An ordinary message is filtered for one owner, hence the key. A root message has no
        // owner and goes to all callbacks of the id.
        if (k.reg == &layer::ZZNetAdapter::registerMsgId)
            a.msgFilter(kId, rt::Value(), layer::ownerKey(ownerA.get()));
        else
            a.rootMsgFilter(kId, rt::Value());
        EXPECT_THAT(heard, ElementsAre("second 1116421"));

        (a.*k.unreg)(kId, "t", ownerB);  // another owner's entry: none
        (a.*k.unreg)(kId, "t", ownerA);
        (a.*k.unreg)(kId, "t", ownerA);
        // The host is told once, when the last entry goes. Removing another owner's entry or one
        // already gone has no effect.
        EXPECT_THAT(calls(), ElementsAre(k.registered, k.unregistered));
        EXPECT_EQ((a.*k.count)(kId), 0u);
    }
}

TEST_F(NetWorkBridgeTest, UnregisterAllRemovesTheTagOfTheOwnerFromEveryId)
{
    auto noop = [](std::int32_t, const rt::Value&) {};
    adapter->registerMsgId(1, noop, "x", ownerA);
    adapter->registerMsgId(1, noop, "y", ownerA);
    adapter->registerMsgId(2, noop, "x", ownerA);
    adapter->registerMsgId(2, noop, "x", ownerB);
    adapter->registerMsgId(3, noop, "x", ownerA);
    adapter->registerRootMsgId(1, noop, "x", ownerA);
    // Forgets the calls made by the registrations above, so that only removals are compared.
    host.callLog().clear();

    adapter->unregisterAllMsgId("x", ownerA);
    // Id 1 keeps tag "y" and id 2 keeps the other owner's "x". Only id 3 loses its last entry, so
    // only id 3 is reported to the host.
    EXPECT_EQ(adapter->msgEntryCount(1), 1u);
    EXPECT_EQ(adapter->msgEntryCount(2), 1u);
    EXPECT_EQ(adapter->msgEntryCount(3), 0u);
    // Root entries are kept apart from ordinary ones and survive the removal even with the same
    // id, tag and owner.
    EXPECT_EQ(adapter->rootMsgEntryCount(1), 1u);
    EXPECT_THAT(calls(), ElementsAre("unRegisterMsgId 000003"));

    adapter->unregisterAllRootMsgId("x", ownerA);
    EXPECT_THAT(calls(), ElementsAre("unRegisterMsgId 000003", "unRegisterRootMsgId 000001"));
}

TEST_F(NetWorkBridgeTest, RootResultReachesEveryRootCallbackWithItsFields)
{
    // The line with the message id, checked at the end, needs level 3.
    rt.setGlobal("DEBUG", 3);
    std::vector<std::string> records;
    auto record = [&](std::string who) {
        return [&records, who](std::int32_t id, const rt::Value& r) {
            const rt::Table& t = *r.table();
            records.push_back(who + " " + std::to_string(id) + " " + t.get(NetWorkBridge::kUserId).toString() + " "
                              + t.get(NetWorkBridge::kResult).toString() + " "
                              + t.get(NetWorkBridge::kReason).toString() + " "
                              + t.get(NetWorkBridge::kReasonType).toString());
        };
    };
    adapter->registerRootMsgId(kId, record("A"), "t", ownerA);
    adapter->registerRootMsgId(kId, record("B"), "t", ownerB);

    rt.global("zuzuOnRootMessage").call({rt::Value(rootMessage(kId, -1))});
    // Both owners get the same fields without any reader being registered. The reason type is read
    // as a signed short, so -1 comes back as -1.
    EXPECT_THAT(records, ElementsAre("A 1116421 1234 1 无效 -1", "B 1116421 1234 1 无效 -1"));
    EXPECT_TRUE(printed("通用消息id: 110905"));
}

TEST_F(NetWorkBridgeTest, SendProblemsPrintALineAndSendNothing)
{
    // Writes each parameter as one byte, so the caller supplies the id bytes as well.
    auto writer = [](const rt::ValueList& params) {
        auto buffer = zz::ZZBuffer::create();
        for (const auto& v : params)
            buffer->writeChar(static_cast<int>(*v.integer()));
        return buffer;
    };
    bridge->setMsgWriterReflex(kId, writer, ownerA);
    // This writer returns no buffer, for the last case below.
    bridge->setMsgWriterReflex(
        2, [](const rt::ValueList&) { return zz::ZZBufferPtr(); }, ownerA);
    // As bytes these are 11 09 05 63: the id followed by one byte of body.
    const rt::Value body = rt::Table::makeList({17, 9, 5, 99});

    struct Case {
        const char* what;
        std::function<void()> send;
        const char* line;
    };
    // The cases with a dynamic id or body go through a form of send that must check the kinds
    // itself before it looks for a writer.
    const Case cases[] = {
        {"another owner's writer",
         [&] {
             bridge->send(kId, {17, 9, 5}, ownerB);
         },
         "<NetWorkBridge | send - not register functor"},
        {"no writer for the id", [&] { bridge->send(7, {}, ownerA); }, "<NetWorkBridge | send - not register functor"},
        {"body not a table", [&] { bridge->send(rt::Value(kId), rt::Value(5), ownerA); },
         "<NetWorkBridge | send - parameter error."},
        {"absent id", [&] { bridge->send(rt::Value(), body, ownerA); }, "<NetWorkBridge | send - parameter error."},
        {"writer gives nothing", [&] { bridge->send(2, {}, ownerA); }, "<NetWorkBridge | send - builder is error?"},
    };
    for (const Case& c : cases) {
        lines.clear();
        c.send();
        EXPECT_THAT(lines, ElementsAre(c.line)) << c.what;
        EXPECT_THAT(calls(), IsEmpty()) << c.what;
    }

    // The same writer and body work once the id and the owner match, so the failures above are due
    // to the changed arguments alone.
    bridge->send(rt::Value(kId), body, ownerA);
    EXPECT_THAT(calls(), ElementsAre("send 110905 11090563"));
}

TEST_F(NetWorkBridgeTest, SecondRegistrationOfAnOwnerReplacesItsFunction)
{
    bridge->setMsgReadReflex(kId, intReader("old"), ownerA);
    bridge->setMsgReadReflex(kId, intReader("new"), ownerA);
    bridge->setMsgWriterReflex(
        kId, [](const rt::ValueList&) { return zz::ZZBuffer::create(); }, ownerA);
    bridge->setMsgWriterReflex(
        kId, [](const rt::ValueList&) { return zz::ZZBuffer::fromHex("ff"); }, ownerA);
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | setMsgReadReflex - maybe something error?",
                            "<NetWorkBridge | setMsgWriterReflex - maybe something error?"));
    // The first function is replaced in place, so a message is not read twice for the same owner.
    EXPECT_EQ(bridge->readerCount(kId), 1u);
    EXPECT_EQ(bridge->writerCount(kId), 1u);

    bridge->send(kId, {}, ownerA);
    // The id in the host's log comes from the buffer, not from the argument: a single byte is too
    // short to contain one, so it shows as invalid although kId was passed.
    EXPECT_THAT(calls(), ElementsAre("send invalid ff"));
    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    EXPECT_THAT(heard, ElementsAre("read new"));
}

TEST_F(NetWorkBridgeTest, ReaderErrorReachesTheHostAndTheNextMessageIsDeliveredNormally)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    adapter->registerMsgId(kId, hear("cb"), "t", ownerA);

    // A short supplies two of the four bytes that the reader needs.
    auto truncated = message(kId, [](zz::ZZBuffer& b) { b.writeShort(1); });
    EXPECT_THROW(layer::zuzuOnMessage(rt, *truncated), zz::BufferUnderflow);
    // Two bytes do not even complete the id, so this fails before any reader is chosen.
    EXPECT_THROW(layer::zuzuOnMessage(rt, *cut(truncated, 2)), zz::BufferUnderflow);
    EXPECT_THAT(heard, IsEmpty());

    // A failed delivery leaves nothing behind in the bridge that would disturb the next message.
    layer::zuzuOnMessage(rt, *intMessage(kId, 5));
    EXPECT_THAT(heard, ElementsAre("read A", "cb 1116421 A 5"));
}

TEST_F(NetWorkBridgeTest, TruncatedRootMessageRaisesAndDispatchesNothing)
{
    rt.setGlobal("DEBUG", 3);
    adapter->registerRootMsgId(kId, hear("root"), "t", ownerA);
    const auto whole = rootMessage(kId, 0);
    // The cuts fall inside the id (2), inside the user id (6), right after the result (8), at the
    // reason text (10), and inside the reason type (one byte short).
    for (std::size_t n : {std::size_t{2}, std::size_t{6}, std::size_t{8}, std::size_t{10}, whole->bytes().size() - 1}) {
        EXPECT_THROW(layer::zuzuOnRootMessage(rt, *cut(whole, n)), zz::BufferUnderflow) << n;
    }
    EXPECT_THAT(heard, IsEmpty());
    // Level 3 would show the message id line, so its absence means that all fields are read before
    // anything is printed or dispatched.
    EXPECT_THAT(lines, IsEmpty());

    layer::zuzuOnRootMessage(rt, *whole);
    EXPECT_THAT(heard, ElementsAre("root 1116421"));
}

TEST_F(NetWorkBridgeTest, CallbacksMayChangeTheEntriesOfTheIdBeingDelivered)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    adapter->registerMsgId(
        kId,
        [this](std::int32_t id, const rt::Value&) {
            heard.push_back("once");
            // Removes the entry that is running at this moment and adds another to the same list,
            // so delivery cannot depend on that list staying unchanged.
            adapter->unregisterMsgId(id, "once", ownerA);
            adapter->registerMsgId(id, hear("added"), "added", ownerA);
        },
        "once", ownerA);
    adapter->registerMsgId(kId, hear("kept"), "kept", ownerA);

    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    // The entry added during the delivery waits for the next message, while "kept" is not skipped
    // by the removal in front of it.
    EXPECT_THAT(heard, ElementsAre("read A", "once", "kept 1116421 A 1"));
    heard.clear();
    layer::zuzuOnMessage(rt, *intMessage(kId, 2));
    // The new entry went to the end of the list, after "kept".
    EXPECT_THAT(heard, ElementsAre("read A", "kept 1116421 A 2", "added 1116421 A 2"));
    EXPECT_EQ(adapter->msgEntryCount(kId), 2u);
}

TEST_F(NetWorkBridgeTest, CallbackReplacingItselfRunsToItsEnd)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    const std::string word = "old, then still running";
    adapter->registerMsgId(
        kId,
        [this, word](std::int32_t id, const rt::Value&) {
            // Replaces the function that is still running. The adapter has to keep the old one
            // alive until it returns, or the captured word below would be gone.
            adapter->registerMsgId(id, hear("new"), "t", ownerA);
            heard.push_back(word);  // a capture of the replaced callback
        },
        "t", ownerA);

    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    layer::zuzuOnMessage(rt, *intMessage(kId, 2));
    // The replacement is first used for the second message.
    EXPECT_THAT(heard, ElementsAre("read A", word, "read A", "new 1116421 A 2"));
    EXPECT_EQ(adapter->msgEntryCount(kId), 1u);
}

TEST_F(NetWorkBridgeTest, CallbackRemovingTheLastEntryDropsTheListOnce)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    // Each of the two callbacks removes both tags, so whichever runs first empties the list.
    for (const char* tag : {"a", "b"})
        adapter->registerMsgId(
            kId,
            [this](std::int32_t, const rt::Value&) {
                heard.push_back("cb");
                adapter->unregisterAllMsgId("a", ownerA);
                adapter->unregisterAllMsgId("b", ownerA);
            },
            tag, ownerA);
    host.callLog().clear();

    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    // The second callback is not called: an entry removed during a delivery is skipped even though
    // its turn was still to come.
    EXPECT_THAT(heard, ElementsAre("read A", "cb"));
    // The first removal leaves one entry, so only the second one empties the list and tells the
    // host.
    EXPECT_THAT(calls(), ElementsAre("unRegisterMsgId 110905"));

    lines.clear();
    // The reader still runs on this message, but the adapter no longer has a list for the id and
    // says so.
    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | throughRecMsg - recv(110905)",
                            "<ZZNetAdapter | msgFilter - msgId(1116421) filter unregistered."));
}

TEST_F(NetWorkBridgeTest, UnheardMessagesPrintTheUnregisteredLine)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    adapter->registerMsgId(kId, hear("other owner"), "t", ownerB);  // B has no reader
    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    layer::zuzuOnMessage(rt, *intMessage(0x000001, 1));  // no reader at all
    layer::zuzuOnRootMessage(rt, *rootMessage(kId, 0));
    // The first message gives no adapter line because the id still has an entry, though of another
    // owner. The second has no reader, so the adapter is not asked. Only the root message, with no
    // entry at all, is reported as unregistered. The id 1 is printed without leading zeros.
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | throughRecMsg - recv(110905)", "<NetWorkBridge | throughRecMsg - recv(1)",
                            "<ZZNetAdapter | rootMsgFilter - msgId(1116421) filter unregistered."));
    EXPECT_THAT(heard, ElementsAre("read A"));

    // With the other owner's entry gone the id has no list, and the same message now gives the
    // adapter's line.
    adapter->unregisterMsgId(kId, "t", ownerB);
    lines.clear();
    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | throughRecMsg - recv(110905)",
                            "<ZZNetAdapter | msgFilter - msgId(1116421) filter unregistered."));
}

TEST_F(NetWorkBridgeTest, BadArgumentsAtTheEntryPointsAndRegistrations)
{
    // The ordinary entry point answers a wrong or absent argument with a line and returns, whereas
    // the root entry point below raises.
    rt.global("zuzuOnMessage").call({rt::Value("not a buffer")});
    rt.global("zuzuOnMessage").call({});
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | throughRecMsg - parameter is error",
                            "<NetWorkBridge | throughRecMsg - parameter is error"));
    EXPECT_THAT([&] { rt.global("zuzuOnRootMessage").call({rt::Value(5)}); },
                ::testing::ThrowsMessage<rt::AssertionError>(
                    "<NetWorkBridge | zuzuOnRootMessage - the argument must be a ZZBuffer"));

    const rt::ObjectPtr none;
    // Each misuse must fail with its own text, naming the method that was called, so that the
    // faulty call can be found from the message.
    const struct {
        std::function<void()> call;
        const char* message;
    } misuses[] = {
        {[&] { bridge->setMsgReadReflex(kId, intReader("A"), none); },
         "<NetWorkBridge | setMsgReadReflex - target must be given"},
        {[&] {
             bridge->setMsgWriterReflex(
                 kId, [](const rt::ValueList&) { return zz::ZZBufferPtr(); }, none);
         },
         "<NetWorkBridge | setMsgWriterReflex - target must be given"},
        {[&] { bridge->setMsgReadReflex(kId, nullptr, ownerA); },
         "<NetWorkBridge | setMsgReadReflex - function expected"},
        {[&] { adapter->registerMsgId(kId, hear("x"), "t", none); },
         "<ZZNetAdapter | registerMsgId - target must be given"},
        {[&] { adapter->registerRootMsgId(kId, nullptr, "t", ownerA); },
         "<ZZNetAdapter | registerRootMsgId - callback must be a function"},
        {[&] { adapter->unregisterRootMsgId(kId, "t", none); },
         "<ZZNetAdapter | unregisterRootMsgId - target must be given"},
        {[&] { adapter->unregisterAllMsgId("t", none); }, "<ZZNetAdapter | unregisterAllMsgId - target must be given"},
    };
    for (const auto& misuse : misuses) {
        try {
            misuse.call();
            // A non-fatal failure, so the remaining misuses are still tried.
            ADD_FAILURE() << "no assertion error: " << misuse.message;
        } catch (const rt::AssertionError& error) {
            EXPECT_STREQ(error.what(), misuse.message);
        }
    }
    // The counts are unsigned, so a sum of zero means that all three are zero: a refused
    // registration leaves no entry.
    EXPECT_EQ(bridge->readerCount(kId) + bridge->writerCount(kId) + adapter->msgEntryCount(kId), 0u);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(NetWorkBridgeTest, EntriesOfAnOwnerThatIsGoneAreSkipped)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    bridge->setMsgWriterReflex(
        kId, [](const rt::ValueList&) { return zz::ZZBuffer::create(); }, ownerA);
    adapter->registerMsgId(kId, hear("cbA"), "t", ownerA);
    adapter->registerRootMsgId(kId, hear("rootA"), "t", ownerA);
    // Drops the only reference. The registrations do not keep their owner alive, so their entries
    // are now dead.
    ownerA.reset();

    layer::zuzuOnMessage(rt, *intMessage(kId, 1));
    layer::zuzuOnRootMessage(rt, *rootMessage(kId, 0));
    // Even the reader is skipped, since it would have recorded "read A".
    EXPECT_THAT(heard, IsEmpty());

    // They count as removed: the next removal on the id drops its list.
    host.callLog().clear();
    // This owner has no entry here. The call still sweeps out the dead one, finds the list empty
    // and tells the host.
    adapter->unregisterMsgId(kId, "t", ownerB);
    EXPECT_EQ(adapter->msgEntryCount(kId), 0u);
    EXPECT_THAT(calls(), ElementsAre("unRegisterMsgId 110905"));
}

// Proxies that came and went leave no entries behind: the lists do not grow.
TEST_F(NetWorkBridgeTest, EntriesOfOwnersThatAreGoneAreRemovedWhenFound)
{
    const auto writer = [](const rt::ValueList&) { return zz::ZZBuffer::create(); };
    for (int i = 0; i < 50; ++i) {
        // The object lives for one pass of the loop, so each pass leaves a dead reader and a dead
        // writer for the next one to find.
        auto passing = std::make_shared<rt::Object>();
        bridge->setMsgReadReflex(kId, intReader("passing"), passing);
        bridge->setMsgWriterReflex(kId, writer, passing);
    }
    // Only the entry of the last pass can remain, as no registration came after it.
    EXPECT_LE(bridge->readerCount(kId), 1u) << "each registration drops the dead entries it meets";
    EXPECT_LE(bridge->writerCount(kId), 1u);

    // Found dead by a delivery or a send, also when nothing registers again.
    auto gone = std::make_shared<rt::Object>();
    bridge->setMsgReadReflex(kId + 1, intReader("gone"), gone);
    bridge->setMsgWriterReflex(kId + 1, writer, gone);
    // Registered while `gone` is still alive, so this call has no dead entry to drop and the
    // delivery must do it.
    bridge->setMsgReadReflex(kId + 1, intReader("B"), ownerB);
    gone.reset();
    layer::zuzuOnMessage(rt, *intMessage(kId + 1, 1));
    EXPECT_EQ(bridge->readerCount(kId + 1), 1u);
    // ownerB has no writer for this id, so nothing is sent, but the search finds the dead writer
    // and removes it.
    bridge->send(kId + 1, {}, ownerB);
    EXPECT_EQ(bridge->writerCount(kId + 1), 0u);
    EXPECT_THAT(heard, ElementsAre("read B"));
}

TEST_F(NetWorkBridgeTest, ReloadKeepsBothServicesAndRenewsTheEntryPoints)
{
    bridge->setMsgReadReflex(kId, intReader("A"), ownerA);
    adapter->registerMsgId(kId, hear("cb"), "t", ownerA);
    const auto* entry = rt.global("zuzuOnMessage").function();
    rt.unload("packages.framebase.NetWorkBridge");
    rt.unload("packages.framebase.ZZNetAdapter");
    rt.require("packages.framebase.NetWorkBridge");
    // Loading the modules again finds the existing services and keeps them, together with their
    // registrations. The published entry points are created anew.
    EXPECT_EQ(layer::netWorkBridge(rt), bridge);
    EXPECT_EQ(layer::netAdapter(rt), adapter);
    EXPECT_NE(rt.global("zuzuOnMessage").function(), entry);

    // A new adapter replaces the old one's listeners on the bridge.
    rt.removeGlobal("ZZNetAdapter");
    // Gives up the fixture's own reference as well, so that it does not keep the old adapter alive
    // beside the new one.
    adapter.reset();
    rt.unload("packages.framebase.ZZNetAdapter");
    rt.require("packages.framebase.ZZNetAdapter");
    layer::netAdapter(rt)->registerMsgId(kId, hear("new"), "t", ownerA);
    layer::zuzuOnMessage(rt, *intMessage(kId, 3));
    // The reader belongs to the bridge and survives. The callback "cb" went with the old adapter,
    // so only the new one is heard, and only once.
    EXPECT_THAT(heard, ElementsAre("read A", "new 1116421 A 3"));
}

TEST_F(NetWorkBridgeTest, RootMessageWithoutTheBridgeIsDroppedWithALine)
{
    adapter->registerRootMsgId(kId, hear("root"), "t", ownerA);
    // Only the global is removed and the fixture still holds the bridge, so the entry point must
    // look up the global on each call.
    rt.removeGlobal("NetWorkBridge");
    layer::zuzuOnRootMessage(rt, *rootMessage(kId, 0));
    // The id can be named because it is read before the bridge is needed. The callback stays
    // silent although the adapter is still there.
    EXPECT_THAT(lines,
                ElementsAre("<NetWorkBridge | zuzuOnRootMessage - NetWorkBridge is absent, msgId(110905) dropped"));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
