#include "app/proxy/AuctionScene/AuctionRecords.h"

#include <charconv>

#include "runtime/Value.h"

namespace layer {

std::string NumberOrText::text() const
{
    if (const auto* number = std::get_if<double>(&value_))
        return rt::Value(*number).toString();
    return std::get<std::string>(value_);
}

std::optional<double> NumberOrText::number() const
{
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    const std::string& text = std::get<std::string>(value_);
    double parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return parsed;
}

}  // namespace layer
