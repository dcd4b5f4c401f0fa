#include "app/proxy/AuctionScene/AuctionDocument.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/Json.h"

namespace layer {
namespace {

using json = nlohmann::json;

// The member `key` of `object`, absent when it is null.
const json* member(const json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Reads one record's fields; the first field of the wrong type refuses it.
class FieldReader {
public:
    FieldReader(const json& object, std::string path, ProblemList& problems)
        : object_(object), path_(std::move(path)), problems_(problems)
    {}
    bool ok() const { return ok_; }

    void text(const char* key, std::optional<std::string>& out)
    {
        if (const json* v = field(key, json::value_t::string, "a text"); v)
            out = v->get<std::string>();
    }
    void number(const char* key, std::optional<double>& out)
    {
        if (const json* v = find(key)) {
            if (v->is_number())
                out = v->get<double>();
            else
                refuse(key, "a number");
        }
    }
    // A user id: a whole number.
    void whole(const char* key, std::optional<std::int64_t>& out)
    {
        if (const json* v = find(key)) {
            if (auto id = wholeNumber(*v))
                out = *id;
            else
                refuse(key, "a whole number");
        }
    }
    void numberOrText(const char* key, std::optional<NumberOrText>& out)
    {
        if (const json* v = find(key)) {
            if (v->is_number())
                out = NumberOrText(v->get<double>());
            else if (v->is_string())
                out = NumberOrText(v->get<std::string>());
            else
                refuse(key, "a number or a text");
        }
    }

private:
    static std::optional<std::int64_t> wholeNumber(const json& v)
    {
        if (v.is_number_integer() && !v.is_number_unsigned())
            return v.get<std::int64_t>();
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<std::int64_t>(u);
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e18)
                return static_cast<std::int64_t>(d);
        }
        return std::nullopt;
    }

    const json* find(const char* key) { return ok_ ? member(object_, key) : nullptr; }
    const json* field(const char* key, json::value_t type, const char* expected)
    {
        const json* v = find(key);
        if (v && v->type() != type) {
            refuse(key, expected);
            return nullptr;
        }
        return v;
    }
    void refuse(const char* key, const char* expected)
    {
        problems_.add(path_ + "." + key + ": expected " + expected);
        ok_ = false;
    }

    const json& object_;
    std::string path_;
    ProblemList& problems_;
    bool ok_ = true;
};

AuctionLotPtr readLot(FieldReader& r)
{
    auto lot = std::make_shared<AuctionLot>();
    r.text("Name", lot->Name);
    r.text("picFile", lot->picFile);
    r.text("AuctionPeriod", lot->AuctionPeriod);
    r.number("Status", lot->Status);
    r.number("AuctionState", lot->AuctionState);
    r.number("endTick", lot->endTick);
    r.number("remaintime", lot->remaintime);
    r.whole("LastUserID", lot->LastUserID);
    r.numberOrText("LastIconID", lot->LastIconID);
    r.text("LastNikeName", lot->LastNikeName);
    r.numberOrText("LastPrice", lot->LastPrice);
    r.numberOrText("SaleCount", lot->SaleCount);
    r.numberOrText("userCount", lot->userCount);
    r.text("UserTalk", lot->UserTalk);
    r.text("BeginTime", lot->BeginTime);
    r.text("EndTime", lot->EndTime);
    r.text("Description", lot->Description);
    r.number("BasePrice", lot->BasePrice);
    r.number("MaxPrice", lot->MaxPrice);
    r.number("ChargeFee", lot->ChargeFee);
    return lot;
}

AuctionBid readBid(FieldReader& r)
{
    AuctionBid bid;
    r.numberOrText("Price", bid.Price);
    r.number("Status", bid.Status);
    r.text("nikeName", bid.nikeName);
    r.text("CreateTime", bid.CreateTime);
    r.whole("userID", bid.userID);
    r.numberOrText("iconID", bid.iconID);
    r.text("Desc", bid.Desc);
    return bid;
}

AuctionChat readChat(FieldReader& r)
{
    AuctionChat chat;
    r.text("nikeName", chat.nikeName);
    r.text("chatmsg", chat.chatmsg);
    return chat;
}

// The member `operation` of the document, when it is an object.
const json* operationRecord(const json& doc, const char* operation, ProblemList& problems)
{
    const json* record = member(doc, operation);
    if (record && !record->is_object()) {
        problems.add(std::string(operation) + ": expected an object");
        return nullptr;
    }
    return record;
}

// Appends read(element) for every element of record[listKey] that reads.
template <class T, class Read>
void readList(const json* record, const char* operation, const char* listKey, std::vector<T>& out,
              ProblemList& problems, Read read)
{
    if (!record)
        return;
    const std::string path = std::string(operation) + "." + listKey;
    const json* list = member(*record, listKey);
    if (!list) {
        problems.add(path + ": missing");
        return;
    }
    if (!list->is_array()) {
        problems.add(path + ": expected a list");
        return;
    }
    std::size_t index = 0;
    for (const json& element : *list) {
        const std::string at = path + "[" + std::to_string(++index) + "]";
        if (!element.is_object()) {
            problems.add(at + ": expected an object");
            continue;
        }
        FieldReader fields(element, at, problems);
        T value = read(fields);
        if (fields.ok())
            out.push_back(std::move(value));
    }
}

}  // namespace

AuctionDocument readAuctionDocument(std::string_view text, ProblemList& problems)
{
    AuctionDocument document;
    engine::JsonParse parsed = engine::parseJson(text);
    if (!parsed.value) {
        problems.add(std::move(parsed.error));
        return document;
    }
    const std::optional<json>& doc = parsed.value;
    if (!doc->is_object()) {
        problems.add("expected an object of the operations");
        return document;
    }
    readList(operationRecord(*doc, "getInfoList", problems), "getInfoList", "looptabInfo",
             document.infoList.looptabInfo, problems, readLot);
    readList(operationRecord(*doc, "getMyItemList", problems), "getMyItemList", "looptabInfo",
             document.myItemList.looptabInfo, problems, readLot);
    const json* offers = operationRecord(*doc, "getOfferList", problems);
    readList(offers, "getOfferList", "looptabOffer", document.offerList.looptabOffer, problems, readBid);
    if (offers) {
        FieldReader fields(*offers, "getOfferList", problems);
        fields.whole("lastUserID", document.offerList.lastUserID);
    }
    readList(operationRecord(*doc, "getChatList", problems), "getChatList", "looptabChat",
             document.chatList.looptabChat, problems, readChat);
    return document;
}

}  // namespace layer
