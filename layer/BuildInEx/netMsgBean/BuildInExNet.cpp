/*
 * Translates the exchange center's messages between script values and wire bytes. The constructor
 * registers a writer or reader for each message id with the network bridge. The writers share one
 * path: the body is checked against a fixed slot layout, then written in slot order, and a body
 * that does not fit is logged and yields no buffer. The readers consume the buffer strictly in
 * wire order and return tables, so moving a read shifts every field after it. Lists arrive as one
 * or more runs over the same items, which later runs complete by index.
 */
#include "BuildInEx/netMsgBean/BuildInExNet.h"

#include <array>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr std::string_view kLogTag = "BuildInExNet/error";
// The largest value a two-byte length can hold, matching the 2 that wireSize counts ahead of each
// text.
constexpr std::size_t kMaxStringBytes = 0xFFFF;

enum class Kind { Char, Int, String };
struct Slot {
    Kind kind;
    std::string_view name;
};

// Bytes a checked value takes on the wire.
std::size_t wireSize(Kind kind, const rt::Value& v)
{
    switch (kind) {
    case Kind::Char:
        return 1;
    case Kind::Int:
        return 4;
    case Kind::String:
        return 2 + v.text()->size();
    }
    return 0;
}

// One request's wire format. The slots stand in wire order, and write walks them side by side with
// the body, so reordering them changes the bytes sent. The span refers to the constexpr arrays
// below, which live as long as the program.
struct Layout {
    std::int32_t msgId;
    std::string_view writer;
    std::span<const Slot> slots;
};

// Each layout must begin with these three slots, because layoutError compares the first three
// values with the bytes of the message id.
constexpr Slot kId1{Kind::Char, "id byte 1"};
constexpr Slot kId2{Kind::Char, "id byte 2"};
constexpr Slot kId3{Kind::Char, "id byte 3"};

// Always 20 bytes: four chars and four ints.
constexpr std::array<Slot, 8> kListSlots{{kId1,
                                          kId2,
                                          kId3,
                                          {Kind::Char, "request type"},
                                          {Kind::Int, "game id"},
                                          {Kind::Int, "object id"},
                                          {Kind::Int, "param1"},
                                          {Kind::Int, "param2"}}};
constexpr std::array<Slot, 6> kGoodBoxSlots{
    {kId1, kId2, kId3, {Kind::Char, "request type"}, {Kind::Int, "game id"}, {Kind::Int, "item id"}}};
// Four chars, three ints and four texts: 4 + 12 + 8 = 24 bytes before any text content. With an
// 11-byte Phone and the other texts empty, the request takes 35.
constexpr std::array<Slot, 11> kOperSlots{{kId1,
                                           kId2,
                                           kId3,
                                           {Kind::Char, "request type"},
                                           {Kind::Int, "ExchID"},
                                           {Kind::Int, "reserved int"},
                                           {Kind::Int, "Coupon"},
                                           {Kind::String, "RealName"},
                                           {Kind::String, "Phone"},
                                           {Kind::String, "Address"},
                                           {Kind::String, "Name"}}};
// The smallest request is 15 bytes: five chars, one int and three empty texts.
constexpr std::array<Slot, 9> kAddressSlots{{kId1,
                                             kId2,
                                             kId3,
                                             {Kind::Char, "type"},
                                             {Kind::Int, "record id"},
                                             {Kind::String, "recipient name"},
                                             {Kind::String, "phone"},
                                             {Kind::String, "address"},
                                             {Kind::Char, "default flag"}}};

// Both the check and the writing look layouts up here, so a new writer needs a row as well as its
// registration in the constructor.
constexpr std::array<Layout, 4> kLayouts{{
    {BuildInExNet::Msg_ID::Msg_BuildInEx_List_Send_ID, "Msg_BuildInEx_List_Send", kListSlots},
    {BuildInExNet::Msg_ID::Msg_BuildInEx_GoodBox_Send_ID, "Msg_BuildInEx_GoodBox_Send", kGoodBoxSlots},
    {BuildInExNet::Msg_ID::Msg_BuildInEx_Oper_Send_ID, "Msg_BuildInEx_Oper_Send", kOperSlots},
    {BuildInExNet::Msg_ID::Msg_BuildInEx_Address_Send_ID, "Msg_BuildInEx_Address_Send", kAddressSlots},
}};

// Gives null for an id without a row. The pointer refers to the constant table and stays valid.
const Layout* layoutFor(std::int32_t msgId)
{
    for (const Layout& layout : kLayouts)
        if (layout.msgId == msgId)
            return &layout;
    return nullptr;
}

// Integers are tested before numbers in general, so the message names the narrower kind. A text is
// reported only as "text", which keeps names, phones and addresses out of the error line.
std::string describe(const rt::Value& v)
{
    if (v.isInteger())
        return "integer " + v.toString();
    if (v.isNumber())
        return "number " + v.toString();
    return v.isText() ? "text" : v.typeName();
}

// Gives the second half of an error message, or nothing when the value fits. A non-negative idByte
// demands exactly that byte; -1 marks an ordinary slot.
std::optional<std::string> slotError(const Slot& slot, const rt::Value& v, int idByte)
{
    const std::int64_t* i = v.integer();
    switch (slot.kind) {
    case Kind::Char:
        if (idByte >= 0) {
            if (!i || *i != idByte)
                return fmt::format("must be {}, got {}", idByte, describe(v));
        } else if (!i || *i < -128 || *i > 255) {
            return "must be a char (-128..255), got " + describe(v);
        }
        return std::nullopt;
    case Kind::Int:
        // The value is held in 64 bits, so the range is checked here; otherwise the cast in write
        // could change it. 2147483647 passes and 2147483648 does not.
        if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
            return "must be an int, got " + describe(v);
        return std::nullopt;
    case Kind::String:
        if (!v.isText())
            return "must be a text, got " + describe(v);
        // The limit is on bytes, not characters: a Chinese character in UTF-8 usually takes three.
        if (v.text()->size() > kMaxStringBytes)
            return fmt::format("is a text of {} bytes, at most {} fit", v.text()->size(), kMaxStringBytes);
        return std::nullopt;
    }
    return std::nullopt;
}

// Reports the first mismatch only. The count must match before the loop starts, because the same
// index is used for the body and the slots.
std::optional<std::string> layoutError(const Layout& layout, const rt::ValueList& body)
{
    const std::string head = fmt::format("{}({:06x})", layout.writer, layout.msgId);
    if (body.empty())
        return head + ": the request body is empty";
    if (body.size() != layout.slots.size())
        return fmt::format("{}: the request body has {} values, {} expected", head, body.size(), layout.slots.size());
    for (std::size_t k = 0; k < body.size(); ++k) {
        // The first three values are the id's bytes, high byte first.
        const int idByte = k < 3 ? (layout.msgId >> (8 * (2 - k))) & 0xFF : -1;
        // Positions are reported from 1, so the request type, at index 3, appears as value 4.
        if (auto error = slotError(layout.slots[k], body[k], idByte))
            return fmt::format("{}: value {} ({}) {}", head, k + 1, layout.slots[k].name, *error);
    }
    return std::nullopt;
}

// Requires that entry k exists and is a table. The readers meet this by pushing n tables in their
// first run before using it for the later ones.
rt::Table& at(rt::Table& list, std::size_t k) { return *list.list[k].table(); }

}  // namespace

BuildInExNet::BuildInExNet(rt::Runtime& rt, const rt::ObjectPtr& target) : rt_(rt)
{
    const auto bridge = netWorkBridge(rt);
    // Kept so that boundToBridge can later tell whether this is still the current bridge.
    bridge_ = bridge;
    // The writers and readers run only while `target` lives, and this model lives as long as it.
    const auto writer = [this](zz::ZZBufferPtr (BuildInExNet::*fn)(const rt::ValueList&)) {
        // The closure holds a plain pointer to this model and does not keep it alive.
        return NetWorkBridge::Writer([this, fn](const rt::ValueList& body) { return (this->*fn)(body); });
    };
    using M = Msg_ID;
    bridge->setMsgWriterReflex(M::Msg_BuildInEx_List_Send_ID, writer(&BuildInExNet::Msg_BuildInEx_List_Send), target);
    // Readers are handed over without an instance: they depend only on the buffer, unlike the
    // writers, which log and count through the model.
    bridge->setMsgReadReflex(M::Msg_BuildInEx_List_Recv_ID, &BuildInExNet::Msg_BuildInEx_List_Recv, target);
    bridge->setMsgWriterReflex(M::Msg_BuildInEx_GoodBox_Send_ID, writer(&BuildInExNet::Msg_BuildInEx_GoodBox_Send),
                               target);
    bridge->setMsgReadReflex(M::Msg_BuildInEx_GoodBox_Recv_ID, &BuildInExNet::Msg_BuildInEx_GoodBox_Recv, target);
    // The detail request shares the list request's id and writer: one entry stays.
    bridge->setMsgWriterReflex(M::Msg_BuildInEx_Detail_Send_ID, writer(&BuildInExNet::Msg_BuildInEx_List_Send), target);
    bridge->setMsgReadReflex(M::Msg_BuildInEx_Detail_Recv_ID, &BuildInExNet::Msg_BuildInEx_Detail_Recv, target);
    bridge->setMsgWriterReflex(M::Msg_BuildInEx_Oper_Send_ID, writer(&BuildInExNet::Msg_BuildInEx_Oper_Send), target);
    // Never runs for the exchange answer, which comes as a common result.
    bridge->setMsgReadReflex(M::Msg_BuildInEx_Oper_Recv_ID, &BuildInExNet::Msg_BuildInEx_Oper_Recv, target);
    bridge->setMsgReadReflex(M::Msg_BuildInEx_RuleDesc_Recv_ID, &BuildInExNet::Msg_BuildInEx_RuleDesc_Recv, target);
    bridge->setMsgReadReflex(M::Msg_BuildInEx_MyReward_Recv_ID, &BuildInExNet::Msg_BuildInEx_MyReward_Recv, target);
    bridge->setMsgReadReflex(M::Msg_BuildInEx_MyDetail_Recv_ID, &BuildInExNet::Msg_BuildInEx_MyDetail_Recv, target);
    bridge->setMsgWriterReflex(M::Msg_BuildInEx_Address_Send_ID, writer(&BuildInExNet::Msg_BuildInEx_Address_Send),
                               target);
}

// Runs the same check as write but neither logs nor builds anything, so a caller can learn
// beforehand why a body would be refused. An id without a layout gets its own message.
std::optional<std::string> BuildInExNet::bodyError(std::int32_t msgId, const rt::ValueList& body)
{
    const Layout* layout = layoutFor(msgId);
    if (!layout)
        return fmt::format("BuildInExNet has no writer for {:06x}", msgId);
    return layoutError(*layout, body);
}

// False once the global bridge has been replaced or removed, because the registrations were made
// on the earlier object. The null test matters: an expired bridge_ also locks to null, and two
// nulls would compare equal.
bool BuildInExNet::boundToBridge() const
{
    const auto current = rt_.globalObject<NetWorkBridge>("NetWorkBridge");
    return current != nullptr && current == bridge_.lock();
}

// The id must have a row in kLayouts, as the ids passed by the four writers below do. On a bad
// body the result is null and built_ does not change.
zz::ZZBufferPtr BuildInExNet::write(std::int32_t msgId, const rt::ValueList& body)
{
    const Layout& layout = *layoutFor(msgId);
    if (auto error = layoutError(layout, body)) {
        flog(rt_, kLogTag, "%s", *error);
        return nullptr;
    }
    // The first pass adds up the exact size, so the buffer is reserved once. A good-box request
    // comes to 4 chars and 2 ints, 12 bytes.
    std::size_t size = 0;
    for (std::size_t k = 0; k < body.size(); ++k)
        size += wireSize(layout.slots[k].kind, body[k]);
    auto buffer = zz::ZZBuffer::create();
    buffer->reserve(size);
    for (std::size_t k = 0; k < body.size(); ++k) {
        const rt::Value& v = body[k];
        switch (layout.slots[k].kind) {
        case Kind::Char:
            // The dereferences in this switch rely on layoutError having confirmed each value's
            // kind and range.
            buffer->writeChar(static_cast<int>(*v.integer()));
            break;
        case Kind::Int:
            buffer->writeInt(static_cast<std::int32_t>(*v.integer()));
            break;
        case Kind::String:
            buffer->writeLengthAndString(*v.text());
            break;
        }
    }
    // Counts finished buffers only; refused bodies returned earlier.
    ++built_;
    return buffer;
}

zz::ZZBufferPtr BuildInExNet::Msg_BuildInEx_List_Send(const rt::ValueList& body)
{
    return write(Msg_ID::Msg_BuildInEx_List_Send_ID, body);
}

zz::ZZBufferPtr BuildInExNet::Msg_BuildInEx_GoodBox_Send(const rt::ValueList& body)
{
    return write(Msg_ID::Msg_BuildInEx_GoodBox_Send_ID, body);
}

zz::ZZBufferPtr BuildInExNet::Msg_BuildInEx_Oper_Send(const rt::ValueList& body)
{
    return write(Msg_ID::Msg_BuildInEx_Oper_Send_ID, body);
}

zz::ZZBufferPtr BuildInExNet::Msg_BuildInEx_Address_Send(const rt::ValueList& body)
{
    return write(Msg_ID::Msg_BuildInEx_Address_Send_ID, body);
}

// Each item is spread over three runs, and index k means the same item in all of them. With a
// count of 0 the loops are skipped, ExchCenterID is still read and ExShopItem is an empty table.
rt::Value BuildInExNet::Msg_BuildInEx_List_Recv(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    record->set("UserID", body.readInt());
    record->set("Type", body.readChar());
    record->set("MyCoupon", body.readInt());
    // Per item at least 21 + 5 + 19 bytes, and ExchCenterID after the first two runs.
    const std::size_t n = readRunLength(body, "Msg_BuildInEx_List_Recv", body.readShort(), 45, 4);
    auto items = rt::Table::make();
    for (std::size_t k = 0; k < n; ++k) {
        auto item = rt::Table::make();
        item->set("ExchID", body.readInt());
        item->set("EquipID", body.readInt());
        item->set("Name", body.readLengthAndString());
        item->set("Stock", body.readInt());
        item->set("NeedCoupon", body.readInt());
        item->set("ObjectType", body.readChar());
        item->set("Expire", body.readLengthAndString());
        items->push(std::move(item));
    }
    // The second run fills in the tables already in the list, so it must cover the same n items in
    // the same order.
    for (std::size_t k = 0; k < n; ++k) {
        rt::Table& item = at(*items, k);
        item.set("beginSecond", body.readInt());
        item.set("State", body.readChar());
    }
    // This single value sits between the second and third runs and must be read here, or the third
    // run starts four bytes early.
    record->set("ExchCenterID", body.readInt());
    for (std::size_t k = 0; k < n; ++k) {
        rt::Table& item = at(*items, k);
        item.set("ExchMagicID", body.readInt());
        item.set("ExchMagicFID", body.readInt());
        item.set("ExchMagicName", body.readLengthAndString());
        item.set("BindingPhone", body.readChar());
        item.set("limitCount", body.readInt());
        item.set("limitDay", body.readInt());
    }
    record->set("ExShopItem", std::move(items));
    return record;
}

rt::Value BuildInExNet::Msg_BuildInEx_GoodBox_Recv(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    record->set("gameID", body.readInt());
    record->set("Fid", body.readInt());
    record->set("Count", body.readInt());
    return record;
}

// Six ints, then two texts. Msg_BuildInEx_Oper_Recv reads through this function too, so a change
// here alters both messages.
rt::Value BuildInExNet::Msg_BuildInEx_Detail_Recv(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    record->set("ExchID", body.readInt());
    record->set("EquipID", body.readInt());
    record->set("Price", body.readInt());
    record->set("NeedCoupon", body.readInt());
    record->set("Stock", body.readInt());
    record->set("ConvertedCount", body.readInt());
    record->set("Desc", body.readLengthAndString());
    record->set("endDate", body.readLengthAndString());
    return record;
}

rt::Value BuildInExNet::Msg_BuildInEx_Oper_Recv(std::int32_t msgId, zz::ZZBuffer& body)
{
    return Msg_BuildInEx_Detail_Recv(msgId, body);
}

rt::Value BuildInExNet::Msg_BuildInEx_RuleDesc_Recv(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    record->set("Type", body.readChar());
    record->set("Desc", body.readLengthAndString());
    // The smallest rule is two empty texts, 2 + 2 = 4 bytes. The count itself is read as an
    // argument, before readRunLength runs.
    const std::size_t n = readRunLength(body, "Msg_BuildInEx_RuleDesc_Recv", body.readShort(), 4);
    auto rules = rt::Table::make();
    for (std::size_t k = 0; k < n; ++k) {
        auto rule = rt::Table::make();
        rule->set("Subject", body.readLengthAndString());
        rule->set("Content", body.readLengthAndString());
        rules->push(std::move(rule));
    }
    record->set("RuleDesc", std::move(rules));
    return record;
}

// Works like the list reader: the first run creates the prizes, and two more add the recipient and
// the ExchMagic fields by index. All three runs must use the same n.
rt::Value BuildInExNet::Msg_BuildInEx_MyReward_Recv(std::int32_t, zz::ZZBuffer& body)
{
    auto record = rt::Table::make();
    record->set("Type", body.readChar());
    record->set("GameID", body.readInt());
    // Per prize at least 16 + 14 + 6 bytes.
    const std::size_t n = readRunLength(body, "Msg_BuildInEx_MyReward_Recv", body.readShort(), 36);
    auto rewards = rt::Table::make();
    for (std::size_t k = 0; k < n; ++k) {
        auto reward = rt::Table::make();
        reward->set("UserExchID", body.readInt());
        reward->set("EquipID", body.readInt());
        reward->set("EquipName", body.readLengthAndString());
        reward->set("BuildInExTime", body.readLengthAndString());
        reward->set("Desc", body.readLengthAndString());
        reward->set("Flag", body.readChar());
        reward->set("ObjectType", body.readChar());
        rewards->push(std::move(reward));
    }
    // The smallest entry of this run is 14 bytes: two ints and three empty texts.
    for (std::size_t k = 0; k < n; ++k) {
        rt::Table& reward = at(*rewards, k);
        reward.set("UserID", body.readInt());
        reward.set("NickName", body.readLengthAndString());
        reward.set("Price", body.readInt());
        reward.set("Phone", body.readLengthAndString());
        reward.set("Address", body.readLengthAndString());
    }
    for (std::size_t k = 0; k < n; ++k) {
        rt::Table& reward = at(*rewards, k);
        reward.set("ExchMagicID", body.readInt());
        reward.set("ExchMagicName", body.readLengthAndString());
    }
    record->set("MyReward", std::move(rewards));
    return record;
}

// Returns the list of address records itself, with no enclosing record, unlike the other list
// readers.
rt::Value BuildInExNet::Msg_BuildInEx_MyDetail_Recv(std::int32_t, zz::ZZBuffer& body)
{
    // The minimum of 11 is one int, three empty texts and one char: 4 + 6 + 1.
    const std::size_t n = readRunLength(body, "Msg_BuildInEx_MyDetail_Recv", body.readShort(), 11);
    auto records = rt::Table::make();
    for (std::size_t k = 0; k < n; ++k) {
        auto entry = rt::Table::make();
        entry->set("RecordID", body.readInt());
        entry->set("RealName", body.readLengthAndString());
        entry->set("Phone", body.readLengthAndString());
        entry->set("Address", body.readLengthAndString());
        entry->set("Default", body.readChar());
        records->push(std::move(entry));
    }
    return records;
}

// The module's value is a table whose Msg_ID entry maps names to ids. It creates no model and
// registers nothing; that happens when a BuildInExNet is constructed.
rt::Value loadBuildInExNet(rt::Runtime&)
{
    using M = BuildInExNet::Msg_ID;
    auto ids = rt::Table::make();
    ids->set("Msg_BuildInEx_List_Send_ID", M::Msg_BuildInEx_List_Send_ID);
    ids->set("Msg_BuildInEx_List_Recv_ID", M::Msg_BuildInEx_List_Recv_ID);
    ids->set("Msg_BuildInEx_GoodBox_Send_ID", M::Msg_BuildInEx_GoodBox_Send_ID);
    ids->set("Msg_BuildInEx_GoodBox_Recv_ID", M::Msg_BuildInEx_GoodBox_Recv_ID);
    ids->set("Msg_BuildInEx_RuleDesc_Recv_ID", M::Msg_BuildInEx_RuleDesc_Recv_ID);
    ids->set("Msg_BuildInEx_Detail_Send_ID", M::Msg_BuildInEx_Detail_Send_ID);
    ids->set("Msg_BuildInEx_Detail_Recv_ID", M::Msg_BuildInEx_Detail_Recv_ID);
    ids->set("Msg_BuildInEx_Oper_Send_ID", M::Msg_BuildInEx_Oper_Send_ID);
    ids->set("Msg_BuildInEx_Oper_Recv_ID", M::Msg_BuildInEx_Oper_Recv_ID);
    ids->set("Msg_BuildInEx_MyReward_Recv_ID", M::Msg_BuildInEx_MyReward_Recv_ID);
    ids->set("Msg_BuildInEx_MyDetail_Recv_ID", M::Msg_BuildInEx_MyDetail_Recv_ID);
    ids->set("Msg_BuildInEx_Address_Send_ID", M::Msg_BuildInEx_Address_Send_ID);
    ids->set("Msg_BuildInEx_Address_Recv_ID", M::Msg_BuildInEx_Address_Recv_ID);
    auto cls = rt::Table::make();
    cls->set("Msg_ID", std::move(ids));
    return cls;
}

}  // namespace layer
