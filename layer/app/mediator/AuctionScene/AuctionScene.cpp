#include "app/mediator/AuctionScene/AuctionScene.h"

namespace layer {

void AuctionScene::onCreate() {}

rt::Value loadAuctionScene(rt::Runtime&)
{
    return defineView<AuctionScene>("AuctionScene");
}

}  // namespace layer
