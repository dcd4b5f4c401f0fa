#pragma once
// The bidding room: the lot card on the left, two tabs on the right with every
// bid of the lot and the user's own bids, a panel with the unique lowest
// price, the bid range and the fee per bid, a two-line chat ticker with a
// button that opens a chat panel, and a red button that opens the bid popup.
// The room reads the data source once, while it is built.

#include <memory>
#include <optional>
#include <vector>

#include "app/mediator/AuctionScene/AuctionFlopRows.h"
#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/proxy/AuctionScene/AuctionRecords.h"
#include "engine/Scheduler.h"

namespace layer {

// Node tags of the room.
enum ENUM_TAG_FLOP : int {
    kTag_ListViewAll = 1,  // the list of the tab page shown
    kTag_AllBid,  // the all-bids tab image, and that tab's page number
    kTag_MyBid,  // the my-bids tab image, and that tab's page number
    kTag_MyBidTableTitle,  // the header row of the my-bids table
    kTag_ChatListViewTag,  // the list of the chat panel
    kTag_LeftViewRootTag,  // the lot card
    kTag_TabSelectTag1,  // the hammer marker of the all-bids tab
    kTag_TabSelectTag2,  // the hammer marker of the my-bids tab
};

// The room's module: the services, and the bid status texts read from the
// string table when the module loads.
struct AuctionFlopModule : AuctionModule {
    AuctionStatusMap statusMap;
};

class AuctionFlopLayer : public AuctionLayer {
public:
    static constexpr float kAllBidListWidth = 600;
    static constexpr float kChatInterval = 3.0f;
    static constexpr int kChatPanelZ = 20;
    static constexpr int kBidPopupZ = 100;

    const char* typeName() const override { return "AuctionFlopLayer"; }

    const std::optional<int>& getChooseIndex() const { return nChooseIndex; }
    const std::vector<AuctionBid>& getAllBidInfos() const { return t_allBidInfos; }
    const std::vector<AuctionBid>& getMyBidInfo() const { return t_myBidInfo; }
    const std::vector<AuctionChat>& getChatInfos() const { return t_chatinfos; }
    int getNowTabPageIndex() const { return NowTabPageIndex; }
    const std::optional<engine::Scheduler::EntryId>& getScheduleUpdate() const { return myScheduleUpdate; }
    const std::shared_ptr<engine::Node>& getChatLayer() const { return chatLayer; }
    const std::shared_ptr<engine::Node>& getTabRootLayer() const { return tabRootLayer; }
    const AuctionStatusMap& statusMap() const;

    // The range and the fee of the room's lot, when it has them.
    void reflashBottomContent();
    // A touch ended on the tab image of page `tag`.
    void clickTab(int tag);
    void openChatPanel();
    void closeChatPanel();
    void openBidPopup();
    void closeBidPopup();
    // The my-bids page's refresh button: only a log line.
    void reflash();

private:
    friend class AuctionLayer;
    // `nIndex`: the lot's position in getInfoList's list, from 1; without one
    // (or with no lot there) the card shows its defaults.
    explicit AuctionFlopLayer(rt::Runtime& rt, std::optional<int> nIndex = {});
    void build() override;
    void buildTabs();
    void showTabLook();
    void buildPage();
    void buildAllBidPage();
    void buildMyBidPage();
    void buildTicker();
    void fillLists();
    void startTicker();
    void tickChat();
    void stopTicker();

    std::optional<int> nChooseIndex;
    AuctionLotPtr lot_;
    std::vector<AuctionBid> t_allBidInfos;
    std::vector<AuctionBid> t_myBidInfo;
    std::vector<AuctionChat> t_chatinfos;
    int NowTabPageIndex = kTag_AllBid;
    std::optional<engine::Scheduler::EntryId> myScheduleUpdate;
    std::shared_ptr<engine::Node> chatLayer;
    std::shared_ptr<engine::Node> tabRootLayer;
};

// Module "app.mediator.AuctionScene.AuctionFlopLayer": needs the string table.
rt::Value loadAuctionFlopLayer(rt::Runtime& rt);

}  // namespace layer
