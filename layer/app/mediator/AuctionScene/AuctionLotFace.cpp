/*
 * Adds the parts of a lot's face to a given node in two steps: picture and plate, then name and
 * period. drawLotFace clears the node and runs both. A caller that puts its own marks between the
 * steps runs them itself and must clear the node first, because they only add.
 */
#include "app/mediator/AuctionScene/AuctionLotFace.h"

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionLotPicture.h"
#include "engine/Utf8.h"

namespace layer {
namespace {

// Stands in for an absent Name; an empty name that is present is shown as it is.
constexpr const char* kDefaultName = "50元话费卡";
constexpr const char* kDefaultPeriod = "2015100201";

}  // namespace

std::string auctionPeriodText(const AuctionLot& lot)
{
    // The two views below point into this copy, so it must live until the text is joined.
    const std::string period = lot.AuctionPeriod.value_or(kDefaultPeriod);
    const std::string_view firstEight = engine::utf8::prefix(period, 8);
    const std::string_view firstFour = engine::utf8::prefix(period, 4);
    // The default 2015100201 gives the prefixes 20151002 and 2015, which leaves 1002 and the text
    // 第1002场. The short prefix is never longer than the long one, so substr stays in range; a
    // period of four characters or fewer gives 第场.
    return "第" + std::string(firstEight.substr(firstFour.size())) + "场";
}

const char* namePlateImage(const AuctionLot& lot)
{
    return lot.isBiddingOpen() ? "Auction/auction_sp_name_bg1.png" : "Auction/auction_sp_name_bg2.png";
}

void addLotPictureAndPlate(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot)
{
    using F = AuctionLotFace;
    genAuctionUis(rt,
                  {
                      // clang-format off
                      {.n = "lotPic", .t = "sp", .x = F::kPicture.x, .y = F::kPicture.y, .res = {lotPicturePath(rt, lot.picFile)}},
                      {.n = "namePlate", .t = "sp", .x = F::kPlate.x, .y = F::kPlate.y, .res = {namePlateImage(lot)}},
                      // clang-format on
                  },
                  node);
}

void addLotNameAndPeriod(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot, float raise)
{
    using F = AuctionLotFace;
    genAuctionUis(rt,
                  {
                      // clang-format off
                      {.n = "lotName", .t = "txt", .x = F::kPlate.x, .y = F::kPlate.y + raise, .size = 26, .txt = lot.Name.value_or(kDefaultName)},
                      {.n = "period", .t = "txt", .x = F::kPeriod.x, .y = F::kPeriod.y, .size = 24, .txt = auctionPeriodText(lot)},
                      // clang-format on
                  },
                  node);
}

void drawLotFace(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, const AuctionLot& lot)
{
    node->removeAllChildren();
    // Picture and plate go in before the texts, because the name is placed on the plate and has to
    // be drawn over it.
    addLotPictureAndPlate(rt, node, lot);
    addLotNameAndPeriod(rt, node, lot);
}

}  // namespace layer
