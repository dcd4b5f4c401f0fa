/*
 * Turns bid records into texts and into the rows of the room's two lists. The text helpers settle
 * what a missing or odd value looks like, and the row makers put their results into rich text or
 * framed cells. No state is kept between calls: a row is a snapshot of its bid and does not follow
 * later changes.
 */
#include "app/mediator/AuctionScene/AuctionFlopRows.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/RichText.h"
#include "engine/Sprite.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/frameBaseInitialization.h"
#include "packages/framebase/i18nUtils.h"

namespace layer {
namespace {

// The day of a bid: the bid record carries only its time.
constexpr const char* kBidDay = "26";
constexpr float kRowHeight = 50;
constexpr float kRule = 2;
constexpr std::uint8_t kRuleOpacity = 38;  // 15 %

// Adds a translucent white bar to `row`, with (x, y) as its lower left corner in the row's
// coordinates.
void addRule(engine::Node& row, float x, float y, float width, float height)
{
    auto rule = engine::LayerColor::create({255, 255, 255, kRuleOpacity}, width, height);
    rule->setPosition(x, y);
    row.addChild(rule);
}

}  // namespace

std::string auctionString(rt::Runtime& rt, const char* key)
{
    return currentI18n(rt).get("str_auction", key).value_or("");
}

std::shared_ptr<engine::Label> flopLabel(const std::string& text, float size, engine::Color3B color, engine::Vec2 at,
                                         engine::Vec2 anchor)
{
    auto label = engine::Label::createWithSystemFont(text, kFlopFont, size);
    // The colour type passed in has no alpha, so full opacity is added here.
    label->setTextColor({color.r, color.g, color.b, 255});
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

std::string bidPriceText(rt::Runtime& rt, const AuctionBid& bid)
{
    if (!bid.Price)
        return "--";
    // A numeric price goes through the format text, so 1.5 becomes "1.50元" with "%.2f元"; anything
    // else keeps its own text and only gets the unit.
    if (const auto number = bid.Price->number())
        return formatText(currentI18n(rt).get("str_common", "comm_format1").value_or(""), *number);
    return bid.Price->text() + "元";
}

std::string bidStatusText(const AuctionStatusMap& statusMap, const AuctionBid& bid)
{
    // The status is a floating-point value while the map has int keys, so it must be whole and
    // small enough before the cast: 2.0 looks up key 2, 1.5 falls through. The limit of 1e9 lies
    // within a 32-bit int, where an out-of-range cast would be undefined. NaN fails the first
    // comparison and infinity the second.
    if (bid.Status && std::floor(*bid.Status) == *bid.Status && std::fabs(*bid.Status) < 1e9) {
        const auto it = statusMap.find(static_cast<int>(*bid.Status));
        if (it != statusMap.end())
            return it->second;
    }
    return "出局";
}

std::shared_ptr<engine::Layout> makeFramedRow(rt::Runtime& rt, AuctionFramedRow::Style style,
                                              const std::array<std::string, 3>& cells)
{
    using R = AuctionFramedRow;
    const bool title = style == R::Style::Title;
    auto row = engine::Layout::create(rt.engine().director(), {R::kWidth, R::kHeight});
    // The title's background is a little stronger: 51 of 255 is 20 %, 38 is about 15 %.
    row->addChild(
        engine::LayerColor::create({255, 255, 255, static_cast<std::uint8_t>(title ? 51 : 38)}, R::kWidth, R::kHeight));
    addRule(*row, 0, 0, kRule, R::kHeight);
    addRule(*row, R::kWidth - kRule, 0, kRule, R::kHeight);
    // A title row has its rule along the top (y = 48) and a content row along the bottom (y = 0),
    // so content rows stacked in a list have a single rule between them.
    addRule(*row, 0, title ? R::kHeight - kRule : 0, R::kWidth, kRule);
    // 650 / 3 is about 216.7, so the three texts are centred at about 108.3, 325 and 541.7.
    const float cell = R::kWidth / 3;
    const engine::Color3B color = title ? engine::Color3B{255, 255, 255} : ConvertHexToRGB("ffee35");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float left = cell * static_cast<float>(i);
        addRule(*row, left, 0, kRule, R::kHeight);
        row->addChild(flopLabel(cells[i], title ? 20.0f : 24.0f, color, {left + cell / 2, R::kHeight / 2}));
    }
    return row;
}

std::shared_ptr<engine::Layout> makeAllBidRow(rt::Runtime& rt, const AuctionBid& bid, float width)
{
    engine::Director& director = rt.engine().director();
    auto row = engine::Layout::create(director, {width, kRowHeight});
    // The line of text starts at 50 whether or not the marker could be loaded, so rows stay
    // aligned.
    if (auto marker = engine::Sprite::create(director.getTextureCache(), "Auction/auction_sp_rule_point.png")) {
        marker->setPosition(25, kRowHeight / 2);
        row->addChild(marker);
    }
    const engine::Color3B white{255, 255, 255};
    auto line = engine::RichText::create();
    // Four runs make up the line, since each has a colour of its own. A missing name still leaves
    // the brackets, as "[]".
    line->pushBackElement({formatText("[%s]", bid.nikeName.value_or("")), ConvertHexToRGB("FF6EFD"), kFlopFont, 20});
    line->pushBackElement(
        {formatText(auctionString(rt, "ac_bid_txt17"), kBidDay, bid.CreateTime.value_or("")), white, kFlopFont, 20});
    line->pushBackElement({bidPriceText(rt, bid), ConvertHexToRGB("FFF015"), kFlopFont, 20});
    line->pushBackElement({formatText(",%s", bid.Desc.value_or("")), white, kFlopFont, 20});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(50, kRowHeight / 2);
    line->setName("bidLine");
    row->addChild(line);
    return row;
}

// The cells line up by position with the header row made in buildMyBidPage, so a change of order
// has to be made in both places.
std::shared_ptr<engine::Layout> makeMyBidRow(rt::Runtime& rt, const AuctionBid& bid, const AuctionStatusMap& statusMap)
{
    return makeFramedRow(rt, AuctionFramedRow::Style::Content,
                         {bidPriceText(rt, bid), bidStatusText(statusMap, bid), bid.CreateTime.value_or("")});
}

}  // namespace layer
