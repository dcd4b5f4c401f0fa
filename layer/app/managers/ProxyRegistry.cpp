/*
 * Keeps the application's proxy rows in constant storage and copies them into a new table per
 * load, so changing one table leaves later ones unaffected.
 */
#include "app/managers/ProxyRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 4> kRows{{
    {"TIMER", "app.proxy.Toolkits.TimerProxy"},
    {"SOUND", "app.proxy.Toolkits.SoundProxy"},
    {"HELP_API", "app.proxy.Toolkits.HelperAPIProxy"},
    {"AUCTION_SCENE", "app.proxy.AuctionScene.AuctionSceneProxy"},
}};

}  // namespace

rt::Value loadProxyRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
