/*
 * Checks how the exchange center's messages are turned into bytes and back, with no screens
 * involved. Requests go in as lists of values and must come out as exact hex or be refused with
 * one log line. Answers are built field by field by the body functions, read, and compared as
 * dumped text. Since a body carries no field names, those functions must write in the very order
 * the readers take. The table of readers serves two tests, once with whole bodies and once with
 * the last byte cut off, so a new row is tried both ways.
 */
#include "BuildInEx/netMsgBean/BuildInExNet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "layer/BuildInEx/BuildInExFixture.h"

namespace {

using buildinex_testing::dump;
using layer::BuildInExNet;
using ::testing::HasSubstr;

class BuildInExNetTest : public testing_support::LayerTest {
protected:
    // The bridge must be loaded first, because a BuildInExNet registers its readers and writers
    // there when it is made.
    BuildInExNetTest() { rt.require("packages.framebase.NetWorkBridge"); }

    rt::ObjectPtr owner = std::make_shared<rt::Object>();
};

TEST_F(BuildInExNetTest, RegistersOneEntryPerIdForTheOwner)
{
    // Making the object is what registers the entries; no further call is needed.
    BuildInExNet net(rt, owner);
    const auto bridge = layer::netWorkBridge(rt);
    // The detail request re-registers the list writer: one entry, one line.
    EXPECT_EQ(printedCount("<NetWorkBridge | setMsgWriterReflex - maybe something error?"), 1u);
    // The list writer was registered twice, yet 110901 counts 1: the second registration does not
    // add an entry.
    for (std::int32_t id : {0x110901, 0x110801, 0x110905, 0x110907})
        EXPECT_EQ(bridge->writerCount(id), 1u) << std::hex << id;
    for (std::int32_t id : {0x110902, 0x110805, 0x110904, 0x110905, 0x110903, 0x110908, 0x110906})
        EXPECT_EQ(bridge->readerCount(id), 1u) << std::hex << id;
    // The id 110907 is only ever sent, so it has a writer and no reader, whereas 110905 has both.
    EXPECT_EQ(bridge->readerCount(0x110907), 0u);
    EXPECT_TRUE(net.boundToBridge());

    // A new bridge under the global name holds none of the entries registered above. The object
    // compares its own bridge with the current one and so notices the change.
    rt.setGlobal("NetWorkBridge", std::make_shared<layer::NetWorkBridge>(rt));
    EXPECT_FALSE(net.boundToBridge());
}

// Exactly one of hex and line is set in a row, and hex alone decides which half of the test
// applies.
struct WriterCase {
    const char* name;
    zz::ZZBufferPtr (BuildInExNet::*writer)(const rt::ValueList&);
    rt::ValueList body;
    const char* hex;  // nullptr: refused
    const char* line;  // part of the refusal line
};

TEST_F(BuildInExNetTest, WritersPutEveryValueOrRefuseTheBody)
{
    BuildInExNet net(rt, owner);
    // That is 65536 bytes, one more than a two-byte length can state.
    const std::string longText(0x10000, 'x');
    // The first three values are the bytes of the id: 17, 9, 1 is 110901. A char takes one byte,
    // an int four with the highest first, so -1 is ffffffff, and a text has a two-byte length
    // before it, so "Li" is 0002 and 4c69. Refusals count values from 1. The int 2147483648 is one
    // past the largest that fits, and 256 one past the largest char, while 255 still goes out as
    // ff.
    const WriterCase cases[] = {
        {"list",
         &BuildInExNet::Msg_BuildInEx_List_Send,
         {17, 9, 1, 2, 7, 10, -1, 30},
         "1109010200000007"
         "0000000a"
         "ffffffff"
         "0000001e",
         nullptr},
        {"good box",
         &BuildInExNet::Msg_BuildInEx_GoodBox_Send,
         {17, 8, 1, 3, 7, 20020103},
         "11080103"
         "00000007"
         "01317b87",
         nullptr},
        {"address",
         &BuildInExNet::Msg_BuildInEx_Address_Send,
         {17, 9, 7, 1, 42, "Li", "139", "Road", 1},
         "11090701"
         "0000002a"
         "00024c69"
         "0003313339"
         "0004526f6164"
         "01",
         nullptr},
        {"oper",
         &BuildInExNet::Msg_BuildInEx_Oper_Send,
         {17, 9, 5, 99, 1, 0, 2, "", "", "", ""},
         "11090563"
         "00000001"
         "00000000"
         "00000002"
         "0000000000000000",
         nullptr},
        {"char 255 is its low byte",
         &BuildInExNet::Msg_BuildInEx_GoodBox_Send,
         {17, 8, 1, 255, 0, 0},
         "110801ff"
         "00000000"
         "00000000",
         nullptr},
        {"empty body",
         &BuildInExNet::Msg_BuildInEx_Oper_Send,
         {},
         nullptr,
         "Msg_BuildInEx_Oper_Send(110905): the request body is empty"},
        {"lacks a value",
         &BuildInExNet::Msg_BuildInEx_Oper_Send,
         {17, 9, 5, 99, 1, 0, 2, "", "", ""},
         nullptr,
         "the request body has 10 values, 11 expected"},
        {"one too many",
         &BuildInExNet::Msg_BuildInEx_GoodBox_Send,
         {17, 8, 1, 3, 7, 1, 1},
         nullptr,
         "the request body has 7 values, 6 expected"},
        {"another id",
         &BuildInExNet::Msg_BuildInEx_List_Send,
         {17, 9, 5, 2, 7, 0, 0, 0},
         nullptr,
         "value 3 (id byte 3) must be 1, got integer 5"},
        {"text for an int",
         &BuildInExNet::Msg_BuildInEx_Oper_Send,
         {17, 9, 5, 99, "1001", 0, 2, "", "", "", ""},
         nullptr,
         "value 5 (ExchID) must be an int, got text"},
        {"int for a text",
         &BuildInExNet::Msg_BuildInEx_Oper_Send,
         {17, 9, 5, 99, 1, 0, 2, "", 13800138000, "", ""},
         nullptr,
         "value 9 (Phone) must be a text, got integer 13800138000"},
        {"number for an int",
         &BuildInExNet::Msg_BuildInEx_List_Send,
         {17, 9, 1, 2, 7.5, 0, 0, 0},
         nullptr,
         "value 5 (game id) must be an int, got number 7.5"},
        {"int out of range",
         &BuildInExNet::Msg_BuildInEx_GoodBox_Send,
         {17, 8, 1, 3, 7, 0x80000000LL},
         nullptr,
         "value 6 (item id) must be an int, got integer 2147483648"},
        {"char out of range",
         &BuildInExNet::Msg_BuildInEx_Address_Send,
         {17, 9, 7, 1, 42, "", "", "", 256},
         nullptr,
         "value 9 (default flag) must be a char (-128..255), got integer 256"},
        {"nil",
         &BuildInExNet::Msg_BuildInEx_Address_Send,
         {17, 9, 7, rt::kNil, 42, "", "", "", 1},
         nullptr,
         "value 4 (type) must be a char (-128..255), got nil"},
        {"text too long",
         &BuildInExNet::Msg_BuildInEx_Address_Send,
         {17, 9, 7, 1, 42, "", "", longText, 1},
         nullptr,
         "value 8 (address) is a text of 65536 bytes, at most 65535 fit"},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Making the object already printed a line about the repeated list writer, and refused
        // rows add their own, so the list is emptied before each call.
        lines.clear();
        const zz::ZZBufferPtr buffer = (net.*c.writer)(c.body);
        if (c.hex) {
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(buffer->toHex(), c.hex);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(buffer, nullptr);
            // A refusal gives no buffer and exactly one line, so a body with several faults is
            // reported by a single one.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_THAT(lines[0], ::testing::StartsWith("BuildInExNet/error - Msg_BuildInEx_"));
            EXPECT_THAT(lines[0], HasSubstr(c.line));
        }
    }
    // Five rows expect hex, and only those are counted; a refused body leaves the count alone.
    EXPECT_EQ(net.builtCount(), 5u);
    // The id 110902 belongs to an answer, so there is no layout to check the body against and the
    // lack of a writer is the error.
    EXPECT_EQ(BuildInExNet::bodyError(0x110902, {17, 9, 2}), "BuildInExNet has no writer for 110902");
}

using Fill = std::function<void(zz::ZZBuffer&)>;

// The reader is a plain function pointer, so no BuildInExNet is needed to read a body.
struct ReaderCase {
    const char* name;
    rt::Value (*reader)(std::int32_t, zz::ZZBuffer&);
    Fill fill;
    const char* record;
};

// The items do not stand one after the other: their fields come in three runs of count entries
// each, and the reader joins entry k of each run into item k. Values that depend on k, such as 100
// + k, show a wrong joining. A negative count writes the number itself but no entries.
void listBody(zz::ZZBuffer& b, int count)
{
    b.writeInt(1179201);  // UserID
    b.writeChar(1);
    b.writeInt(300);  // MyCoupon
    b.writeShort(count);
    for (int k = 0; k < count; ++k) {
        b.writeInt(100 + k);
        b.writeInt(200 + k);
        b.writeLengthAndString(k ? "Cup" : "Mug");
        b.writeInt(5);
        b.writeInt(50);
        b.writeChar(3);
        b.writeLengthAndString("2030-01-01");
    }
    for (int k = 0; k < count; ++k) {
        b.writeInt(3600 * (k + 1));
        b.writeChar(k);
    }
    // This single int stands between the second and third runs and is there even when the count is
    // 0, so a reader that stops at an empty list would leave bytes behind.
    b.writeInt(77);  // ExchCenterID
    for (int k = 0; k < count; ++k) {
        b.writeInt(9);
        b.writeInt(20020103);
        b.writeLengthAndString("ticket");
        b.writeChar(0);
        b.writeInt(1);
        b.writeInt(30);
    }
}

// The order is ExchID, EquipID, Price, NeedCoupon, Stock, ConvertedCount. All six values differ,
// so two swapped fields show up in the record.
void detailBody(zz::ZZBuffer& b)
{
    for (int v : {1001, 42, 10, 20, 3, 4})
        b.writeInt(v);
    b.writeLengthAndString("desc");
    b.writeLengthAndString("2030");
}

// Each rule is a pair of texts, subject first, and the pairs follow one another in a single run.
void ruleBody(zz::ZZBuffer& b, int count)
{
    b.writeChar(10);
    b.writeLengthAndString("rules");
    b.writeShort(count);
    for (int k = 0; k < count; ++k) {
        b.writeLengthAndString(k ? "S2" : "S1");
        b.writeLengthAndString(k ? "C2" : "C1");
    }
}

// As with the list, one reward is spread over three runs: the prize, then the person and address,
// then the magic item. Entries of the same index belong together.
void rewardBody(zz::ZZBuffer& b, int count)
{
    b.writeChar(4);
    b.writeInt(7);
    b.writeShort(count);
    for (int k = 0; k < count; ++k) {
        b.writeInt(500);
        b.writeInt(42);
        b.writeLengthAndString("Mug");
        b.writeLengthAndString("t");
        b.writeLengthAndString("d");
        b.writeChar(1);
        b.writeChar(3);
    }
    for (int k = 0; k < count; ++k) {
        b.writeInt(8);
        b.writeLengthAndString("nick");
        b.writeInt(99);
        b.writeLengthAndString("139");
        b.writeLengthAndString("Road");
    }
    for (int k = 0; k < count; ++k) {
        b.writeInt(9);
        b.writeLengthAndString("magic");
    }
}

// This body starts with the count and has no header, and the record read from it is the bare list.
// Only the first entry carries the default flag 1.
void myDetailBody(zz::ZZBuffer& b, int count)
{
    b.writeShort(count);
    for (int k = 0; k < count; ++k) {
        b.writeInt(k + 1);
        b.writeLengthAndString("Li");
        b.writeLengthAndString("139");
        b.writeLengthAndString("Road");
        b.writeChar(k == 0);
    }
}

// A count of 0 and a negative one both give an empty list, and the fields after it are still read.
// The detail and the oper answers share one body function because their layouts are the same.
const ReaderCase kReaders[] = {
    {"list of two", &BuildInExNet::Msg_BuildInEx_List_Recv, [](zz::ZZBuffer& b) { listBody(b, 2); },
     "[]{ExShopItem=["
     "[]{BindingPhone=0,EquipID=200,ExchID=100,ExchMagicFID=20020103,ExchMagicID=9,ExchMagicName=\"ticket\","
     "Expire=\"2030-01-01\",Name=\"Mug\",NeedCoupon=50,ObjectType=3,State=0,Stock=5,beginSecond=3600,limitCount=1,"
     "limitDay=30},"
     "[]{BindingPhone=0,EquipID=201,ExchID=101,ExchMagicFID=20020103,ExchMagicID=9,ExchMagicName=\"ticket\","
     "Expire=\"2030-01-01\",Name=\"Cup\",NeedCoupon=50,ObjectType=3,State=1,Stock=5,beginSecond=7200,limitCount=1,"
     "limitDay=30}"
     "]{},ExchCenterID=77,MyCoupon=300,Type=1,UserID=1179201}"},
    {"list of none", &BuildInExNet::Msg_BuildInEx_List_Recv, [](zz::ZZBuffer& b) { listBody(b, 0); },
     "[]{ExShopItem=[]{},ExchCenterID=77,MyCoupon=300,Type=1,UserID=1179201}"},
    {"list of a negative count", &BuildInExNet::Msg_BuildInEx_List_Recv, [](zz::ZZBuffer& b) { listBody(b, -1); },
     "[]{ExShopItem=[]{},ExchCenterID=77,MyCoupon=300,Type=1,UserID=1179201}"},
    {"good box", &BuildInExNet::Msg_BuildInEx_GoodBox_Recv,
     [](zz::ZZBuffer& b) {
         b.writeInt(7);
         b.writeInt(20020102);
         b.writeInt(-2);
     },
     "[]{Count=-2,Fid=20020102,gameID=7}"},
    {"detail", &BuildInExNet::Msg_BuildInEx_Detail_Recv, detailBody,
     "[]{ConvertedCount=4,Desc=\"desc\",EquipID=42,ExchID=1001,NeedCoupon=20,Price=10,Stock=3,endDate=\"2030\"}"},
    {"oper, as the detail", &BuildInExNet::Msg_BuildInEx_Oper_Recv, detailBody,
     "[]{ConvertedCount=4,Desc=\"desc\",EquipID=42,ExchID=1001,NeedCoupon=20,Price=10,Stock=3,endDate=\"2030\"}"},
    {"rule desc", &BuildInExNet::Msg_BuildInEx_RuleDesc_Recv, [](zz::ZZBuffer& b) { ruleBody(b, 2); },
     "[]{Desc=\"rules\",RuleDesc=[[]{Content=\"C1\",Subject=\"S1\"},[]{Content=\"C2\",Subject=\"S2\"}]{},Type=10}"},
    {"my reward", &BuildInExNet::Msg_BuildInEx_MyReward_Recv, [](zz::ZZBuffer& b) { rewardBody(b, 1); },
     "[]{GameID=7,MyReward=[[]{Address=\"Road\",BuildInExTime=\"t\",Desc=\"d\",EquipID=42,EquipName=\"Mug\","
     "ExchMagicID=9,ExchMagicName=\"magic\",Flag=1,NickName=\"nick\",ObjectType=3,Phone=\"139\",Price=99,"
     "UserExchID=500,UserID=8}]{},Type=4}"},
    {"my detail, the list itself", &BuildInExNet::Msg_BuildInEx_MyDetail_Recv,
     [](zz::ZZBuffer& b) { myDetailBody(b, 2); },
     "[[]{Address=\"Road\",Default=1,Phone=\"139\",RealName=\"Li\",RecordID=1},"
     "[]{Address=\"Road\",Default=0,Phone=\"139\",RealName=\"Li\",RecordID=2}]{}"},
    {"my detail of a negative count", &BuildInExNet::Msg_BuildInEx_MyDetail_Recv,
     [](zz::ZZBuffer& b) { myDetailBody(b, -1); }, "[]{}"},
};

TEST_F(BuildInExNetTest, ReadersGiveTheRecordInWireOrder)
{
    for (const ReaderCase& c : kReaders) {
        SCOPED_TRACE(c.name);
        auto body = zz::ZZBuffer::create();
        c.fill(*body);
        // The id passed is 0 for every row, so the record must come from the body alone.
        EXPECT_EQ(dump(c.reader(0, *body)), c.record);
        // Nothing may be left over: a reader that skips a trailing field could still give the
        // right record for the rest.
        EXPECT_EQ(body->getReadableSize(), 0u);
    }
}

TEST_F(BuildInExNetTest, ReadersRefuseATruncatedBody)
{
    for (const ReaderCase& c : kReaders) {
        SCOPED_TRACE(c.name);
        auto whole = zz::ZZBuffer::create();
        c.fill(*whole);
        auto bytes = whole->bytes();
        // A row must write at least one byte for this to work. The shortest body is the bare count
        // of two bytes, which can no longer be read once one is gone.
        bytes.pop_back();
        auto body = zz::ZZBuffer::fromBytes(bytes);
        EXPECT_THROW(c.reader(0, *body), zz::BufferUnderflow);
    }
}

// The size is worked out from the smallest possible entry, in which each text is empty and takes
// just its two length bytes. An absurd count therefore fails at once, before any entry is read.
TEST_F(BuildInExNetTest, ACountThatRunsPastTheBodyIsRefusedBeforeTheRun)
{
    struct CountCase {
        const char* name;
        rt::Value (*reader)(std::int32_t, zz::ZZBuffer&);
        Fill fill;
        const char* message;
    };
    const CountCase cases[] = {
        // Two items announced, one written: 68 bytes left where 94 are needed.
        {"list", &BuildInExNet::Msg_BuildInEx_List_Recv,
         [](zz::ZZBuffer& b) {
             auto one = zz::ZZBuffer::create();
             listBody(*one, 1);
             auto bytes = one->bytes();
             // The count follows 4 + 1 + 4 bytes of header, so its high byte is at 9 and its low
             // byte at 10. An item needs at least 21 + 5 + 19 = 45 bytes over the three runs, and
             // two items with the int between the runs need 90 + 4 = 94.
             bytes[10] = 2;  // the count's low byte
             for (auto byte : bytes)
                 b.writeChar(byte);
         },
         "Msg_BuildInEx_List_Recv: a count of 2 needs at least 94 bytes, 68 left"},
        {"rule desc", &BuildInExNet::Msg_BuildInEx_RuleDesc_Recv,
         [](zz::ZZBuffer& b) {
             b.writeChar(10);
             b.writeLengthAndString("rules");
             // A rule of two empty texts takes 4 bytes, so five need 20.
             b.writeShort(5);
         },
         "Msg_BuildInEx_RuleDesc_Recv: a count of 5 needs at least 20 bytes, 0 left"},
        {"my reward", &BuildInExNet::Msg_BuildInEx_MyReward_Recv,
         [](zz::ZZBuffer& b) {
             b.writeChar(4);
             b.writeInt(7);
             // The largest count a short can hold. A reward takes at least 16 + 14 + 6 = 36 bytes,
             // and 32767 times 36 is 1179612.
             b.writeShort(0x7fff);
         },
         "Msg_BuildInEx_MyReward_Recv: a count of 32767 needs at least 1179612 bytes, 0 left"},
        {"my detail", &BuildInExNet::Msg_BuildInEx_MyDetail_Recv,
         [](zz::ZZBuffer& b) {
             // An entry takes at least an int, three empty texts and a char, 4 + 6 + 1 = 11 bytes,
             // so three need 33. The lone int after the count is the 4 bytes left.
             b.writeShort(3);
             b.writeInt(1);
         },
         "Msg_BuildInEx_MyDetail_Recv: a count of 3 needs at least 33 bytes, 4 left"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = zz::ZZBuffer::create();
        c.fill(*body);
        // The exception is caught by hand because its text matters here: a plain underflow in the
        // middle of a run has the same type but would not name the count.
        try {
            c.reader(0, *body);
            ADD_FAILURE() << "no error";
        } catch (const zz::BufferUnderflow& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
