/*
 * Holds a lot's record and the card's build time, and runs the countdown tick for the derived
 * cards. buildCard calls the derived relateInfo, which is where scheduleTick gets called;
 * doCleanup ends the tick.
 */
#include "app/mediator/AuctionScene/AuctionItemCard.h"

#include "engine/Engine.h"
#include "host/Host.h"

namespace layer {
namespace {

// Thanks to this, lot_ is never null after construction and gets dereferenced without a check.
AuctionLotPtr orEmpty(AuctionLotPtr lot) { return lot ? lot : std::make_shared<const AuctionLot>(); }

}  // namespace

AuctionItemCard::AuctionItemCard(rt::Runtime& rt, std::string_view moduleName, AuctionLotPtr lot)
    : AuctionLayer(rt, moduleName), lot_(orEmpty(std::move(lot))), builtAt_(rt.engine().director().getClock().now())
{
    setContentSize({kWidth, kHeight});
}

void AuctionItemCard::buildCard(const UiList& list)
{
    buildUis(list);
    // Registered ahead of relateInfo, so the cleanup is in place before a tick can start.
    onCleanup(&AuctionItemCard::doCleanup);
    relateInfo();
}

double AuctionItemCard::remaining() const
{
    return lotTimeLeft(*lot_, builtAt_, rt_.engine().director().getClock().now());
}

AuctionTimeLeft AuctionItemCard::timeLeft() const { return splitTimeLeft(remaining()); }

bool AuctionItemCard::isUsersLot() const
{
    return lot_->LastUserID && *lot_->LastUserID == rt_.host().dataBridge().getUserId();
}

void AuctionItemCard::scheduleTick()
{
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    // Holds one handle: a second call without doCleanup between would lose the first.
    tickEntry_ = rt_.engine().director().getScheduler().schedule(
        [weak](float) {
            if (auto self = weak.lock())
                static_cast<AuctionItemCard&>(*self).updateTimeTick();
        },
        1.0f, engine::Scheduler::kRepeatForever, 0, weak);
}

void AuctionItemCard::doCleanup()
{
    if (!tickEntry_)
        return;
    rt_.engine().director().getScheduler().unschedule(*tickEntry_);
    tickEntry_.reset();
}

}  // namespace layer
