/*
 * Holds the application's mediator rows as compile-time constants and gives a new table of them at
 * each load call.
 */
#include "app/managers/MediatorRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 2> kRows{{
    {"SCENE", "app.mediator.Toolkits.SceneMediator"},
    {"AUCTION_SCENE", "app.mediator.AuctionScene.AuctionSceneMediator"},
}};

}  // namespace

rt::Value loadMediatorRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
