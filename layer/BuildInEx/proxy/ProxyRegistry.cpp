/*
 * Builds the table that leads from the exchange center's proxy key to the module defining that
 * proxy.
 */
#include "BuildInEx/proxy/ProxyRegistry.h"

#include <array>

#include "app/managers/RegistryRows.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 1> kRows{{
    {"BuildInEx_Proxy", "BuildInEx.proxy.BuildInExProxy"},
}};

}  // namespace

rt::Value loadBuildInExProxyRegistry(rt::Runtime&) { return registryTable(kRows); }

}  // namespace layer
