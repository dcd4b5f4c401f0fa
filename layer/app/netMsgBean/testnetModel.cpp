/*
 * Translates between lists or tables of values and the byte buffers of four network messages. The
 * constructor registers two writers and two readers with the network bridge under their message
 * ids. Writers check each value they take from the list before it goes into the buffer; readers
 * take fields in wire order and name them in a table. The order of the write and read calls is the
 * message format itself.
 */
#include "app/netMsgBean/testnetModel.h"

#include <limits>
#include <string>

#include <fmt/format.h>

#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/NetWorkBridge.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// The range covers both readings of a byte, signed from -128 to 127 and unsigned from 0 to 255.
constexpr std::int64_t kCharMin = -128;
constexpr std::int64_t kCharMax = 255;
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Per item at least 2 + 4 + 4 + 2 + 4 + 2 bytes.
constexpr std::size_t kMinItemBytes = 18;

// Value k (from 1) of the body as a whole number within [lo, hi].
std::int64_t valueAt(const rt::ValueList& body, std::size_t k, std::int64_t lo, std::int64_t hi,
                     std::string_view writer)
{
    // Positions count from 1. A missing value and one that is not whole both end as null here and
    // fail the check below, where a missing one is reported as nil.
    const std::int64_t* v = k <= body.size() ? body[k - 1].integer() : nullptr;
    if (!v || *v < lo || *v > hi)
        throw rt::AssertionError(diagnostic("testnetModel", writer,
                                            fmt::format("value {} must be a whole number from {} to {}, got {}", k, lo,
                                                        hi, k <= body.size() ? body[k - 1].toString() : "nil")));
    return *v;
}

int charAt(const rt::ValueList& body, std::size_t k, std::string_view writer)
{
    return static_cast<int>(valueAt(body, k, kCharMin, kCharMax, writer));
}

std::int32_t intAt(const rt::ValueList& body, std::size_t k, std::string_view writer)
{
    // The range check makes the narrowing lossless.
    return static_cast<std::int32_t>(valueAt(body, k, kIntMin, kIntMax, writer));
}

// The layout both requests share after the id: int, char, int, int.
void writeFields(zz::ZZBuffer& buffer, std::int32_t a, int b, std::int32_t c, std::int32_t d)
{
    buffer.writeInt(a);
    buffer.writeChar(b);
    buffer.writeInt(c);
    buffer.writeInt(d);
}

}  // namespace

testnetModel::testnetModel(rt::Runtime& rt, const rt::ObjectPtr& owner)
{
    const auto bridge = netWorkBridge(rt);
    // The owner goes along with each registration, and each id must be paired with the function
    // for its own direction.
    bridge->setMsgWriterReflex(MSG_ID::Msg_Test_send, &testnetModel::Msg_Test_send, owner);
    bridge->setMsgWriterReflex(MSG_ID::Msg_msg2_req, &testnetModel::Msg_msg2_req, owner);
    bridge->setMsgReadReflex(MSG_ID::Msg_Test_Ret, &testnetModel::Msg_Test_Ret, owner);
    bridge->setMsgReadReflex(MSG_ID::Msg_msg2_resp, &testnetModel::Msg_msg2_resp, owner);
}

zz::ZZBufferPtr testnetModel::Msg_Test_send(const rt::ValueList& body)
{
    // An empty body gives no buffer at all, while a partly filled one fails at the first value
    // found missing.
    if (body.empty())
        return nullptr;
    constexpr std::string_view kWriter = "Msg_Test_send";
    auto buffer = zz::ZZBuffer::create();
    // Values 1 to 3 are the leading chars and 4 to 7 the shared fields, so seven values are
    // needed; further ones are ignored.
    for (std::size_t k = 1; k <= 3; ++k)
        buffer->writeChar(charAt(body, k, kWriter));
    // All four values are checked before writeFields writes the first. C++ does not fix the order
    // of these checks, so with several bad values any of them may be the one reported.
    writeFields(*buffer, intAt(body, 4, kWriter), charAt(body, 5, kWriter), intAt(body, 6, kWriter),
                intAt(body, 7, kWriter));
    return buffer;
}

zz::ZZBufferPtr testnetModel::Msg_msg2_req(const rt::ValueList& body)
{
    constexpr std::string_view kWriter = "Msg_msg2_req";
    // Values after the fourth are ignored.
    check(body.size() >= 4, "testnetModel", kWriter, "four values expected");
    auto buffer = zz::ZZBuffer::create();
    // The three leading chars are fixed at 1 here, so the caller's list starts directly with the
    // shared fields.
    for (int k = 0; k < 3; ++k)
        buffer->writeChar(1);
    writeFields(*buffer, intAt(body, 1, kWriter), charAt(body, 2, kWriter), intAt(body, 3, kWriter),
                intAt(body, 4, kWriter));
    return buffer;
}

rt::Value testnetModel::Msg_Test_Ret(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    // Each read moves the buffer on, so these lines cannot be reordered without shifting every
    // later field.
    record->set("UserID", body.readInt());
    record->set("GameCash", body.readLengthAndString());
    record->set("IssueType", body.readInt());
    record->set("Notify", body.readLengthAndString());
    // The count is read from the message and passed on with the least size of an item: 18 bytes,
    // when both its strings are empty and only their 2-byte lengths remain.
    const std::size_t n = readRunLength(body, "Msg_Test_Ret", body.readShort(), kMinItemBytes);
    auto items = rt::Table::make();
    for (std::size_t k = 0; k < n; ++k) {
        auto item = rt::Table::make();
        item->set("MagicName", body.readLengthAndString());
        item->set("MagicID", body.readInt());
        item->set("MagicCount", body.readInt());
        item->set("MagicUnit", body.readLengthAndString());
        item->set("MagicFID", body.readInt());
        item->set("MagicFunType", body.readShort());
        items->push(std::move(item));
    }
    // Set even when the count is zero, so the key then holds an empty table.
    record->set("looptab1", std::move(items));
    return record;
}

rt::Value testnetModel::Msg_msg2_resp(std::int32_t, zz::ZZBuffer& body)
{
    // Three pairs of an int and a string, read in wire order with no list after them.
    auto record = rt::Table::make();
    record->set("_userid", body.readInt());
    record->set("_birthday", body.readLengthAndString());
    record->set("_city", body.readInt());
    record->set("_cityName", body.readLengthAndString());
    record->set("_province", body.readInt());
    record->set("_phone", body.readLengthAndString());
    return record;
}

rt::Value loadtestnetModel(rt::Runtime&)
{
    using M = testnetModel::MSG_ID;
    // The table carries only the ids; loading the module registers no handlers, which happens when
    // a testnetModel is constructed.
    auto ids = rt::Table::make();
    ids->set("Msg_Test_send", M::Msg_Test_send);
    ids->set("Msg_msg2_req", M::Msg_msg2_req);
    ids->set("Msg_Test_Ret", M::Msg_Test_Ret);
    ids->set("Msg_msg2_resp", M::Msg_msg2_resp);
    auto cls = rt::Table::make();
    cls->set("MSG_ID", std::move(ids));
    return cls;
}

}  // namespace layer
