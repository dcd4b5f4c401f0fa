/*
 * Publishes two event tables in one load; the returned value is empty, not a table.
 */
#include "app/event/CommonEvent.h"

namespace layer {

rt::Value loadCommonEvent(rt::Runtime& rt)
{
    publishEventTable(rt, "COMMON_EVENTS", CommonEvents::all);
    publishEventTable(rt, "GLOBAL_EVENTS", GlobalEvents::all);
    return {};
}

}  // namespace layer
