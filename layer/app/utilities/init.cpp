#include "app/utilities/init.h"

namespace layer {

rt::Value loadUtilitiesInit(rt::Runtime& rt)
{
    rt.require("app.utilities.ZZNodeEx");
    return {};
}

}  // namespace layer
