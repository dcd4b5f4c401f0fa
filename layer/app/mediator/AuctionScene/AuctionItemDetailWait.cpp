/*
 * Fills the page of a lot that has not ended: texts from the record on the right, the lot's list
 * card on the left. build passes the table to buildDetail, and relateInfo then replaces the
 * placeholder texts and adds the title bar and the card. rangeText and feeText turn the record's
 * numbers into display text, falling back to a no-value text when a number is absent or out of
 * range.
 */
#include "app/mediator/AuctionScene/AuctionItemDetailWait.h"

#include <fmt/printf.h>

#include "app/mediator/AuctionScene/AuctionLotTexts.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionItemDetailWait";
constexpr engine::Vec2 kCardAt{60, 100};
constexpr float kPanelX = 880;
constexpr float kCaptionX = 600;
constexpr float kValueX = 760;

// The values of range and fee start at 760, those of the two times at 760 - 50 = 710. The panels
// come ahead of the texts that lie on them.
UiList layout()
{
    const UiColor yellow(255, 238, 53);
    const engine::Vec2 left{0, 0.5f};
    return {
        // clang-format off
        {.n = "namePanel", .t = "sp", .x = kPanelX, .y = 545, .res = {"Auction/auction_sp_purple.png"}},
        {.n = "name", .t = "txt", .x = kPanelX, .y = 585, .size = 26, .txt = "name"},
        {.n = "description", .t = "txt", .x = kPanelX, .y = 520, .size = 20, .txt = "description", .rect = {488, 85}, .align = engine::TextHAlignment::Left, .valign = engine::TextVAlignment::Top},
        {.n = "rangePanel", .t = "sp", .x = kPanelX, .y = 440, .res = {"Auction/auction_sp_offer_wide.png"}},
        {.n = "rangeTitle", .t = "txt", .x = kCaptionX, .y = 440, .arc = left, .size = 22, .txt = "叫价范围"},
        {.n = "range", .t = "txt", .x = kValueX, .y = 440, .arc = left, .size = 22, .color = yellow, .txt = "0.00元-0.00元"},
        {.n = "feePanel", .t = "sp", .x = kPanelX, .y = 360, .res = {"Auction/auction_sp_offer_wide2.png"}},
        {.n = "feeTitle", .t = "txt", .x = kCaptionX, .y = 360, .arc = left, .size = 22, .txt = "叫价手续费"},
        {.n = "fee", .t = "txt", .x = kValueX, .y = 360, .arc = left, .size = 22, .color = yellow, .txt = "0啾豆/次（或0张叫价券/次）"},
        {.n = "timePanel", .t = "sp", .x = kPanelX, .y = 270, .res = {"Auction/auction_sp_offer_time.png"}},
        {.n = "beginTitle", .t = "txt", .x = kCaptionX, .y = 285, .arc = left, .size = 20, .txt = "开始时间："},
        {.n = "beginTime", .t = "txt", .x = kValueX - 50, .y = 285, .arc = left, .size = 20, .txt = "00:00"},
        {.n = "endTitle", .t = "txt", .x = kCaptionX, .y = 255, .arc = left, .size = 20, .txt = "结束时间："},
        {.n = "endTime", .t = "txt", .x = kValueX - 50, .y = 255, .arc = left, .size = 20, .txt = "00:00"},
        // clang-format on
    };
}

}  // namespace

AuctionItemDetailWait::AuctionItemDetailWait(rt::Runtime& rt, AuctionLotPtr lot)
    : AuctionDetailPage(rt, kModule, std::move(lot))
{}

void AuctionItemDetailWait::build() { buildDetail(layout(), kClockTag); }

void AuctionItemDetailWait::relateInfo()
{
    updateCurTime();
    setText("name", lot_->Name.value_or(""));
    setText("description", lot_->Description.value_or(""));
    setText("range", rangeText());
    setText("fee", feeText());
    setText("beginTime", textOr("BeginTime", lot_->BeginTime));
    setText("endTime", textOr("EndTime", lot_->EndTime));
    addTitleBar();
    // The card gets the same record as the page and runs its own countdown tick, apart from the
    // page's clock. Call relateInfo once per page: another call would add a second card, and card_
    // would hold just the newer one.
    card_ = make<AuctionItemAction>(rt_, lot_);
    card_->setPosition(kCardAt);
    addChild(card_);
}

std::string AuctionItemDetailWait::rangeText() const
{
    // Both checks run before the test, so has is called for MaxPrice even when BasePrice is
    // absent; joined in one condition, the second call would be skipped.
    const bool base = has("BasePrice", lot_->BasePrice.has_value());
    const bool max = has("MaxPrice", lot_->MaxPrice.has_value());
    if (!base || !max)
        return kNoValue;
    // Dereferencing is allowed here because both prices are known to be present. An empty result
    // means the prices can't be shown as a range.
    const auto range = bidRangeText(*lot_->BasePrice, *lot_->MaxPrice);
    return range ? *range : noValue("BasePrice or MaxPrice is out of range");
}

std::string AuctionItemDetailWait::feeText() const
{
    if (!has("ChargeFee", lot_->ChargeFee.has_value()))
        return kNoValue;
    // A fee that comes to 100 beans and 1 coupon reads "100啾豆/次（或1张叫价券/次）": the two amounts are
    // alternatives for paying one bid.
    const auto fee = bidFee(*lot_->ChargeFee);
    return fee ? fmt::sprintf("%d啾豆/次（或%d张叫价券/次）", fee->beans, fee->coupons)
               : noValue("ChargeFee is out of range");
}

rt::Value loadAuctionItemDetailWait(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt, true);
}

}  // namespace layer
