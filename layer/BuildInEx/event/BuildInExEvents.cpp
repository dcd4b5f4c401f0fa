/*
 * Publishes the constant event rows as one runtime global table.
 */
#include "BuildInEx/event/BuildInExEvents.h"

namespace layer {

rt::Value loadBuildInExEvents(rt::Runtime& rt)
{
    return publishEventTable(rt, "BuildInEx_Events", BuildInEx_Events::all);
}

}  // namespace layer
