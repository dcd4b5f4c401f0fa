#include "app/event/AuctionSceneEvent.h"

namespace layer {

rt::Value loadAuctionSceneEvent(rt::Runtime& rt)
{
    auto events = rt::Table::make();
    events->set("MAIN_ENTRY", AuctionSceneEvents::MAIN_ENTRY);
    rt.setGlobal("AUCTION_SCENE_EVENTS", events);
    return events;
}

}  // namespace layer
