#pragma once
// The auction data source's document: one JSON object whose members are named
// after the data source's operations, each holding what that operation gives:
//
//     {"getInfoList":   {"looptabInfo": [lot, ...]},
//      "getMyItemList": {"looptabInfo": [lot, ...]},
//      "getOfferList":  {"looptabOffer": [bid, ...], "lastUserID": 1001},
//      "getChatList":   {"looptabChat": [chat, ...]}}
//
// A null member counts as absent; an operation left out gives an empty list.
// Every field is checked against its type; a record with a field of the wrong
// type, or that is not an object, is left out, and a list that is not a list
// is empty. Each problem is one line, such as
// "getInfoList.looptabInfo[2].endTick: expected a number" (elements count
// from 1). Documents nested deeper than 64 levels, or that are not JSON, are
// refused whole.

#include <string_view>

#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "app/utilities/ProblemList.h"

namespace layer {

struct AuctionDocument {
    AuctionLotList infoList;
    AuctionLotList myItemList;
    AuctionBidList offerList;
    AuctionChatRecords chatList;
};

// Never throws; what cannot be read is described in `problems`.
AuctionDocument readAuctionDocument(std::string_view text, ProblemList& problems);

}  // namespace layer
