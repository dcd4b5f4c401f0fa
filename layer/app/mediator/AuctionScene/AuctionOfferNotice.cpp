#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

#include <string>

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Label.h"
#include "runtime/Error.h"

namespace layer {

AuctionOfferNotice::AuctionOfferNotice(rt::Runtime& rt, std::string_view moduleName, const AuctionOfferRecord& record,
                                       const char* who)
    : AuctionLayer(rt, moduleName), data_(record)
{
    // The caller's misuse.
    if (!data_.price || !data_.quanNum)
        throw rt::AssertionError(std::string("<") + who + " | create - the record needs price and quanNum");
}

void AuctionOfferNotice::buildNotice(UiList list)
{
    // clang-format off
    list.push_back({.n = "btnOk", .t = "btn", .x = 640, .y = 220, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png"}});
    // clang-format on
    buildUis(list);
    auction_popup::setCaption(ui("btnOk"), "好的", 30);
}

void AuctionOfferNotice::writeLines(std::string_view before, std::string_view after, std::string_view quanBefore,
                                    std::string_view quanAfter)
{
    if (auto price = uiAs<engine::Label>("lbPrice"))
        price->setString(std::string(before) + data_.price->text() + std::string(after));
    if (auto quan = uiAs<engine::Label>("lbQuan"))
        quan->setString(std::string(quanBefore) + std::to_string(*data_.quanNum) + std::string(quanAfter));
}

void AuctionOfferNotice::close() { removeFromParentAndCleanup(); }

}  // namespace layer
