/*
 * Supplies the application's controller rows. Instances are later retrieved by the row's module
 * name, so "SOUND" itself finds nothing.
 */
#include "app/managers/ControllerRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 2> kRows{{
    {"SOUND", "app.controller.Toolkits.SoundController"},
    {"AUCTION_SCENE", "app.controller.AuctionScene.AuctionSceneController"},
}};

}  // namespace

rt::Value loadControllerRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
