/*
 * Describes each reply as constant tables of steps and interprets them with one generic parser, to
 * give a reference result for a body. parseByLayout walks the steps in order and reads through a
 * Cursor, which turns big-endian bytes into values; plain fields go to the record and group fields
 * to the numbered items. The first read that runs past the end makes the whole parse empty, so a
 * partly filled record never gets out. layoutForReply picks the table for a message id.
 */
#include "fuzz/ReplyLayouts.h"

#include <array>

namespace fuzz {
namespace {

using K = LayoutStep::Kind;

constexpr LayoutStep field(Wire wire, std::string_view key) { return {K::Field, {wire, key}, {}}; }
constexpr LayoutStep count() { return {K::Count, {}, {}}; }
// The step only refers to the fields, so the array passed in must outlive it; the tables here have
// static storage.
constexpr LayoutStep group(std::span<const WireField> fields) { return {K::Group, {}, fields}; }

constexpr std::array<WireField, 7> kListItems{{{Wire::Int, "ExchID"},
                                               {Wire::Int, "EquipID"},
                                               {Wire::String, "Name"},
                                               {Wire::Int, "Stock"},
                                               {Wire::Int, "NeedCoupon"},
                                               {Wire::Char, "ObjectType"},
                                               {Wire::String, "Expire"}}};
constexpr std::array<WireField, 2> kListStates{{{Wire::Int, "beginSecond"}, {Wire::Char, "State"}}};
constexpr std::array<WireField, 6> kListMagic{{{Wire::Int, "ExchMagicID"},
                                               {Wire::Int, "ExchMagicFID"},
                                               {Wire::String, "ExchMagicName"},
                                               {Wire::Char, "BindingPhone"},
                                               {Wire::Int, "limitCount"},
                                               {Wire::Int, "limitDay"}}};
// The order of steps is the byte order of the body. ExchCenterID sits between two groups yet
// belongs to the record, not to an item. With empty strings, a body with no items takes 15 bytes
// and each item adds 45 (21, 5 and 19 from the three groups), so two items take 105.
constexpr std::array<LayoutStep, 8> kList{{field(Wire::Int, "UserID"), field(Wire::Char, "Type"),
                                           field(Wire::Int, "MyCoupon"), count(), group(kListItems), group(kListStates),
                                           field(Wire::Int, "ExchCenterID"), group(kListMagic)}};

// "Count" is an ordinary four-byte field here, not a count step, so no items follow and a complete
// body takes 12 bytes.
constexpr std::array<LayoutStep, 3> kGoodBox{
    {field(Wire::Int, "gameID"), field(Wire::Int, "Fid"), field(Wire::Int, "Count")}};

constexpr std::array<LayoutStep, 8> kDetail{{field(Wire::Int, "ExchID"), field(Wire::Int, "EquipID"),
                                             field(Wire::Int, "Price"), field(Wire::Int, "NeedCoupon"),
                                             field(Wire::Int, "Stock"), field(Wire::Int, "ConvertedCount"),
                                             field(Wire::String, "Desc"), field(Wire::String, "endDate")}};

constexpr std::array<WireField, 2> kRules{{{Wire::String, "Subject"}, {Wire::String, "Content"}}};
constexpr std::array<LayoutStep, 4> kRuleDesc{
    {field(Wire::Char, "Type"), field(Wire::String, "Desc"), count(), group(kRules)}};

constexpr std::array<WireField, 7> kRewards{{{Wire::Int, "UserExchID"},
                                             {Wire::Int, "EquipID"},
                                             {Wire::String, "EquipName"},
                                             {Wire::String, "BuildInExTime"},
                                             {Wire::String, "Desc"},
                                             {Wire::Char, "Flag"},
                                             {Wire::Char, "ObjectType"}}};
constexpr std::array<WireField, 5> kRewardOwners{{{Wire::Int, "UserID"},
                                                  {Wire::String, "NickName"},
                                                  {Wire::Int, "Price"},
                                                  {Wire::String, "Phone"},
                                                  {Wire::String, "Address"}}};
constexpr std::array<WireField, 2> kRewardMagic{{{Wire::Int, "ExchMagicID"}, {Wire::String, "ExchMagicName"}}};
// All rewards come first, then all owners, then all magic entries, so the parts of one item lie
// apart in the body and are joined by index. With empty strings, each item takes 16 + 14 + 6 = 36
// bytes.
constexpr std::array<LayoutStep, 6> kMyReward{{field(Wire::Char, "Type"), field(Wire::Int, "GameID"), count(),
                                               group(kRewards), group(kRewardOwners), group(kRewardMagic)}};

constexpr std::array<WireField, 5> kAddresses{{{Wire::Int, "RecordID"},
                                               {Wire::String, "RealName"},
                                               {Wire::String, "Phone"},
                                               {Wire::String, "Address"},
                                               {Wire::Char, "Default"}}};
// The body opens directly with the count; there are no record fields, which is why this layout's
// record can be the list itself.
constexpr std::array<LayoutStep, 2> kMyDetail{{count(), group(kAddresses)}};

constexpr std::array<LayoutStep, 4> kCommonResult{{field(Wire::Int, "kUserId"), field(Wire::Char, "kResult"),
                                                   field(Wire::String, "kReason"), field(Wire::Short, "kReasonType")}};

// Big-endian reads over the body; each gives nothing past its end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t position() const { return at_; }

    // A failed read gives nothing and leaves the cursor where it was, so position() counts only
    // the bytes of values read in full.
    std::optional<rt::Value> read(Wire wire)
    {
        const std::uint8_t* b = nullptr;
        switch (wire) {
        case Wire::Char:
            if (take(1, b))
                return rt::Value(static_cast<std::int8_t>(b[0]));
            break;
        case Wire::Short:
            if (take(2, b))
                return rt::Value(static_cast<std::int16_t>(b[0] << 8 | b[1]));
            break;
        case Wire::Int:
            // Widening to unsigned first keeps a high byte of 0x80 or more from being shifted into
            // the sign bit of an int.
            if (take(4, b))
                return rt::Value(static_cast<std::int32_t>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16
                                                           | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]}));
            break;
        case Wire::String: {
            // The length may be read and the text then found too short, so the start is kept for
            // stepping back over the length.
            const std::size_t start = at_;
            if (take(2, b)) {
                // Unlike a short, the length is unsigned: 80 00 means 32768 bytes. A length of 0
                // gives an empty string.
                const auto length = static_cast<std::size_t>(b[0] << 8 | b[1]);
                if (take(length, b))
                    return rt::Value(std::string(reinterpret_cast<const char*>(b), length));
            }
            at_ = start;
            break;
        }
        }
        return std::nullopt;
    }

private:
    // The next n bytes at `out`; false (the cursor stays) when fewer are left.
    bool take(std::size_t n, const std::uint8_t*& out)
    {
        // at_ never exceeds the size, so the subtraction cannot wrap, whereas at_ + n could
        // overflow for a huge n.
        if (bytes_.size() - at_ < n)
            return false;
        out = bytes_.data() + at_;
        at_ += n;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// On failure the fields already read stay in `into`, so the caller must drop the table, as
// parseByLayout does by returning nothing.
bool readFields(Cursor& cursor, std::span<const WireField> fields, rt::Table& into)
{
    for (const WireField& f : fields) {
        auto v = cursor.read(f.wire);
        if (!v)
            return false;
        into.set(f.key, std::move(*v));
    }
    return true;
}

}  // namespace

constexpr std::array<WireField, 6> kMagicItems{{{Wire::String, "MagicName"},
                                                {Wire::Int, "MagicID"},
                                                {Wire::Int, "MagicCount"},
                                                {Wire::String, "MagicUnit"},
                                                {Wire::Int, "MagicFID"},
                                                {Wire::Short, "MagicFunType"}}};
// With empty strings, the part before the items takes 14 bytes and each item adds 18.
constexpr std::array<LayoutStep, 6> kNetTestRet{{field(Wire::Int, "UserID"), field(Wire::String, "GameCash"),
                                                 field(Wire::Int, "IssueType"), field(Wire::String, "Notify"), count(),
                                                 group(kMagicItems)}};
constexpr std::array<LayoutStep, 6> kNetTestMsg2{{field(Wire::Int, "_userid"), field(Wire::String, "_birthday"),
                                                  field(Wire::Int, "_city"), field(Wire::String, "_cityName"),
                                                  field(Wire::Int, "_province"), field(Wire::String, "_phone")}};

namespace layouts {
// A const object at namespace scope is private to its file by default; the extern declarations in
// the header are what make these visible elsewhere.
const ReplyLayout netTestRet{"Msg_Test_Ret", "looptab1", kNetTestRet};
const ReplyLayout netTestMsg2{"Msg_msg2_resp", "", kNetTestMsg2};
const ReplyLayout list{"Msg_BuildInEx_List_Recv", "ExShopItem", kList};
const ReplyLayout goodBox{"Msg_BuildInEx_GoodBox_Recv", "", kGoodBox};
const ReplyLayout detail{"Msg_BuildInEx_Detail_Recv", "", kDetail};
const ReplyLayout ruleDesc{"Msg_BuildInEx_RuleDesc_Recv", "RuleDesc", kRuleDesc};
const ReplyLayout myReward{"Msg_BuildInEx_MyReward_Recv", "MyReward", kMyReward};
// The last argument makes the record the item list, so the list key stays empty and is not used.
const ReplyLayout myDetail{"Msg_BuildInEx_MyDetail_Recv", "", kMyDetail, true};
const ReplyLayout commonResult{"common result", "", kCommonResult};
}  // namespace layouts

// Expects the count step to come before the first group. A group met earlier would read nothing
// but still set `started`, and later groups would then index items that were never added.
std::optional<ReferenceParse> parseByLayout(const ReplyLayout& layout, std::span<const std::uint8_t> body)
{
    Cursor cursor(body);
    auto record = rt::Table::make();
    auto items = rt::Table::make();
    std::size_t n = 0;
    bool started = false;
    for (const LayoutStep& step : layout.steps) {
        switch (step.kind) {
        case K::Field:
            // Wraps the single field as a span of one, so that fields and groups share the same
            // reading code.
            if (!readFields(cursor, std::span(&step.field, 1), *record))
                return std::nullopt;
            break;
        case K::Count: {
            auto c = cursor.read(Wire::Short);
            if (!c)
                return std::nullopt;
            // A count of 3 gives three items; FF FF reads as -1 and gives none, so the groups then
            // read no bytes.
            n = *c->integer() > 0 ? static_cast<std::size_t>(*c->integer()) : 0;
            break;
        }
        case K::Group:
            // A large count costs little on a short body, as the first field past the end stops
            // the parse.
            for (std::size_t k = 0; k < n; ++k) {
                if (!started)
                    items->push(rt::Table::make());
                // With two items in `list`, the first group adds items 0 and 1 and fills them, and
                // the second group then adds its keys to those same two tables.
                if (!readFields(cursor, step.group, *items->list[k].table()))
                    return std::nullopt;
            }
            // Set only once the whole group is read: setting it inside the loop would add item 0
            // alone and leave index 1 out of range.
            started = true;
            break;
        }
    }
    ReferenceParse parsed;
    if (layout.recordIsList)
        parsed.record = std::move(items);
    else {
        // The list is set even when it is empty, so a count of 0 still gives the record its key,
        // with an empty table.
        if (!layout.listKey.empty())
            record->set(layout.listKey, std::move(items));
        parsed.record = std::move(record);
    }
    // May be less than the body's size; trailing bytes are not an error here, and checkReader
    // compares this number with what the reader left.
    parsed.consumed = cursor.position();
    return parsed;
}

// The pointer refers to a static object, so the caller does not own it. The common result and the
// two network test layouts are not reachable by id here and have to be named directly.
const ReplyLayout* layoutForReply(std::int32_t msgId)
{
    switch (msgId) {
    case 0x110902:
        return &layouts::list;
    case 0x110805:
        return &layouts::goodBox;
    // Both ids share one layout.
    case 0x110904:
    case 0x110905:
        return &layouts::detail;
    case 0x110903:
        return &layouts::ruleDesc;
    case 0x110908:
        return &layouts::myReward;
    case 0x110906:
        return &layouts::myDetail;
    default:
        return nullptr;
    }
}

}  // namespace fuzz
