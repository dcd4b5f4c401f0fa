#pragma once
// The live clock of an auction page: a timer of the page's tag on the timer
// toolkit, every second for ever. The toolkit keeps one timer per tag, so
// while one page of a kind is alive a second one's clock does not tick; a page
// removes the timer only when its own was accepted.

#include <functional>
#include <string>

#include "app/proxy/Toolkits/TimerProxy.h"
#include "engine/Clock.h"

namespace layer {

// "%02d:%02d:%02d" of the clock's local hour, minute and second.
std::string localClockText(const engine::Clock& clock);

class AuctionPageClock {
public:
    void start(TimerProxy& timers, std::string tag, std::function<void()> update);
    void stop(TimerProxy& timers);
    bool ticks() const { return owned_; }

private:
    std::string tag_;
    bool owned_ = false;
};

}  // namespace layer
