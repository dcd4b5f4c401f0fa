// The auction's data document: any text gives the lists whose records have
// every field of its type (a null field counting as absent), and one short
// problem line for each record left out, each list or operation that is not
// what it should be, or a document that cannot be read, the first ten of them
// kept; it never throws.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/proxy/AuctionScene/AuctionDocument.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/JsonDocument.h"

namespace {

using fuzz::require;
using json = nlohmann::json;

// The parser's words, a line and a column, and at most 40 bytes of the text.
constexpr std::size_t kMaxProblem = 300;

// Whole accepts an integer that fits a signed 64-bit number, or a float with no fraction, so 12
// and 12.0 pass while 12.5 and "12" do not. NumberOrText takes any number or a string, but no
// boolean, array or object.
enum class Kind { Text, Number, Whole, NumberOrText };
struct Key {
    const char* name;
    Kind kind;
};

// These keys serve both getInfoList and getMyItemList. A key that is not in the table is never
// looked at, so extra fields do not cause a record to be refused.
const std::vector<Key> kLot{{"Name", Kind::Text},
                            {"picFile", Kind::Text},
                            {"AuctionPeriod", Kind::Text},
                            {"Status", Kind::Number},
                            {"AuctionState", Kind::Number},
                            {"endTick", Kind::Number},
                            {"remaintime", Kind::Number},
                            {"LastUserID", Kind::Whole},
                            {"LastIconID", Kind::NumberOrText},
                            {"LastNikeName", Kind::Text},
                            {"LastPrice", Kind::NumberOrText},
                            {"SaleCount", Kind::NumberOrText},
                            {"userCount", Kind::NumberOrText},
                            {"UserTalk", Kind::Text},
                            {"BeginTime", Kind::Text},
                            {"EndTime", Kind::Text},
                            {"Description", Kind::Text},
                            {"BasePrice", Kind::Number},
                            {"MaxPrice", Kind::Number},
                            {"ChargeFee", Kind::Number}};
const std::vector<Key> kBid{{"Price", Kind::NumberOrText}, {"Status", Kind::Number}, {"nikeName", Kind::Text},
                            {"CreateTime", Kind::Text},    {"userID", Kind::Whole},  {"iconID", Kind::NumberOrText},
                            {"Desc", Kind::Text}};
const std::vector<Key> kChat{{"nikeName", Kind::Text}, {"chatmsg", Kind::Text}};

// Decides by the value and not by how the JSON writes it. The unsigned test has to come first,
// because is_number_integer is also true for unsigned numbers and would let 9223372036854775808,
// one past INT64_MAX, through.
bool whole(const json& v)
{
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
    if (v.is_number_integer())
        return true;
    if (!v.is_number_float())
        return false;
    const double d = v.get<double>();
    // The bound lies a little under 2^63 (about 9.22e18), so a double that passes also fits a
    // signed 64-bit integer. isfinite keeps out infinities, which trunc would leave equal to
    // themselves.
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e18;
}

bool fits(const json& v, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return v.is_string();
    case Kind::Number:
        return v.is_number();
    case Kind::Whole:
        return whole(v);
    case Kind::NumberOrText:
        return v.is_number() || v.is_string();
    }
    // Reached only by a Kind outside the four enumerators; each of those returns from the switch.
    return false;
}

bool keeps(const json& element, const std::vector<Key>& keys)
{
    if (!element.is_object())
        return false;
    // An absent key and a null one both pass, so {} and {"Name": null} are kept while {"Name": 5}
    // is refused. One field of the wrong type is enough to refuse the whole record.
    for (const Key& key : keys)
        if (const auto it = element.find(key.name); it != element.end() && !it->is_null() && !fits(*it, key.kind))
            return false;
    return true;
}

// The elements the document's list holds and how many of them are kept; -1
// when there is no list to read.
struct Expected {
    // Zero means an empty array was found, which differs from -1: checkList still examines the
    // problem lines for it, whereas with -1 it stops after asking for zero records.
    long elements = -1;
    std::size_t kept = 0;
    std::vector<std::size_t> refused;  // positions from 1
};

// Works out from the parsed JSON alone what the reader should have kept, so that checkList can
// compare two independent results. A missing operation, one that is not an object, and a list that
// is not an array all return the untouched Expected.
Expected expectedList(const json& doc, const char* operation, const char* listKey, const std::vector<Key>& keys)
{
    Expected e;
    const auto op = doc.find(operation);
    if (op == doc.end() || !op->is_object())
        return e;
    const auto list = op->find(listKey);
    if (list == op->end() || !list->is_array())
        return e;
    e.elements = static_cast<long>(list->size());
    std::size_t k = 0;
    for (const json& element : *list) {
        // Counted before the test, so the first element has position 1, as in the problem lines.
        // For elements good, bad, good, bad the result is kept 2 and refused {2, 4}.
        ++k;
        if (keeps(element, keys))
            ++e.kept;
        else
            e.refused.push_back(k);
    }
    return e;
}

// The positions named by problem lines of `path` ("getChatList.looptabChat[3]...").
std::vector<std::size_t> positionsNamed(const std::vector<std::string>& problems, const std::string& path)
{
    // The set merges several lines about one record and sorts the positions, which gives them the
    // ascending order of Expected::refused that checkList's comparison needs.
    std::set<std::size_t> at;
    for (const std::string& line : problems)
        if (line.rfind(path + "[", 0) == 0)
            at.insert(std::stoul(line.substr(path.size() + 1)));
    return {at.begin(), at.end()};
}

// Compares the number of records the reader kept, and then the positions its problem lines name,
// with what expectedList finds for the same operation and list.
void checkList(const json& doc, const layer::ProblemList& problems, const char* operation, const char* listKey,
               const std::vector<Key>& keys, std::size_t kept)
{
    const Expected e = expectedList(doc, operation, listKey, keys);
    if (e.elements < 0) {
        require(kept == 0, "a list that is not there gave records");
        return;
    }
    require(kept == e.kept, "a list kept other records than those whose every field has its type");
    const std::vector<std::size_t> named = positionsNamed(problems.shown(), std::string(operation) + "." + listKey);
    // The named positions must be the first ones of refused, in order: with refused {2, 5, 9}, {2,
    // 5} passes and {2, 9} fails. The size test comes first because std::equal would otherwise
    // read past the end of refused.
    require(named.size() <= e.refused.size() && std::equal(named.begin(), named.end(), e.refused.begin()),
            "a problem line names a record that was kept");
    // Once more problems were counted than are shown, later refused records may lack a visible
    // line. While all lines are shown, the two sets of positions must match exactly.
    require(problems.count() > problems.shown().size() || named == e.refused,
            "a record left out has no problem line of its own");
}

// Nesting depth, without recursion.
std::size_t depthOf(const json& doc)
{
    std::size_t deepest = 0;
    // The open values wait in a vector and not on the call stack, so a deeply nested document
    // cannot exhaust that stack. Scalars count as a level too: 1 and [] have depth 1, [1] has 2
    // and [[1]] has 3.
    std::vector<std::pair<const json*, std::size_t>> open{{&doc, 1}};
    while (!open.empty()) {
        // Copies the pair, because a reference into the vector would dangle after pop_back.
        const auto [v, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        if (v->is_structured())
            for (const json& child : *v)
                open.push_back({&child, depth + 1});
    }
    return deepest;
}

}  // namespace

// Reads the input twice, once with the layer's reader and once with fuzz::jsonDocument, and holds
// the first result against the second. The early returns go from the coarsest refusal to the
// finest, so the list checks at the end see only a parsed object that was not refused for its
// depth.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    layer::ProblemList problems;
    const layer::AuctionDocument document = layer::readAuctionDocument(text, problems);
    require(problems.shown().size() == std::min(problems.count(), layer::ProblemList::kShown),
            "the problems kept are not the first ten");
    for (const std::string& line : problems.shown())
        require(line.size() <= kMaxProblem, "a problem line quotes too much of the document");

    const std::optional<json> parsed = fuzz::jsonDocument(text);
    if (!parsed) {
        require(problems.count() == 1 && document.infoList.looptabInfo.empty() && document.chatList.looptabChat.empty()
                    && document.offerList.looptabOffer.empty() && document.myItemList.looptabInfo.empty(),
                "a document that is not JSON gave more than its one problem");
        return 0;
    }
    const json& doc = *parsed;
    const std::size_t depth = depthOf(doc);
    // Above 70 levels, as depthOf counts them, a refusal is required; below 60 it is forbidden.
    // From 60 to 70 either outcome is accepted.
    if (depth > 70) {
        require(problems.count() == 1, "a document nested too deep was read");
        return 0;
    }
    if (depth < 60)
        require(problems.empty() || problems.shown().front().find("nested deeper") == std::string::npos,
                "a shallow document was refused as too deep");
    // A depth refusal that gets this far lies in the 60 to 70 range. It leaves no lists to
    // compare, so the checks below would wrongly expect records.
    if (problems.count() == 1 && problems.shown().front().find("nested deeper") != std::string::npos)
        return 0;
    if (!doc.is_object()) {
        require(problems.count() == 1, "a document that is not an object gave more than its one problem");
        return 0;
    }
    // Two operations share the list key looptabInfo; their problem lines stay apart because
    // checkList puts the operation's name in front of the key.
    checkList(doc, problems, "getInfoList", "looptabInfo", kLot, document.infoList.looptabInfo.size());
    checkList(doc, problems, "getMyItemList", "looptabInfo", kLot, document.myItemList.looptabInfo.size());
    checkList(doc, problems, "getOfferList", "looptabOffer", kBid, document.offerList.looptabOffer.size());
    checkList(doc, problems, "getChatList", "looptabChat", kChat, document.chatList.looptabChat.size());
    // lastUserID: kept when it is a whole number.
    const auto offers = doc.find("getOfferList");
    // The object test and contains come before at, which would throw on a missing key. A null
    // lastUserID still gives a pointer, but whole refuses it, so it counts as not kept.
    const json* last = offers != doc.end() && offers->is_object() && offers->contains("lastUserID")
        ? &offers->at("lastUserID")
        : nullptr;
    require(document.offerList.lastUserID.has_value() == (last && whole(*last)), "lastUserID kept wrongly");
    return 0;
}
