#include "BuildInEx/mediator/MediatorRegistry.h"

namespace layer {

rt::Value loadBuildInExMediatorRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("BuildInEx_Mediator", "BuildInEx.mediator.BuildInExMediator");
    return registry;
}

}  // namespace layer
