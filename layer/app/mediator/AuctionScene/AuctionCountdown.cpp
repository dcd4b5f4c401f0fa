/*
 * Turns a lot's end into split time and then into text, with functions that read no clock: the
 * caller passes the current time in.
 */
#include "app/mediator/AuctionScene/AuctionCountdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

namespace layer {
namespace {

// Far beyond any auction (some 30 million years), small enough for whole numbers.
constexpr double kLongest = 1e15;

}  // namespace

double lotTimeLeft(const AuctionLot& lot, std::int64_t builtAt, std::int64_t now)
{
    if (lot.endTick)
        return *lot.endTick - static_cast<double>(now);
    // A lot with 100 s remaining on a card built at 500 has 70 s left at 530.
    if (lot.remaintime)
        return *lot.remaintime - static_cast<double>(now - builtAt);
    return 0;
}

AuctionTimeLeft splitTimeLeft(double remaining)
{
    // The cap comes before the cast, since converting a double beyond the int64 range is
    // undefined. 200,000.9 s is floored to 200,000: 2 days, 7 hours, 33 minutes and 20 seconds, or
    // 55 whole hours.
    const double r = remaining > 0 ? std::min(remaining, kLongest) : 0;
    const auto whole = static_cast<std::int64_t>(std::floor(r));
    AuctionTimeLeft left;
    left.seconds = whole % 60;
    const std::int64_t totalMinutes = whole / 60;
    left.minutes = totalMinutes % 60;
    left.wholeHours = totalMinutes / 60;
    left.hours = left.wholeHours % 24;
    left.days = left.wholeHours / 24;
    return left;
}

std::string endCountdownText(const AuctionTimeLeft& left)
{
    return fmt::sprintf("%d:%d:%d", left.wholeHours, left.minutes, left.seconds);
}

std::string startCountdownText(const AuctionTimeLeft& left)
{
    // From 24 hours up, minutes and seconds are dropped; below that, hours equal whole hours, so
    // the clock form loses nothing.
    if (left.days > 0)
        return fmt::sprintf("%d天%d小时后", left.days, left.hours);
    return fmt::sprintf("%02d:%02d:%02d后", left.hours, left.minutes, left.seconds);
}

std::string myLotCountdownText(const AuctionTimeLeft& left)
{
    return fmt::sprintf("%02d:%02d:%02d", left.wholeHours, left.minutes, left.seconds);
}

}  // namespace layer
