#pragma once
// The message models' reply layouts written out as data, and a parse of a
// body by them that shares no code with the readers: what a reader must give
// for a body, or that it must refuse it.
//
// A layout is a run of fields, at most one count (a short; a count below 1
// means no items), and groups: the first group read after the count starts the
// items (the group read N times), each later group completes item k with its
// k-th reading.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace fuzz {

enum class Wire { Char, Short, Int, String };

struct WireField {
    Wire wire;
    std::string_view key;
};

struct LayoutStep {
    enum class Kind { Field, Count, Group } kind;
    WireField field{};  // Field
    std::span<const WireField> group;  // Group
};

struct ReplyLayout {
    std::string_view name;
    // The record key of the item list, if any.
    std::string_view listKey;
    std::span<const LayoutStep> steps;
    // The record is the item list itself.
    bool recordIsList = false;
};

struct ReferenceParse {
    rt::Value record;
    std::size_t consumed = 0;
};

// Nothing when the body ends before the layout does.
std::optional<ReferenceParse> parseByLayout(const ReplyLayout& layout, std::span<const std::uint8_t> body);

// The layout of the reader of a reply id; null for an id without one.
const ReplyLayout* layoutForReply(std::int32_t msgId);

namespace layouts {
extern const ReplyLayout list;  // 0x110902
extern const ReplyLayout goodBox;  // 0x110805
extern const ReplyLayout detail;  // 0x110904, and 0x110905 read as a message
extern const ReplyLayout ruleDesc;  // 0x110903
extern const ReplyLayout myReward;  // 0x110908
extern const ReplyLayout myDetail;  // 0x110906
extern const ReplyLayout commonResult;  // every common result, after its id
extern const ReplyLayout netTestRet;  // the network test's 0x010137
extern const ReplyLayout netTestMsg2;  // the network test's 0x010110
}  // namespace layouts

}  // namespace fuzz
