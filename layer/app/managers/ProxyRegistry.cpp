#include "app/managers/ProxyRegistry.h"

namespace layer {

rt::Value loadProxyRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("TIMER", "app.proxy.Toolkits.TimerProxy");
    registry->set("SOUND", "app.proxy.Toolkits.SoundProxy");
    registry->set("HELP_API", "app.proxy.Toolkits.HelperAPIProxy");
    registry->set("AUCTION_SCENE", "app.proxy.AuctionScene.AuctionSceneProxy");
    return registry;
}

}  // namespace layer
