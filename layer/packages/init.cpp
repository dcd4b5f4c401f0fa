#include "packages/init.h"

namespace layer {

rt::Value loadPackagesInit(rt::Runtime& rt)
{
    rt.require("packages.framebase.i18nUtils");
    rt.require("packages.framebase.NetWorkBridge");
    rt.require("packages.framebase.ZZNetAdapter");
    return {};
}

}  // namespace layer
