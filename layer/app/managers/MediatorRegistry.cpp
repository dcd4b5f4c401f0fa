#include "app/managers/MediatorRegistry.h"

namespace layer {

rt::Value loadMediatorRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("SCENE", "app.mediator.Toolkits.SceneMediator");
    return registry;
}

}  // namespace layer
