/*
 * Shows bids on a lot in a three-column popup, either everyone's or the user's own. isAllBids()
 * makes that choice and must steer the third heading, the title wording and the third column
 * alike. The title comes from the record given to the constructor, the rows from the proxy's offer
 * list, read again on each refresh. build makes the nodes first, because relateInfo looks up the
 * heading and title holder by name before it replaces the list.
 */
#include "app/mediator/AuctionScene/AuctionOfferList.h"

#include <array>
#include <string>

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "host/Host.h"

namespace layer {
namespace {

namespace ui = auction_popup;
namespace screen = auction_screen;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOfferList";
// The width also sets the column centres, about 110.8, 332.5 and 554.2. Captions add the frame's
// left edge to them; row labels use them bare, since the list starts at that edge.
constexpr engine::Size kFrame{665, 426};
constexpr float kHeaderHeight = 46;
constexpr float kHeaderBottom = 480;  // the header strip's lower edge; the list hangs below it
constexpr engine::Size kList{665, 255};
constexpr engine::Size kRow{665, 46};
constexpr engine::Size kBand{665, 50};
constexpr engine::Color4B kBandColor{0xff, 0xd8, 0x8a, 255};
constexpr float kRowFontSize = 24;
// The centres of the three columns, from the frame's left edge.
constexpr std::array<float, 3> kColumn{kFrame.width / 6, kFrame.width / 2, kFrame.width * 5 / 6};

UiList layout()
{
    const float left = ui::frameLeft(kFrame);
    // The strip runs from 480 to 526, so the captions centre on 503 and the title node sits at
    // 550.
    const float headerY = kHeaderBottom + kHeaderHeight / 2;
    UiList list = ui::frameUis(kFrame, true);
    // lbCol3 has no text here because its heading depends on the kind of list; relateInfo sets it.
    const UiList own{
        // clang-format off
        {.n = "header", .t = "color", .x = left, .y = kHeaderBottom, .size = engine::Size{kFrame.width, kHeaderHeight}, .color = {0xc8, 0x8a, 0x3c, 255}},
        {.n = "lbCol1", .t = "txt", .x = left + kColumn[0], .y = headerY, .size = 24, .color = {0xff, 0xff, 0xff}, .txt = "价格"},
        {.n = "lbCol2", .t = "txt", .x = left + kColumn[1], .y = headerY, .size = 24, .color = {0xff, 0xff, 0xff}, .txt = "状态"},
        {.n = "lbCol3", .t = "txt", .x = left + kColumn[2], .y = headerY, .size = 24, .color = {0xff, 0xff, 0xff}},
        {.n = "titleNode", .t = "node", .x = screen::kCentre.x, .y = kHeaderBottom + kHeaderHeight + 24},
        // clang-format on
    };
    list.insert(list.end(), own.begin(), own.end());
    return list;
}

// A bid without a price shows a fixed 5.22元 instead of an empty cell.
std::string priceText(const AuctionBid& bid) { return bid.Price ? bid.Price->text() + "元" : "5.22元"; }

const char* stateText(const AuctionBid& bid)
{
    if (bid.Status == 1.0)
        return "中拍";
    if (bid.Status == 2.0)
        return "唯一";
    // Every status other than 1 and 2 ends up here.
    return "出局";
}

}  // namespace

AuctionOfferList::AuctionOfferList(rt::Runtime& rt, const AuctionOfferListRecord& record)
    : AuctionLayer(rt, kModule), data_(record)
{}

void AuctionOfferList::build()
{
    buildUis(layout());
    onClick(ui("btnClose"), &AuctionOfferList::close);
    relateInfo();
}

void AuctionOfferList::relateInfo()
{
    if (auto third = uiAs<engine::Label>("lbCol3"))
        third->setString(isAllBids() ? "昵称" : "时间");

    const std::string name = data_.Name.value_or("50元话费卡");
    // The line is cut into runs because each has one colour: the lot name and the count are
    // orange, the rest grey. With no name and no JoinNum, the list of all bids reads
    // 在【50元话费卡】的竞拍中，共有124人参与竞价.
    std::vector<ui::TextRun> runs{{"在", ui::kGrey}, {"【", ui::kGrey}, {name, ui::kOrange}, {"】", ui::kGrey}};
    if (isAllBids()) {
        runs.push_back({"的竞拍中，共有", ui::kGrey});
        runs.push_back({data_.JoinNum ? data_.JoinNum->text() : "124", ui::kOrange});
        runs.push_back({"人参与竞价", ui::kGrey});
    } else {
        runs.push_back({"的竞拍中，您一共叫价", ui::kGrey});
        runs.push_back({data_.OfferTimes ? data_.OfferTimes->text() : "55", ui::kOrange});
        runs.push_back({"次", ui::kGrey});
    }
    if (auto holder = ui("titleNode")) {
        // Without this a second relateInfo would lay a new title over the old one.
        holder->removeAllChildren();
        holder->addChild(ui::textLine(rt_, runs, 24), 0, "titleLine");
    }
    updateInfoList();
}

void AuctionOfferList::updateInfoList()
{
    auto list = ui::renewList(rt_, infoList_, kList);
    // 480 - 255 puts the lower edge at 225, so the list's top edge meets the header strip.
    list->setPosition(ui::frameLeft(kFrame), kHeaderBottom - kList.height);

    const AuctionBidList& bids = proxy().getOfferList();
    // One test for the whole list.
    const bool highlight = isAllBids() && bids.lastUserID == rt_.host().dataBridge().getUserId();
    const std::string font = systemFontName(rt_);
    for (const AuctionBid& bid : bids.looptabOffer) {
        auto row = engine::Layout::create(rt_.engine().director(), kRow);
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);  // the list still scrolls under a finger on a row
        if (highlight) {
            auto band = engine::LayerColor::create(kBandColor, kBand);
            // (46 - 50) / 2 = -2: the band reaches 2 beyond the row at top and bottom. Its z-order
            // of -1 puts it behind the labels.
            band->setPosition(0, (kRow.height - kBand.height) / 2);
            row->addChild(band, -1, "band");
        }
        // Must match the heading chosen in relateInfo: nicknames under 昵称, times under 时间, each
        // with its own fallback.
        const std::string third
            = isAllBids() ? bid.nikeName.value_or(kNoNickname) : bid.CreateTime.value_or("00:00:00");
        const std::array<std::string, 3> texts{priceText(bid), stateText(bid), third};
        const engine::Color3B color = highlight ? ui::kWhite : ui::kOrange;
        // Text i belongs to column i, so `texts` and kColumn must keep the same order and length.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            auto label = engine::Label::createWithSystemFont(texts[i], font, kRowFontSize);
            label->setTextColor({color.r, color.g, color.b, 255});
            label->setPosition(kColumn[i], kRow.height / 2);
            row->addChild(label, 0, "col" + std::to_string(i + 1));
        }
        list->pushBackCustomItem(row);
    }
    // The list joins the layer only after all its rows are in.
    addChild(list, 1);
}

// Called through a click bound with onClick, which holds the layer until this returns, so removing
// it from its parent cannot free it midway.
void AuctionOfferList::close() { removeFromParentAndCleanup(); }

rt::Value loadAuctionOfferList(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
