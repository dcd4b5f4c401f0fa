/*
 * Defines the spider's class over BugBase, whose module it loads first.
 */
#include "app/models/BugSpider.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadBugSpider(rt::Runtime& rt)
{
    rt.require("app.models.BugBase");
    return defineComponent<BugSpider, BugBase>("BugSpider");
}

}  // namespace layer
