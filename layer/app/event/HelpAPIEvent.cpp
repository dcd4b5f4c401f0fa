/*
 * Publishes the help event's row; the returned value is empty.
 */
#include "app/event/HelpAPIEvent.h"

namespace layer {

rt::Value loadHelpAPIEvent(rt::Runtime& rt)
{
    publishEventTable(rt, "HELP_API_EVENTS", HelpAPIEvents::all);
    return {};
}

}  // namespace layer
