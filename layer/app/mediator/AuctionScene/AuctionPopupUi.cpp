/*
 * Makes the parts that auction popups are put together from. frameUis returns plain descriptors,
 * which a caller can extend before building them, while the other functions create, change or read
 * engine nodes directly. No state is kept here between calls; renewList records its list in a weak
 * pointer that the caller owns.
 */
#include "app/mediator/AuctionScene/AuctionPopupUi.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace layer::auction_popup {
namespace {

constexpr float kFieldFontSize = 32;
constexpr engine::Color4B kFieldText{0, 0, 0, 255};
constexpr engine::Color4B kFieldPlaceholder{0x99, 0x99, 0x99, 255};

}  // namespace

UiList frameUis(engine::Size size, bool closeButton)
{
    UiList list{
        // clang-format off
        {.n = "bg", .t = "color", .x = 0, .y = 0},
        {.n = "frame", .t = "sp", .x = auction_screen::kCentre.x, .y = auction_screen::kCentre.y, .res = {"Auction/auction_frame_bg_yellow.png"}, .size = size},
        // clang-format on
    };
    if (closeButton) {
        // clang-format off
        list.push_back({.n = "btnClose", .t = "btn", .od = 1, .x = frameRight(size), .y = frameTop(size), .arc = engine::Vec2{1, 1}, .res = {"Auction/auction_sp_close_bg.png", "Auction/auction_sp_close_bg.png"}});
        // For a 665 by 426 frame the right edge is 640 + 332.5 = 972.5 and the top is 360 + 213 =
        // 573, so the cross sits at 936.5, 537.
        list.push_back({.n = "closeSp", .t = "sp", .od = 1, .x = frameRight(size) - 36, .y = frameTop(size) - 36, .res = {"Auction/auction_btn_close.png"}});
        // clang-format on
    }
    return list;
}

void setCaption(const std::shared_ptr<engine::Node>& button, std::string_view caption, float fontSize)
{
    // A null node, or one that is not a Button, is left as it is.
    if (auto made = std::dynamic_pointer_cast<engine::Button>(button)) {
        made->setTitleText(caption);
        made->setTitleFontSize(fontSize);
    }
}

std::shared_ptr<engine::Node> textLine(rt::Runtime& rt, const std::vector<TextRun>& runs, float fontSize)
{
    auto line = engine::Node::create();
    line->setAnchorPoint({0.5f, 0.5f});
    const std::string font = systemFontName(rt);
    float x = 0;
    float height = 0;
    for (const TextRun& run : runs) {
        auto label = engine::Label::createWithSystemFont(run.text, font, fontSize);
        label->setTextColor({run.color.r, run.color.g, run.color.b, 255});
        label->setAnchorPoint({0, 0});
        label->setPosition(x, 0);
        line->addChild(label);
        x += label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
    }
    line->setContentSize({x, height});
    return line;
}

std::string textOfLine(const engine::Node& line)
{
    std::string text;
    // Children other than labels are passed over.
    for (const auto& child : line.getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            text += label->getString();
    return text;
}

std::shared_ptr<engine::TextField> textField(rt::Runtime& rt, engine::Size size, std::string_view placeholder,
                                             std::optional<int> maxLength)
{
    auto field = engine::TextField::create(rt.engine().director(), placeholder, systemFontName(rt), kFieldFontSize);
    field->setContentSize(size);
    field->setTextColor(kFieldText);
    field->setPlaceHolderColor(kFieldPlaceholder);
    field->setTextVerticalAlignment(engine::TextVAlignment::Top);
    // The test is for a value being present, so a maxLength of 0 also turns the limit on.
    if (maxLength) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(*maxLength);
    }
    return field;
}

std::shared_ptr<engine::ListView> renewList(rt::Runtime& rt, std::weak_ptr<engine::ListView>& kept, engine::Size size)
{
    if (auto old = kept.lock())
        old->removeFromParentAndCleanup();
    auto list = engine::ListView::create(rt.engine().director());
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setContentSize(size);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    // The kept pointer is weak and does not hold the list alive; the caller must hold the returned
    // pointer until the list has a parent.
    kept = list;
    return list;
}

}  // namespace layer::auction_popup
