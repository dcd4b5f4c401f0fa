#pragma once
// The auction's framework events, as C++ constants and as the global
// `AUCTION_SCENE_EVENTS`.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace AuctionSceneEvents {
// Raised by the main entry for scene type 4; opens the auction.
inline constexpr char MAIN_ENTRY[] = "AUCTION_SCENE_EVENT_MainEntry";

inline constexpr std::array<EventRow, 1> all{{
    {"MAIN_ENTRY", MAIN_ENTRY},
}};
}  // namespace AuctionSceneEvents

// Module "app.event.AuctionSceneEvent": sets the global `AUCTION_SCENE_EVENTS`
// anew and gives it.
rt::Value loadAuctionSceneEvent(rt::Runtime& rt);

}  // namespace layer
