/*
 * Formats local time and runs a once-a-second timer, with owned_ carrying the timer toolkit's
 * answer from start to stop.
 */
#include "app/mediator/AuctionScene/AuctionPageClock.h"

#include <fmt/printf.h>

namespace layer {

std::string localClockText(const engine::Clock& clock)
{
    const std::tm local = clock.localTime();
    // Five past nine and seven seconds gives "09:05:07".
    return fmt::sprintf("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

void AuctionPageClock::start(TimerProxy& timers, std::string tag, std::function<void()> update)
{
    tag_ = std::move(tag);
    owned_ = timers.addTimer(tag_, std::move(update), 1.0, -1) == true;
}

void AuctionPageClock::stop(TimerProxy& timers)
{
    if (owned_)
        timers.removeTimer(tag_);
    // A second stop then removes nothing.
    owned_ = false;
}

}  // namespace layer
