/*
 * Passes the names of the three registry modules to init_registry and gives an empty value itself.
 */
#include "BuildInEx/init.h"

#include "app/managers/initRegistry.h"

namespace layer {

rt::Value loadBuildInExInit(rt::Runtime& rt)
{
    init_registry(rt, "BuildInEx.controller.ControllerRegistry", "BuildInEx.mediator.MediatorRegistry",
                  "BuildInEx.proxy.ProxyRegistry");
    return {};
}

}  // namespace layer
