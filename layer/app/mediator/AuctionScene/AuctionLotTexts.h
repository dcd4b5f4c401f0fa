#pragma once
// Texts of a lot's bid terms: the range of allowed bids from two prices in
// whole fen, and the fee of one bid in beans or in bid coupons (one coupon per
// full 1000 beans). Values below 0 or beyond any price (10^13) give nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace layer {

// "%d.%02d元-%d.%02d元".
std::optional<std::string> bidRangeText(double basePrice, double maxPrice);

struct AuctionBidFee {
    std::int64_t beans = 0;
    std::int64_t coupons = 0;
};
std::optional<AuctionBidFee> bidFee(double chargeFee);

}  // namespace layer
