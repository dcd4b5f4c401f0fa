/*
 * Assembles a bid popup from a shared frame, the caller's own lines and an OK button, then writes
 * the bid record into two of its labels. The constructor refuses an incomplete record, so
 * relateInfo reads price and quanNum without testing them again. A derived class gives its wording
 * to the constructor and its lines to buildNotice.
 */
#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

#include <string>

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Label.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr engine::Size kFrame{665, 426};

}  // namespace

// The wording is kept as views, so its texts must outlive the notice, as string literals do.
AuctionOfferNotice::AuctionOfferNotice(rt::Runtime& rt, std::string_view moduleName, const AuctionOfferRecord& record,
                                       const char* who, Wording wording)
    : AuctionLayer(rt, moduleName), data_(record), wording_(wording)
{
    // The caller's misuse.
    if (!data_.price || !data_.quanNum)
        throw rt::AssertionError(std::string("<") + who + " | create - the record needs price and quanNum");
}

void AuctionOfferNotice::buildNotice(const UiList& lines, bool closeButton)
{
    UiList list = auction_popup::frameUis(kFrame, closeButton);
    list.insert(list.end(), lines.begin(), lines.end());
    // clang-format off
    list.push_back({.n = "btnOk", .t = "btn", .x = auction_screen::kCentre.x, .y = 220, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png"}});
    // clang-format on
    buildUis(list);
    auction_popup::setCaption(ui("btnOk"), "好的", 30);
    if (closeButton)
        onClick(ui("btnClose"), &AuctionOfferNotice::close);
    // Comes after buildUis because relateInfo finds the labels by name.
    relateInfo();
}

void AuctionOfferNotice::relateInfo()
{
    if (auto price = uiAs<engine::Label>("lbPrice"))
        price->setString(std::string(wording_.before) + data_.price->text() + std::string(wording_.after));
    // With the wording of AuctionOfferResult, a quanNum of 3 reads "您本次叫价使用了3张叫价券，抵消了一次手续费用！".
    if (auto quan = uiAs<engine::Label>("lbQuan"))
        quan->setString(std::string(wording_.quanBefore) + std::to_string(*data_.quanNum)
                        + std::string(wording_.quanAfter));
}

void AuctionOfferNotice::close() { removeFromParentAndCleanup(); }

}  // namespace layer
