/*
 * Turns prices held as doubles into whole numbers before splitting or dividing them; one input out
 * of range leaves the whole result empty.
 */
#include "app/mediator/AuctionScene/AuctionLotTexts.h"

#include <cmath>

#include <fmt/printf.h>

namespace layer {
namespace {

constexpr double kLargest = 1e13;

std::optional<std::int64_t> wholeAmount(double value)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too; the
    // upper bound keeps the cast within int64.
    if (!(value >= 0 && value <= kLargest))
        return std::nullopt;
    return static_cast<std::int64_t>(std::floor(value));
}

}  // namespace

std::optional<std::string> bidRangeText(double basePrice, double maxPrice)
{
    const auto base = wholeAmount(basePrice);
    const auto max = wholeAmount(maxPrice);
    if (!base || !max)
        return std::nullopt;
    // 522 and 1005 give 5.22元-10.05元.
    return fmt::sprintf("%d.%02d元-%d.%02d元", *base / 100, *base % 100, *max / 100, *max % 100);
}

std::optional<AuctionBidFee> bidFee(double chargeFee)
{
    const auto beans = wholeAmount(chargeFee);
    if (!beans)
        return std::nullopt;
    // Integer division drops the rest: 2999 beans make 2 coupons, 999 make none.
    return AuctionBidFee{*beans, *beans / 1000};
}

}  // namespace layer
