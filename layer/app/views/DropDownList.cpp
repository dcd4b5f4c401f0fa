/*
 * Shows the chosen text in a box and, while open, a scrolling list from which another can be
 * picked. The chosen index and the open flag drive the display: openDownList() toggles the flag,
 * builds or drops the list view and hides or shows the label. A tap on a row stores its index and
 * then goes through the same toggle to close the list. The view is never updated in place;
 * updateDownList() discards it and builds a new one.
 */
#include "app/views/DropDownList.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "packages/framebase/LogUtils.h"

namespace layer {

namespace {

const UiList& layout()
{
    static const UiList list{
        // clang-format off
        {.n = "lbCurText", .t = "txt", .x = 0, .y = 0, .arc = engine::Vec2{0, 1}, .size = 24, .color = {255, 255, 255}, .txt = DropDownList::kNoChoice},
        {.n = "btnSelect", .t = "btn", .od = 1, .x = 0, .y = 0, .arc = engine::Vec2{0, 1}, .res = {"Auction/auction_btn_down_select.png", "Auction/auction_btn_down_select.png", ""}},
        // clang-format on
    };
    return list;
}

}  // namespace

std::shared_ptr<DropDownList> DropDownList::create(rt::Runtime& rt, DropDownListParam param)
{
    auto list = std::make_shared<DropDownList>(rt, std::move(param));
    list->init();
    return list;
}

// The size and the index are read from param_, not from the moved-from argument, so param_ must
// stay declared ahead of them in the class. The default index is not range-checked here;
// getCurTextByIdx() handles one that names no text.
DropDownList::DropDownList(rt::Runtime& rt, DropDownListParam param)
    : rt_(rt),
      param_(std::move(param)),
      scrollSize_(param_.scrollSize.value_or(kDefaultScrollSize)),
      chosen_(param_.defaultIdx.value_or(0))
{}

void DropDownList::init()
{
    rt_.engine().console().print("DropDownList:ctor");
    engine::Director& director = rt_.engine().director();
    // The box is as wide as the list but only one row high, and its top-left corner sits at the
    // origin. It is added ahead of the layout elements, since children of equal order draw in the
    // order they were added.
    auto box = engine::Scale9Sprite::create(director.getTextureCache(), "Auction/auction_sp_chat_other_bg.png");
    if (!box)
        box = engine::Scale9Sprite::create();
    box->setPreferredSize({scrollSize_.width, kRowHeight});
    box->setAnchorPoint({0, 1});
    box->setPosition(0, 0);
    addChild(box);

    uis_ = requireGenUiUtil(rt_)->genUis(layout(), shared_from_this(), "");
    if (auto select = std::dynamic_pointer_cast<engine::Widget>(uis_.at("btnSelect"))) {
        select->setPosition(scrollSize_.width, 0);
        const std::weak_ptr<engine::Node> weak = weak_from_this();
        select->addClickEventListener([weak](const auto&) {
            if (auto self = std::static_pointer_cast<DropDownList>(weak.lock()))
                self->openDownList();
        });
    }
    updateCurText();
}

std::string DropDownList::getCurTextByIdx(int index) const
{
    const auto& texts = param_.textTb;
    // With three texts, index 1 gives the first element and 3 the last; 0, 4, a negative index or
    // a missing list gives the placeholder.
    if (texts && !texts->empty() && index >= 1 && static_cast<std::size_t>(index) <= texts->size())
        return (*texts)[static_cast<std::size_t>(index - 1)];
    return kNoChoice;
}

void DropDownList::updateCurText()
{
    if (auto label = std::dynamic_pointer_cast<engine::Label>(uis_.at("lbCurText")))
        label->setString(getCurTextByIdx(chosen_));
}

// The view is owned through the child list and only watched from here, so it has to be removed
// from its parent to go away. Calling this with no view present does nothing.
void DropDownList::dropListView()
{
    if (auto view = listView_.lock()) {
        view->cleanup();
        view->removeFromParent();
    }
    listView_.reset();
}

void DropDownList::updateDownList()
{
    dropListView();
    engine::Director& director = rt_.engine().director();
    auto view = engine::ListView::create(director);
    view->setDirection(engine::ListView::Direction::Vertical);
    view->setAnchorPoint({0, 1});
    view->setPosition(0, 0);
    view->setContentSize(scrollSize_);
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
    view->setItemsMargin(0);

    const std::weak_ptr<engine::Node> weak = weak_from_this();
    const std::size_t count = param_.textTb ? param_.textTb->size() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        // Rows are numbered from 1 to match the chosen index, where 0 stands for no choice. The
        // handler captures the number by value, as the loop variable is gone by the time of the
        // click.
        const int i = static_cast<int>(k + 1);
        // Rows and hit areas let touches through, so a drag that starts on a
        // row still scrolls the list.
        auto row = engine::Layout::create(director, {scrollSize_.width, kRowHeight});
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);
        auto label = engine::Label::createWithSystemFont((*param_.textTb)[k], "Arial", 24);
        label->setTextColor({232, 104, 1, 255});
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 1);
        row->addChild(label);
        auto hit = engine::Layout::create(director, {scrollSize_.width, kRowHeight});
        hit->setPosition(0, 0);
        hit->setTouchEnabled(true);
        hit->setSwallowTouches(false);
        hit->addClickEventListener([weak, i](const auto&) {
            if (auto self = std::static_pointer_cast<DropDownList>(weak.lock())) {
                self->chosen_ = i;
                self->openDownList();
            }
        });
        row->addChild(hit, 0, i);
        view->pushBackCustomItem(row);
    }
    // Visibility follows the flag because addText() also comes here while the list is closed; the
    // view is then built hidden, and opening replaces it.
    view->setVisible(open_);
    addChild(view);
    listView_ = view;
}

void DropDownList::openDownList()
{
    const auto label = uis_.at("lbCurText");
    if (!open_) {
        // The flag has to be set before the rebuild, which reads it to decide whether the new view
        // is visible.
        open_ = true;
        updateDownList();
        label->setVisible(false);
    } else {
        dropListView();
        open_ = false;
        label->setVisible(true);
        // Closing is where a new choice reaches the label, since the row handler changes only the
        // index.
        updateCurText();
    }
}

void DropDownList::addText(const std::optional<std::string>& text, std::optional<int> index)
{
    auto& texts = param_.textTb;
    if (!texts || texts->empty() || !text)
        return;
    // With three texts, index 2 inserts ahead of the second, while index 3 fails the comparison
    // and appends a fourth. The chosen index is left as it is and may now name another text, so
    // the label is refreshed afterwards.
    if (index && *index >= 1 && static_cast<std::size_t>(*index) < texts->size())
        texts->insert(texts->begin() + (*index - 1), *text);
    else
        texts->push_back(*text);
    updateCurText();
    updateDownList();
}

rt::Value loadDropDownList(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return {};
}

}  // namespace layer
