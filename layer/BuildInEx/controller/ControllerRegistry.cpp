/*
 * Turns a constant one-row table, from scene key to controller module name, into the runtime table
 * that the loader returns.
 */
#include "BuildInEx/controller/ControllerRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 1> kRows{{
    {"BuildInEx_Scene", "BuildInEx.controller.BuildInExController"},
}};

}  // namespace

rt::Value loadBuildInExControllerRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
