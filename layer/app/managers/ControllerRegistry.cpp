#include "app/managers/ControllerRegistry.h"

namespace layer {

rt::Value loadControllerRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("SOUND", "app.controller.Toolkits.SoundController");
    return registry;
}

}  // namespace layer
