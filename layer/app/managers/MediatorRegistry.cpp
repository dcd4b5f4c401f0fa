#include "app/managers/MediatorRegistry.h"

namespace layer {

rt::Value loadMediatorRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("SCENE", "app.mediator.Toolkits.SceneMediator");
    registry->set("AUCTION_SCENE", "app.mediator.AuctionScene.AuctionSceneMediator");
    return registry;
}

}  // namespace layer
