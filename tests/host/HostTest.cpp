/*
 * Checks the log of calls that a host keeps and the parts of the host that write to it. A call on
 * the net manager or the message filter becomes a text line in the host's CallLog, which tells its
 * observer at once and keeps the recent lines for lines(). Most comparisons take the whole list,
 * so a missing, extra or reordered line fails as well as a wrong one.
 */
#include "host/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HexDigit.h"

namespace {

using Lines = std::vector<std::string>;

// Ids come out in lower case, padded to six digits: 0x0a0b0c keeps its leading zero.
TEST(HostTest, MsgIdHex)
{
    EXPECT_EQ(zz::msgIdHex(0x110905), "110905");
    EXPECT_EQ(zz::msgIdHex(0x0a0b0c), "0a0b0c");
    EXPECT_EQ(zz::msgIdHex(0), "000000");
    EXPECT_EQ(zz::msgIdHex(0xffffff), "ffffff");
}

TEST(HostTest, CallLogRecordsAndNotifies)
{
    zz::CallLog log;
    Lines seen;
    // The observer gets a view, so a line that is to outlast the call has to be copied.
    log.setObserver([&](std::string_view line) { seen.emplace_back(line); });
    log.record("a");
    log.record("b");
    EXPECT_EQ(log.lines(), (Lines{"a", "b"}));
    EXPECT_EQ(seen, (Lines{"a", "b"}));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(HostTest, CallLogKeepsTheRecentLinesAndTheObserverHearsAll)
{
    zz::CallLog log;
    std::size_t heard = 0;
    std::string last;
    log.setObserver([&](std::string_view line) {
        ++heard;
        last = line;
    });
    // The total goes well past the limit and is no multiple of it. Were kKeptLines 100, 307 lines
    // would be recorded and numbers 207 to 306 kept.
    const std::size_t total = 3 * zz::CallLog::kKeptLines + 7;
    for (std::size_t i = 0; i < total; ++i)
        log.record("send " + std::to_string(i));
    EXPECT_EQ(heard, total);
    EXPECT_EQ(last, "send " + std::to_string(total - 1));
    ASSERT_EQ(log.lines().size(), zz::CallLog::kKeptLines);
    EXPECT_EQ(log.lines().front(), "send " + std::to_string(total - zz::CallLog::kKeptLines));
    EXPECT_EQ(log.lines().back(), "send " + std::to_string(total - 1));
    // The storage is bounded too, not just the count: old lines may wait to be dropped, but the
    // vector must not grow beyond twice the limit.
    EXPECT_LE(log.lines().capacity(), 2 * zz::CallLog::kKeptLines);
}

// The observer may set itself anew or record again while it runs: what it
// captured and the line it was given stay readable for its call. The lines
// are short enough to be kept within their strings, so they move when the
// log grows.
TEST(HostTest, CallLogObserverMayClearItselfOrRecordAgain)
{
    // Longer than a string holds in itself, so that it lives on the heap.
    static const std::string kCapture = "a capture of the one-shot observer";
    const struct {
        const char* what;
        // A plain function pointer suffices because log and heard are made anew for each case and
        // passed in.
        void (*observe)(zz::CallLog& log, Lines& heard);
        Lines heard;
        Lines lines;
    } cases[] = {
        {"clears itself",
         [](zz::CallLog& log, Lines& heard) {
             // The capture is read after the observer has been replaced, so it must survive that
             // until the call returns. The later "b" is logged but not heard.
             log.setObserver([&log, &heard, text = kCapture](std::string_view) {
                 log.setObserver(nullptr);
                 heard.push_back(text);
             });
         },
         {kCapture},
         {"a", "b"}},
        {"records again",
         [](zz::CallLog& log, Lines& heard) {
             log.setObserver([&log, &heard](std::string_view line) {
                 // The size check stops the recursion. Recording "a" makes the size 1, so "b" is
                 // recorded inside that call and heard first; then the outer call adds "a", and
                 // the loop's own "b" comes last.
                 if (log.lines().size() == 1)
                     log.record("b");
                 heard.emplace_back(line);
             });
         },
         {"b", "a", "b"},
         {"a", "b", "b"}},
    };
    for (const auto& c : cases) {
        zz::CallLog log;
        Lines heard;
        c.observe(log, heard);
        log.record("a");
        log.record("b");
        EXPECT_EQ(heard, c.heard) << c.what;
        EXPECT_EQ(log.lines(), c.lines) << c.what;
    }
}

TEST(HostTest, DataBridgeStrValues)
{
    // A key that was never set reads as an empty string, not as an error.
    zz::Host host;
    auto& bridge = host.dataBridge();
    bridge.strValues["http_ip"] = "10.0.0.1";
    EXPECT_EQ(bridge.getStrValueByKey("http_ip"), "10.0.0.1");
    EXPECT_EQ(bridge.getStrValueByKey("op"), "");
}

TEST(HostTest, SendLogsIdAndWholeBuffer)
{
    zz::Host host;
    // The first three bytes give the id 110905. The line then repeats the whole buffer, id
    // included, and the int -1 appears as ffffffff.
    auto msg = zz::ZZBuffer::create();
    msg->writeChar(0x11);
    msg->writeChar(0x09);
    msg->writeChar(0x05);
    msg->writeChar(1);
    msg->writeInt(-1);
    msg->readChar3ToInt();  // the read position does not matter
    host.netManager().send(*msg);

    // Fewer than three bytes make no id, so the line says invalid and shows what there is. An
    // empty buffer leaves just the trailing space.
    host.netManager().send(*zz::ZZBuffer::fromHex("1109"));
    host.netManager().send(*zz::ZZBuffer::create());

    EXPECT_EQ(host.callLog().lines(), (Lines{"send 110905 11090501ffffffff", "send invalid 1109", "send invalid "}));
}

// The log is read only after all the calls. A log that looked at a buffer late would show the
// added bb, or nothing for the buffer that was moved from.
TEST(HostTest, SentBytesAreTheBytesAtTheSend)
{
    zz::Host host;
    auto kept = zz::ZZBuffer::fromHex("110905aa");
    host.netManager().send(*kept);
    kept->writeChar(0xbb);  // written after the send: not in its line
    auto moved = zz::ZZBuffer::fromHex("010203");
    // Sending an rvalue takes the bytes out of the buffer, which is left empty.
    host.netManager().send(std::move(*moved));
    EXPECT_TRUE(moved->bytes().empty());
    host.callLog().record("toast hi");
    const Lines expected{"send 110905 110905aa", "send 010203 010203", "toast hi"};
    EXPECT_EQ(host.callLog().lines(), expected);
    EXPECT_EQ(host.callLog().lines(), expected);  // a second read writes nothing twice
}

TEST(HostTest, SentLinesRollOutUnreadAndTheObserverHearsThemWhole)
{
    zz::CallLog log;
    const std::size_t total = zz::CallLog::kKeptLines + 5;
    // Even numbers use the form with a prefix and bytes, odd ones plain text, so both kinds are
    // among the five that drop out before lines() is first called.
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 2 == 0)
            log.record("send ", {static_cast<std::uint8_t>(i & 0xFF)});
        else
            log.record("line " + std::to_string(i));
    }
    const auto& lines = log.lines();
    ASSERT_EQ(lines.size(), zz::CallLog::kKeptLines);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t i = total - zz::CallLog::kKeptLines + k;
        std::string want = "line " + std::to_string(i);
        if (i % 2 == 0) {
            want = "send ";
            engine::appendHex(want, std::vector<std::uint8_t>{static_cast<std::uint8_t>(i & 0xFF)});
        }
        ASSERT_EQ(lines[k], want) << "line " << k;
    }

    // An observer set this late hears only new lines, with the bytes already written out as hex.
    Lines seen;
    log.setObserver([&](std::string_view line) { seen.emplace_back(line); });
    log.record("send ", {0x0a, 0xff});
    EXPECT_EQ(seen, (Lines{"send 0aff"}));
    EXPECT_EQ(log.lines().back(), "send 0aff");
}

// Ids and root ids are two separate sets, and registrations are not counted: one unregister undoes
// two registers. The log still gets a line per call, even for removing an id that is already gone.
TEST(HostTest, FilterRegistrationsAreLoggedEveryTime)
{
    zz::Host host;
    auto& filter = host.msgFilter();
    filter.registerMsgId(0x110905);
    filter.registerMsgId(0x110905);
    filter.registerRootMsgId(0x010203);
    EXPECT_TRUE(filter.isMsgIdRegistered(0x110905));
    EXPECT_FALSE(filter.isRootMsgIdRegistered(0x110905));
    EXPECT_TRUE(filter.isRootMsgIdRegistered(0x010203));
    EXPECT_FALSE(filter.isMsgIdRegistered(0x010203));

    filter.unRegisterMsgId(0x110905);
    filter.unRegisterRootMsgId(0x010203);
    filter.unRegisterRootMsgId(0x010203);
    EXPECT_FALSE(filter.isMsgIdRegistered(0x110905));
    EXPECT_FALSE(filter.isRootMsgIdRegistered(0x010203));

    EXPECT_EQ(host.callLog().lines(),
              (Lines{"registerMsgId 110905", "registerMsgId 110905", "registerRootMsgId 010203",
                     "unRegisterMsgId 110905", "unRegisterRootMsgId 010203", "unRegisterRootMsgId 010203"}));
}

}  // namespace
