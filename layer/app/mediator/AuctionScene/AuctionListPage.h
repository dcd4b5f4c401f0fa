#pragma once
// What the two list pages share besides the page frame: the red action button
// near the bottom-left corner, and a horizontal list with one card per lot,
// rebuilt from a lot list.

#include <functional>
#include <memory>
#include <string_view>

#include "app/mediator/AuctionScene/AuctionPage.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/ListView.h"

namespace layer {

class AuctionListPage : public AuctionPage {
public:
    static constexpr float kListBottom = 138;
    static constexpr float kListHeight = 490;
    static constexpr float kCellWidth = 366;
    static constexpr float kCardInset = 20;

    // The current list node; null before the first build or once freed.
    std::shared_ptr<engine::ListView> getListNode() const { return listNode_.lock(); }

    // The action button's handler: does nothing.
    void auctionClick();

protected:
    using CardFactory = std::function<std::shared_ptr<engine::Node>(rt::Runtime&, AuctionLotPtr)>;

    AuctionListPage(rt::Runtime& rt, std::string_view moduleName);
    // The title bar along the top edge, tab 1 highlighted, and the action button.
    void addBars();
    // Removes the current list node (its cards stop their ticks), then a new
    // list with one cell per lot, the card made by `makeCard`.
    void rebuildList(const AuctionLotList& lots, const CardFactory& makeCard);

private:
    std::weak_ptr<engine::ListView> listNode_;
};

}  // namespace layer
