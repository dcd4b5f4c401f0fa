#pragma once
// The face of a lot's card, in the card's 346 x 490 space: the lot picture,
// the name plate of the lot's look, the lot name on the plate and the period
// label above the picture. The cards and the ended lot's detail page draw it.

#include <memory>
#include <string>

#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"

namespace layer {

struct AuctionLotFace {
    static constexpr float kWidth = 346;
    static constexpr float kHeight = 490;
    static constexpr engine::Vec2 kPicture{173, 315};
    static constexpr engine::Vec2 kPlate{173, 150};
    static constexpr engine::Vec2 kPeriod{173, 465};
};

// "第" + characters 5 to 8 of `AuctionPeriod` (default "2015100201") + "场".
std::string auctionPeriodText(const AuctionLot& lot);
// The name plate of the lot's look.
const char* namePlateImage(const AuctionLot& lot);

// The lot picture and the name plate, added to `node`.
void addLotPictureAndPlate(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot);
// The lot name on the plate, `raise` above its middle, and the period label.
void addLotNameAndPeriod(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot,
                         float raise = 0);
// Clears `node`, then adds the face: picture, plate, name centred on the plate, period label.
void drawLotFace(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot);

}  // namespace layer
