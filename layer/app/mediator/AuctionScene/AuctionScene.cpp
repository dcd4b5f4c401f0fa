/*
 * Supplies the auction's view class, whose onCreate puts one new bidding room into the view.
 */
#include "app/mediator/AuctionScene/AuctionScene.h"

#include "app/mediator/AuctionScene/AuctionFlopLayer.h"

namespace layer {

void AuctionScene::onCreate() { addChild(AuctionLayer::make<AuctionFlopLayer>(rt_)); }

rt::Value loadAuctionScene(rt::Runtime&) { return defineView<AuctionScene>("AuctionScene"); }

}  // namespace layer
