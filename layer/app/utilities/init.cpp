#include "app/utilities/init.h"

namespace layer {

rt::Value loadUtilitiesInit(rt::Runtime& rt)
{
    rt.require("app.utilities.ZZNodeEx");
    rt.require("app.utilities.GenUiUtil");
    rt.require("app.utilities.ToolAnim");
    return {};
}

}  // namespace layer
