#include "app/managers/ControllerRegistry.h"

namespace layer {

rt::Value loadControllerRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("SOUND", "app.controller.Toolkits.SoundController");
    registry->set("AUCTION_SCENE", "app.controller.AuctionScene.AuctionSceneController");
    return registry;
}

}  // namespace layer
