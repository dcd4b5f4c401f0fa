#pragma once
// The time left of a lot and the countdown texts of its cards.
//
// The time left R, on the engine clock: `endTick` minus now when the lot has
// `endTick`; else `remaintime` minus the whole seconds since the card was
// built; else 0. Split into days, hours (of the day), minutes and seconds; the
// formats that show no days show the whole hours instead.

#include <cstdint>
#include <string>

#include "app/proxy/AuctionScene/AuctionRecords.h"

namespace layer {

struct AuctionTimeLeft {
    std::int64_t days = 0;
    std::int64_t hours = 0;  // 0 to 23
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t wholeHours = 0;  // days * 24 + hours
};

double lotTimeLeft(const AuctionLot& lot, std::int64_t builtAt, std::int64_t now);
// R below 0 (or not a number) counts as 0.
AuctionTimeLeft splitTimeLeft(double remaining);

// Main card, bidding open: "H:M:S", plain numbers (90,061 s: "25:1:1").
std::string endCountdownText(const AuctionTimeLeft& left);
// Main card, waiting: "%02d:%02d:%02d后", or "D天H小时后" with days left.
std::string startCountdownText(const AuctionTimeLeft& left);
// My-lots card: "%02d:%02d:%02d" (90,061 s: "25:01:01").
std::string myLotCountdownText(const AuctionTimeLeft& left);

}  // namespace layer
