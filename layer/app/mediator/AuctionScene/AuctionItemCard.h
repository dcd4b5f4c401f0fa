#pragma once
// What the two lot cards share: the lot record they were created with (kept,
// not copied), their size, the time left of the lot, and the one-second tick
// of their countdown on the engine's frame scheduler, which stops on cleanup.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionCountdown.h"
#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/Scheduler.h"

namespace layer {

class AuctionItemCard : public AuctionLayer {
public:
    static constexpr float kWidth = 346;
    static constexpr float kHeight = 490;

    const AuctionLotPtr& getLot() const { return lot_; }
    // The handle of the card's tick, absent until scheduled.
    const std::optional<engine::Scheduler::EntryId>& getTickEntry() const { return tickEntry_; }

    // Binds the record to the widgets, draws the countdown once and starts the tick.
    virtual void relateInfo() = 0;
    // Redraws the countdown.
    virtual void updateTimeTick() = 0;
    // Stops the tick (on the card's cleanup).
    void doCleanup();

protected:
    // An absent record counts as an empty one.
    AuctionItemCard(rt::Runtime& rt, std::string_view moduleName, AuctionLotPtr lot);
    // Builds `list`, registers doCleanup on cleanup, then relateInfo.
    void buildCard(const UiList& list);
    // The time left now (see AuctionCountdown.h).
    AuctionTimeLeft timeLeft() const;
    double remaining() const;
    // updateTimeTick every 1.0 seconds on the engine's frame scheduler.
    void scheduleTick();
    bool isUsersLot() const;

    AuctionLotPtr lot_;

private:
    std::int64_t builtAt_;
    std::optional<engine::Scheduler::EntryId> tickEntry_;
};

}  // namespace layer
