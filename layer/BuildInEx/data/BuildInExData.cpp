/*
 * Parses the host's JSON prize text into a BuildInExPrize, checks bridge records into
 * BuildInExResult, and publishes the store for both as a runtime global. Parsing stops at the
 * first problem and reports it through failure(), so a parse gives either a record or an error
 * code with a message. Both conversions check ranges before they narrow a number. buildInExData()
 * looks the store up under the name that loadBuildInExData() sets, so the module has to be loaded
 * first.
 */
#include "BuildInEx/data/BuildInExData.h"

#include <cmath>
#include <limits>

#include "engine/Json.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "G_BuildInExData";
using json = nlohmann::json;

// Judges a number by its value, not by how JSON stores it: 5 and 5.0 both give 5, while 5.5,
// 2147483648 and the text "5" give nothing.
std::optional<std::int32_t> wholeInt(const json& value)
{
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned goes first because is_number_integer() is true for unsigned values too. Read as
    // int64, 18446744073709551615 would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(hi))
            return static_cast<std::int32_t>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= lo && v <= hi)
            return static_cast<std::int32_t>(v);
    } else if (value.is_number_float()) {
        const double v = value.get<double>();
        // The range test must precede the cast, since casting a double outside the int range is
        // undefined behaviour.
        if (std::isfinite(v) && std::trunc(v) == v && v >= lo && v <= hi)
            return static_cast<std::int32_t>(v);
    }
    return std::nullopt;
}

PrizeParseResult failure(PrizeParseError error, std::string message)
{
    // The record stays null here, which is what makes ok() false.
    PrizeParseResult result;
    result.error = error;
    result.message = "prize record: " + std::move(message);
    return result;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

bool BuildInExPrize::isPhoneCredit() const
{
    if (!ObjectType)
        return false;
    // Each kind is tested before it is read: get() on a text would throw, and reading 4.5 as an
    // integer would cut it to 4 and match.
    const json& type = *ObjectType;
    if (type.is_number_unsigned())
        return type.get<std::uint64_t>() == 4;
    if (type.is_number_integer())
        return type.get<std::int64_t>() == 4;
    if (type.is_number_float())
        return type.get<double>() == 4.0;
    return false;
}

PrizeParseResult parsePrizeRecord(std::string_view text)
{
    if (blank(text))
        return failure(PrizeParseError::Empty, "empty text");

    engine::JsonParse parsed = engine::parseJson(text);
    if (!parsed.value)
        return failure(PrizeParseError::Malformed, std::move(parsed.error));
    // The pointers that field() gives point into this document, which `parsed` keeps alive until
    // the function returns.
    const json& doc = *parsed.value;
    if (!doc.is_object())
        return failure(PrizeParseError::NotAnObject, std::string("JSON ") + doc.type_name() + ", not an object");

    // Filled apart from the result and moved in only at the end, so an early return never hands
    // out a half-filled record.
    auto record = std::make_shared<BuildInExPrize>();
    // Each present, non-null field; an absent or null one stays absent.
    const auto field = [&doc](const char* key) -> const json* {
        auto it = doc.find(key);
        return it == doc.end() || it->is_null() ? nullptr : &*it;
    };
    const auto wrong = [](const char* key, const char* expected, const json& value) {
        return failure(PrizeParseError::WrongType,
                       std::string("\"") + key + "\" must be " + expected + ", got " + engine::describeJson(value));
    };

    if (const json* v = field("ExchID")) {
        // Nothing here means a present but unusable value, because absent and null fields have
        // already been skipped.
        record->ExchID = wholeInt(*v);
        if (!record->ExchID)
            return wrong("ExchID", "a whole number that fits an int", *v);
    }
    if (const json* v = field("Name")) {
        if (!v->is_string())
            return wrong("Name", "a text", *v);
        record->Name = v->get<std::string>();
    }
    if (const json* v = field("ObjectType")) {
        if (!v->is_number() && !v->is_string())
            return wrong("ObjectType", "a number or a text", *v);
        record->ObjectType = *v;
    }
    if (const json* v = field("Count")) {
        record->Count = wholeInt(*v);
        if (!record->Count)
            return wrong("Count", "a whole number that fits an int", *v);
    }

    // The picture id is optional: the prize stays claimable without a usable one.
    if (const json* v = field("EquipID"))
        record->EquipID = wholeInt(*v);

    PrizeParseResult result;
    result.record = std::move(record);
    return result;
}

std::shared_ptr<BuildInExResult> BuildInExResult::fromRecord(const rt::Value& value)
{
    const rt::Table* record = value.table();
    if (!record)
        return nullptr;
    const std::int64_t* userId = record->get("kUserId").integer();
    const std::int64_t* result = record->get("kResult").integer();
    const std::string* reason = record->get("kReason").text();
    const std::int64_t* reasonType = record->get("kReasonType").integer();
    // The bridge reads them as int, char, string and short.
    if (!userId || !result || !reason || !reasonType)
        return nullptr;
    const auto fits = [](std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; };
    // The limits span both the signed and the unsigned reading of a char and a short. A kResult of
    // -1 or 200 passes, 256 does not.
    if (!fits(*userId, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
        || !fits(*result, -128, 255) || !fits(*reasonType, -32768, 65535))
        return nullptr;
    auto out = std::make_shared<BuildInExResult>();
    out->kUserId = static_cast<std::int32_t>(*userId);
    out->kResult = static_cast<int>(*result);
    out->kReason = *reason;
    out->kReasonType = static_cast<int>(*reasonType);
    return out;
}

std::shared_ptr<BuildInExPrize> BuildInExData::getExchangeInfo() const
{
    return m_ExchangeInfo ? m_ExchangeInfo : std::make_shared<BuildInExPrize>();
}

std::shared_ptr<BuildInExData> buildInExData(const rt::Runtime& rt) { return globalOf<BuildInExData>(rt, kGlobal); }

rt::Value loadBuildInExData(rt::Runtime& rt)
{
    // Code that still holds a pointer to an earlier store goes on using that one; only new lookups
    // see this one.
    rt.setGlobal(kGlobal, std::make_shared<BuildInExData>());
    return rt.global(kGlobal);
}

}  // namespace layer
