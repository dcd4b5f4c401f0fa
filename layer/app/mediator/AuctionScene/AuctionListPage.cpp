/*
 * Shows lots as cards in a horizontal list and swaps the whole list for a new one on each rebuild.
 * The subclass supplies the lots and the card factory, so only cells and scrolling are handled
 * here. The node tree owns the list; the page keeps a weak reference to it.
 */
#include "app/mediator/AuctionScene/AuctionListPage.h"

#include "engine/Engine.h"

namespace layer {

AuctionListPage::AuctionListPage(rt::Runtime& rt, std::string_view moduleName) : AuctionPage(rt, moduleName) {}

void AuctionListPage::addBars()
{
    addTitleBar();
    addActionButton({40, 20}, &AuctionListPage::auctionClick);
}

void AuctionListPage::rebuildList(const AuctionLotList& lots, const CardFactory& makeCard)
{
    if (auto old = listNode_.lock())
        old->removeFromParentAndCleanup();
    // From here until the new list is attached, getListNode() gives null, even if something else
    // still holds the old list.
    listNode_.reset();

    engine::Director& director = rt_.engine().director();
    auto list = engine::ListView::create(director);
    list->setDirection(engine::ListView::Direction::Horizontal);
    list->setContentSize({director.getVisibleSize().width, kListHeight});
    list->setPosition(0, kListBottom);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    for (const AuctionLotPtr& lot : lots.looptabInfo) {
        auto cell = engine::Layout::create(director, {kCellWidth, kListHeight});
        cell->setTouchEnabled(true);
        // The cell takes touches and lets a drag through to the list.
        cell->setSwallowTouches(false);
        auto card = makeCard(rt_, lot);
        // The 366-wide cell is this inset of 20 plus a card of 346, which leaves a gap of 20
        // between cards.
        card->setPosition(kCardInset, 0);
        cell->addChild(card);
        list->pushBackCustomItem(cell);
    }
    addChild(list);
    listNode_ = list;
}

void AuctionListPage::auctionClick() {}

}  // namespace layer
