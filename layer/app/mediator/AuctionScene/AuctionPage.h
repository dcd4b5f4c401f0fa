#pragma once
// What the auction's full-screen pages share: the auction background, the
// back button (which leaves for the hall), the clock label, the title bar
// along the top edge, the red action button and the live clock.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionPageClock.h"
#include "app/mediator/AuctionScene/AuctionScreen.h"

namespace layer {

class AuctionPage : public AuctionLayer {
public:
    static constexpr float kWidth = auction_screen::kWidth;
    static constexpr float kHeight = auction_screen::kHeight;

    // Removes the page with cleanup, then leaves for the hall.
    void back();
    // Shows the local time in the clock label.
    void updateCurTime();
    // Whether the page's clock timer was accepted and runs.
    bool clockTicks() const { return clock_.ticks(); }

protected:
    AuctionPage(rt::Runtime& rt, std::string_view moduleName);

    // The background, the back button (wired to back) and the clock label "00:00:00".
    void buildFrame();
    // The title bar along the top edge, tab 1 highlighted.
    void addTitleBar();
    // The red action button with its lower-left corner at `at`; a click calls `handler`.
    template <class T>
    void addActionButton(engine::Vec2 at, void (T::*handler)())
    {
        placeActionButton(at, [handler](AuctionPage& self) { (static_cast<T&>(self).*handler)(); });
    }
    void setClockText(const std::string& text) { setText("curTime", text); }
    // The text of the label `name` of the descriptor lists.
    void setText(std::string_view name, const std::string& text);
    // updateCurTime every second for ever, on the timer `tag`.
    void startClock(std::string tag);
    // Removes the clock timer, when this page's was accepted.
    void stopClock();

private:
    void placeActionButton(engine::Vec2 at, std::function<void(AuctionPage&)> handler);

    AuctionPageClock clock_;
};

}  // namespace layer
