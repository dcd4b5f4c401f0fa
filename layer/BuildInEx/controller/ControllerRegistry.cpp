#include "BuildInEx/controller/ControllerRegistry.h"

namespace layer {

rt::Value loadBuildInExControllerRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("BuildInEx_Scene", "BuildInEx.controller.BuildInExController");
    return registry;
}

}  // namespace layer
