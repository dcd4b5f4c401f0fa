#include "host/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(HostTest, MsgIdHex) {
    EXPECT_EQ(zz::msgIdHex(0x110905), "110905");
    EXPECT_EQ(zz::msgIdHex(0x0a0b0c), "0a0b0c");
    EXPECT_EQ(zz::msgIdHex(0), "000000");
    EXPECT_EQ(zz::msgIdHex(0xffffff), "ffffff");
}

TEST(HostTest, CallLogRecordsAndNotifies) {
    zz::CallLog log;
    Lines seen;
    log.setObserver([&](std::string_view line) { seen.emplace_back(line); });
    log.record("a");
    log.record("b");
    EXPECT_EQ(log.lines(), (Lines{"a", "b"}));
    EXPECT_EQ(seen, (Lines{"a", "b"}));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(HostTest, CallLogKeepsTheRecentLinesAndTheObserverHearsAll) {
    zz::CallLog log;
    std::size_t heard = 0;
    std::string last;
    log.setObserver([&](std::string_view line) {
        ++heard;
        last = line;
    });
    const std::size_t total = 3 * zz::CallLog::kKeptLines + 7;
    for (std::size_t i = 0; i < total; ++i) log.record("send " + std::to_string(i));
    EXPECT_EQ(heard, total);
    EXPECT_EQ(last, "send " + std::to_string(total - 1));
    ASSERT_EQ(log.lines().size(), zz::CallLog::kKeptLines);
    EXPECT_EQ(log.lines().front(), "send " + std::to_string(total - zz::CallLog::kKeptLines));
    EXPECT_EQ(log.lines().back(), "send " + std::to_string(total - 1));
    EXPECT_LE(log.lines().capacity(), 2 * zz::CallLog::kKeptLines);
}

TEST(HostTest, DataBridgeStrValues) {
    zz::Host host;
    auto& bridge = host.dataBridge();
    bridge.strValues["http_ip"] = "10.0.0.1";
    EXPECT_EQ(bridge.getStrValueByKey("http_ip"), "10.0.0.1");
    EXPECT_EQ(bridge.getStrValueByKey("op"), "");
}

TEST(HostTest, SendLogsIdAndWholeBuffer) {
    zz::Host host;
    auto msg = zz::ZZBuffer::create();
    msg->writeChar(0x11);
    msg->writeChar(0x09);
    msg->writeChar(0x05);
    msg->writeChar(1);
    msg->writeInt(-1);
    msg->readChar3ToInt();  // the read position does not matter
    host.netManager().send(*msg);

    host.netManager().send(*zz::ZZBuffer::fromHex("1109"));
    host.netManager().send(*zz::ZZBuffer::create());

    EXPECT_EQ(host.callLog().lines(),
              (Lines{"send 110905 11090501ffffffff", "send invalid 1109", "send invalid "}));
}

TEST(HostTest, FilterRegistrationsAreLoggedEveryTime) {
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
                     "unRegisterMsgId 110905", "unRegisterRootMsgId 010203",
                     "unRegisterRootMsgId 010203"}));
}

}  // namespace
