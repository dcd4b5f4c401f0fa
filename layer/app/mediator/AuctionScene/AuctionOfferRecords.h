#pragma once
// The records the bid popups are created with.

#include <optional>
#include <string>

#include "app/proxy/AuctionScene/AuctionRecords.h"

namespace layer {

// A bid confirmation or success notice: the bid price in yuan, shown in its
// text form, and the bid coupons that pay the fee. Both are required.
struct AuctionOfferRecord {
    std::optional<NumberOrText> price{};
    std::optional<int> quanNum{};
};

// The bid records of one lot.
struct AuctionOfferListRecord {
    std::optional<int> Type{};  // 1: all bids; anything else: the user's own bids
    std::optional<std::string> Name{};  // the lot's name; "50元话费卡"
    std::optional<NumberOrText> JoinNum{};  // participants, in the all-bids title; "124"
    std::optional<NumberOrText> OfferTimes{};  // the user's bids, in the my-bids title; "55"
};

}  // namespace layer
