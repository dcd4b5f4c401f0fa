/*
 * Fetches both base classes through the runtime's module cache and returns them in one table.
 */
#include "packages/mvc/init.h"

namespace layer {

rt::Value loadMvcInit(rt::Runtime& rt)
{
    auto classes = rt::Table::make();
    classes->set("AppBase", rt.require("packages.mvc.AppBase"));
    classes->set("ViewBase", rt.require("packages.mvc.ViewBase"));
    return classes;
}

}  // namespace layer
