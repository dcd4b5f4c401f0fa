// The prize record the host hands over (user default "BuildInExData"): any
// text gives a complete record of the four fields exactly as the JSON object
// holds them, or a refusal with one short message.

#include <cmath>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "BuildInEx/data/BuildInExData.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/JsonDocument.h"

namespace {

using fuzz::require;
using json = nlohmann::json;

// The parser's words, a line and a column, and at most 40 bytes of the text.
constexpr std::size_t kMaxMessage = 300;

// A whole number that fits an int, whatever its JSON form.
std::optional<std::int32_t> asInt(const json& v)
{
    // Each JSON form of a number takes its own path, because the range has to be tested in the
    // form's own type before narrowing. 7 and 7.0 both give 7; 7.5, "7" and 2147483648 give
    // nothing.
    if (!v.is_number())
        return std::nullopt;
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // These tests must precede the cast, since converting a double outside the int range is
        // undefined behaviour.
        if (!std::isfinite(d) || std::trunc(d) != d || d < INT32_MIN || d > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(d);
    }
    // Handled apart from signed numbers: read as int64, 18446744073709551615 would wrap to -1 and
    // pass the range test below.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= INT32_MAX
            ? std::optional<std::int32_t>(static_cast<std::int32_t>(v.get<std::uint64_t>()))
            : std::nullopt;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX ? std::optional<std::int32_t>(static_cast<std::int32_t>(i)) : std::nullopt;
}

// Treats an absent key and a null value alike. The pointer refers into doc, so doc has to outlive
// it.
const json* present(const json& doc, const char* key)
{
    const auto it = doc.find(key);
    return it == doc.end() || it->is_null() ? nullptr : &*it;
}

// The four fields have types they can have.
bool usable(const json& doc)
{
    // Every field is optional, so {} is usable; only a field that is there with a wrong type
    // spoils the record. EquipID is not among the four: a bad one does not refuse the record.
    const json* id = present(doc, "ExchID");
    const json* name = present(doc, "Name");
    const json* type = present(doc, "ObjectType");
    const json* count = present(doc, "Count");
    return (!id || asInt(*id)) && (!name || name->is_string()) && (!type || type->is_number() || type->is_string())
        && (!count || asInt(*count));
}

// Compares presence only. The values are compared afterwards, where prize.Name and
// prize.ObjectType are dereferenced and must therefore hold something.
template <class T>
void requireField(const std::optional<T>& got, const json* want, const char* what)
{
    require(got.has_value() == (want != nullptr), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const layer::PrizeParseResult result = layer::parsePrizeRecord(text);
    require(result.ok() == (result.error == layer::PrizeParseError::None), "the record and the error disagree");
    require(result.ok() == result.message.empty(), "a message goes with a refusal only");
    require(result.message.size() <= kMaxMessage, "the message quotes too much of the text");

    const std::optional<json> parsed = fuzz::jsonDocument(text);
    const bool object = parsed && parsed->is_object();
    if (!result.ok()) {
        // The object test guards *parsed, which is empty when the text is not JSON. Together with
        // the require after this block it makes acceptance exact: a record comes out if and only
        // if the text is a usable object.
        require(!object || !usable(*parsed), "a usable prize record was refused");
        return 0;
    }
    require(object && usable(*parsed), "a prize record was made of a text that cannot give one");
    const json& doc = *parsed;

    const layer::BuildInExPrize& prize = *result.record;
    const json* id = present(doc, "ExchID");
    const json* name = present(doc, "Name");
    const json* type = present(doc, "ObjectType");
    const json* count = present(doc, "Count");
    requireField(prize.ExchID, id, "ExchID");
    requireField(prize.Name, name, "Name");
    requireField(prize.ObjectType, type, "ObjectType");
    requireField(prize.Count, count, "Count");
    require(!id || prize.ExchID == asInt(*id), "ExchID differs");
    require(!name || *prize.Name == name->get<std::string>(), "Name differs");
    require(!type || *prize.ObjectType == *type, "ObjectType differs");
    require(!count || prize.Count == asInt(*count), "Count differs");
    const json* picture = present(doc, "EquipID");
    // An EquipID that is no whole int, such as "12" or 1.5, must come out empty, just like an
    // absent one.
    require(prize.EquipID == (picture ? asInt(*picture) : std::nullopt), "EquipID differs");
    // The comparison is by number, so 4 and 4.0 both count, while the text "4" is a valid
    // ObjectType but not phone credit.
    require(prize.isPhoneCredit() == (type && type->is_number() && type->get<double>() == 4.0),
            "only the number 4 is phone credit");
    return 0;
}
