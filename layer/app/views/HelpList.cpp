/*
 * Shows titled help records as rows, of which at most one is expanded to reveal its answer. Two
 * list views share the same place: one with all rows collapsed, built at creation, and one rebuilt
 * by openRow() for the row being expanded. Opening from the collapsed list hides it, and
 * closeRow() shows it again and hides the other. The open index selects the expanded row, and the
 * height summed during the rebuild lets openRow() scroll to it.
 */
#include "app/views/HelpList.h"

#include <algorithm>

#include "app/utilities/GenUiUtil.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "host/NewButton.h"

namespace layer {

namespace {

constexpr float kSide = 40;
constexpr float kVertical = 20;
constexpr float kLeastRow = 66;
constexpr float kFontSize = 24;
// Equals the row background's width of 1120 less kSide on both sides.
constexpr float kWrapWidth = 1040;
constexpr const char* kRowBg = "Auction/auction_frame_bg_rule.png";
constexpr const char* kOpenImage = "setting/problem/+.png";
constexpr const char* kCloseImage = "setting/problem/x.png";

std::shared_ptr<engine::Scale9Sprite> rowBackground(engine::TextureCache& textures, engine::Size size)
{
    auto bg = engine::Scale9Sprite::create(textures, kRowBg);
    if (!bg)
        bg = engine::Scale9Sprite::create();
    bg->setPreferredSize(size);
    // The anchor is the top-left corner, so callers pass the y of the upper edge, and the
    // background extends downwards from there.
    bg->setAnchorPoint({0, 1});
    return bg;
}

// The parent owns the view and the held pointer is weak, so removal from the parent is what
// releases it. An empty or expired pointer is accepted, which covers the first build.
void dropList(std::weak_ptr<engine::ListView>& held)
{
    if (auto view = held.lock()) {
        view->cleanup();
        view->removeFromParent();
    }
    held.reset();
}

}  // namespace

std::shared_ptr<HelpList> HelpList::create(rt::Runtime& rt, std::vector<HelpRecord> records)
{
    auto list = std::make_shared<HelpList>(rt, std::move(records));
    list->init();
    return list;
}

void HelpList::init() { updateCloseList(); }

std::shared_ptr<engine::Label> HelpList::makeTitle(const HelpRecord& record) const
{
    auto label = engine::Label::createWithSystemFont(record.title, systemFontName(rt_), kFontSize);
    // The natural width is measured before any limit is set. A title 1200 wide is wrapped at 1040,
    // while one 300 wide gets a box of 380 and stays on one line.
    const float oneLine = label->getContentSize().width;
    label->setDimensions(oneLine > kWrapWidth ? kWrapWidth : oneLine + 2 * kSide, 0);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setTextColor({255, 255, 255, 255});
    return label;
}

float HelpList::baseHeight(const HelpRecord& record) const
{
    // Builds a throwaway label just to measure it. updateOpenList() computes T by the same
    // formula, so a collapsed row is equally high in both lists; change the two together.
    return std::max(kLeastRow, makeTitle(record)->getContentSize().height + 2 * kVertical);
}

// Both lists take their position and size from here, so that swapping their visibility does not
// shift the rows.
std::shared_ptr<engine::ListView> HelpList::makeList() const
{
    auto view = engine::ListView::create(rt_.engine().director());
    view->setDirection(engine::ListView::Direction::Vertical);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    view->setContentSize({rt_.engine().director().getVisibleSize().width, kListHeight});
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
    view->setItemsMargin(kRowGap);
    view->setClippingType(engine::ListView::ClippingType::Scissor);
    return view;
}

void HelpList::updateCloseList()
{
    dropList(closeList_);
    engine::Director& director = rt_.engine().director();
    const float screenW = director.getVisibleSize().width;
    auto view = makeList();
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        const float T = baseHeight(records_[k]);
        auto row = engine::Layout::create(director, {screenW, T});
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);
        auto bg = rowBackground(director.getTextureCache(), {1120, T});
        bg->setPosition(80, T);
        row->addChild(bg);
        auto title = makeTitle(records_[k]);
        title->setAnchorPoint({0, 1});
        title->setPosition(kSide, T - kVertical);
        bg->addChild(title);
        if (auto button = zz::NewButton::create(director, kOpenImage, kOpenImage)) {
            button->setAnchorPoint({1, 0.5f});
            // Anchored at its right edge, the button ends 40 short of the background's 1120,
            // matching the left inset of the title.
            button->setPosition(1080, T / 2);
            button->addClickEventListener([weak, i, T](const auto&) {
                if (auto self = std::static_pointer_cast<HelpList>(weak.lock())) {
                    if (auto closed = self->closeList_.lock())
                        closed->setVisible(false);
                    self->openRow(i, T);
                }
            });
            bg->addChild(button);
        }
        view->pushBackCustomItem(row);
    }
    addChild(view);
    closeList_ = view;
}

void HelpList::updateOpenList()
{
    dropList(openList_);
    engine::Director& director = rt_.engine().director();
    engine::TextureCache& textures = director.getTextureCache();
    const float screenW = director.getVisibleSize().width;
    auto view = makeList();
    // Summed up again during each rebuild, so it has to start from zero.
    openListH_ = 0;
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const HelpRecord& record = records_[k];
        const int i = static_cast<int>(k + 1);
        auto title = makeTitle(record);
        const float t = title->getContentSize().height;
        const float T = std::max(kLeastRow, t + 2 * kVertical);
        const bool isOpen = i == openIdx_;
        std::shared_ptr<engine::Label> content;
        float H = T;
        // A record without an answer can still be the open one: it keeps its collapsed height and
        // only its button image changes.
        if (isOpen && record.content) {
            content
                = engine::Label::createWithSystemFont(*record.content, systemFontName(rt_), kFontSize, {kWrapWidth, 0},
                                                      engine::TextHAlignment::Left, engine::TextVAlignment::Top);
            // With a title 28 high and an answer 100 high, T is 68 and H is 68 + 100 + 40 = 208.
            // The title background then hangs from y = 208 and the answer background from y = 140.
            H = T + content->getContentSize().height + 2 * kVertical;
        }
        auto row = engine::Layout::create(director, {screenW, H});
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);
        auto titleBg = rowBackground(textures, {1120, t + 2 * kVertical});
        titleBg->setPosition(80, H);
        row->addChild(titleBg);
        title->setAnchorPoint({0, 1});
        title->setPosition(kSide, t + kVertical);
        titleBg->addChild(title);
        const char* image = isOpen ? kCloseImage : kOpenImage;
        if (auto button = zz::NewButton::create(director, image, image)) {
            button->setAnchorPoint({1, 1});
            button->setPosition(1080, t + 36);
            // The handler captures the collapsed height T, not H, because openRow() uses it to
            // measure the rows above the one it scrolls to.
            button->addClickEventListener([weak, i, T, isOpen](const auto&) {
                auto self = std::static_pointer_cast<HelpList>(weak.lock());
                if (!self)
                    return;
                if (isOpen)
                    self->closeRow();
                else
                    self->openRow(i, T);
            });
            titleBg->addChild(button);
        }
        if (content) {
            const float c = content->getContentSize().height;
            auto answerBg = rowBackground(textures, {1120, c + 2 * kVertical});
            answerBg->setPosition(80, H - (t + 2 * kVertical));
            row->addChild(answerBg);
            content->setAnchorPoint({0, 1});
            content->setPosition(kSide, H - (t + 2 * kVertical) - kVertical);
            content->setTextColor({255, 255, 255, 255});
            answerBg->addChild(content);
            rt_.engine().console().print("HelpList:updateOpenList open answer " + std::to_string(i));
        }
        view->pushBackCustomItem(row);
        // A gap is added after each row, the last one included.
        openListH_ += H + kRowGap;
    }
    addChild(view);
    openList_ = view;
}

void HelpList::openRow(int index, float rowHeight)
{
    // The index must be set before the rebuild, which compares each row with it.
    openIdx_ = index;
    updateOpenList();
    auto open = openList_.lock();
    if (!open)
        return;
    // The view is refreshed first so that the jump works on the newly added rows.
    open->refreshView();
    if (const auto percent = calPercentOfIndex(index, rowHeight, openListH_))
        open->jumpToPercentVertical(*percent);
}

void HelpList::closeRow()
{
    if (auto closed = closeList_.lock())
        closed->setVisible(true);
    if (auto open = openList_.lock())
        open->setVisible(false);
    // Rows count from 1, so 0 matches none. The open list stays as a hidden child until the next
    // openRow() replaces it.
    openIdx_ = 0;
}

std::optional<float> HelpList::calPercentOfIndex(int index, float cellH, float totalH)
{
    // The rows ahead of the index are each counted as cellH plus the gap, so the first row has
    // offset 0.
    const float offset = static_cast<float>(index - 1) * (cellH + kRowGap);
    const float range = totalH - kListHeight;
    // When the rows fit within the list's height there is nothing to scroll, and the caller skips
    // the jump.
    if (range <= 0)
        return std::nullopt;
    // An offset of 150 in a range of 600 gives 25 percent; 300 in a range of 200 would give 150
    // and is capped at 100.
    return std::min(100.0f, offset / range * 100);
}

rt::Value loadHelpList(rt::Runtime&) { return {}; }

}  // namespace layer
