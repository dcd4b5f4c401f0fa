#include "layer/engineInit.h"

#include "engine/Engine.h"
#include "layer/config.h"

namespace layer {

rt::Value loadEngineInit(rt::Runtime& rt)
{
    if (auto design = rt.globalObject<DesignResolutionConfig>("CC_DESIGN_RESOLUTION"))
        rt.engine().director().setDesignResolution(design->resolution);
    return {};
}

}  // namespace layer
