/*
 * Supplies the table by which the exchange mediator's module is found from its component key.
 */
#include "BuildInEx/mediator/MediatorRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 1> kRows{{
    {"BuildInEx_Mediator", "BuildInEx.mediator.BuildInExMediator"},
}};

}  // namespace

rt::Value loadBuildInExMediatorRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
