#pragma once
// The rows of the bidding room's tab pages: an all-bids row (a marker and one
// line of rich text), and the framed rows of the my-bids table (three equal
// cells between thin white rules, in the title or the content style).

#include <array>
#include <map>
#include <memory>
#include <string>

#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/Label.h"
#include "engine/ListView.h"
#include "runtime/Runtime.h"

namespace layer {

// The room's texts: the font of its labels and rich text, and its strings.
inline constexpr const char* kFlopFont = "Arial";
// The text of `key` in the string table's module str_auction ("" when absent).
std::string auctionString(rt::Runtime& rt, const char* key);

// A label of the room's font, centred on `at` unless another anchor is given.
std::shared_ptr<engine::Label> flopLabel(const std::string& text, float size, engine::Color3B color, engine::Vec2 at,
                                         engine::Vec2 anchor = {0.5f, 0.5f});

// Bid status to text, as the room reads it from the string table.
using AuctionStatusMap = std::map<int, std::string>;

// `comm_format1` ("%.2f元") of the price; a text that is not a number, with
// "元"; "--" when the bid has no price.
std::string bidPriceText(rt::Runtime& rt, const AuctionBid& bid);
// The text of the bid's status; "出局" for a status the map does not hold.
std::string bidStatusText(const AuctionStatusMap& statusMap, const AuctionBid& bid);

struct AuctionFramedRow {
    static constexpr float kWidth = 650;
    static constexpr float kHeight = 50;
    enum class Style { Title, Content };
};

// A framed row of three cells, each text centred in its cell.
std::shared_ptr<engine::Layout> makeFramedRow(rt::Runtime& rt, AuctionFramedRow::Style style,
                                              const std::array<std::string, 3>& cells);
// An all-bids row, `width` wide and 50 high.
std::shared_ptr<engine::Layout> makeAllBidRow(rt::Runtime& rt, const AuctionBid& bid, float width);
// A my-bids row: price, status text, time of the bid.
std::shared_ptr<engine::Layout> makeMyBidRow(rt::Runtime& rt, const AuctionBid& bid, const AuctionStatusMap& statusMap);

}  // namespace layer
