/*
 * Publishes the auction's event rows and returns the new table itself.
 */
#include "app/event/AuctionSceneEvent.h"

namespace layer {

rt::Value loadAuctionSceneEvent(rt::Runtime& rt)
{
    return publishEventTable(rt, "AUCTION_SCENE_EVENTS", AuctionSceneEvents::all);
}

}  // namespace layer
