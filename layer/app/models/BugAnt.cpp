/*
 * Defines the ant's class over BugBase, whose module it loads first.
 */
#include "app/models/BugAnt.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadBugAnt(rt::Runtime& rt)
{
    rt.require("app.models.BugBase");
    return defineComponent<BugAnt, BugBase>("BugAnt");
}

}  // namespace layer
