#pragma once
// What the two list pages share: the auction background, the back button, the
// clock label, the title bar and the red action button, and a horizontal list
// with one card per lot, rebuilt from a lot list.

#include <functional>
#include <memory>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/ListView.h"

namespace layer {

class AuctionListPage : public AuctionLayer {
public:
    static constexpr float kListBottom = 138;
    static constexpr float kListHeight = 490;
    static constexpr float kCellWidth = 366;
    static constexpr float kCardInset = 20;

    // The current list node; null before the first build or once freed.
    std::shared_ptr<engine::ListView> getListNode() const { return listNode_.lock(); }

    // Removes the page with cleanup, then leaves for the hall.
    void back();
    // The action button's handler: does nothing.
    void auctionClick();

protected:
    using CardFactory = std::function<std::shared_ptr<engine::Node>(rt::Runtime&, AuctionLotPtr)>;

    AuctionListPage(rt::Runtime& rt, std::string_view moduleName);
    // The background, the back button (wired to back), the clock label and,
    // with `promise`, the promise line.
    void buildFrame(bool promise);
    // The title bar along the top edge, tab 1 highlighted, and the action button.
    void addBars();
    // Removes the current list node (its cards stop their ticks), then a new
    // list with one cell per lot, the card made by `makeCard`.
    void rebuildList(const AuctionLotList& lots, const CardFactory& makeCard);
    // The clock label.
    void setClockText(const std::string& text);

private:
    std::weak_ptr<engine::ListView> listNode_;
};

}  // namespace layer
