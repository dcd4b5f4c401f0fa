/*
 * Publishes the template event rows and returns the new table itself.
 */
#include "app/event/template/TemplateEvent.h"

namespace layer {

rt::Value loadTemplateEvent(rt::Runtime& rt) { return publishEventTable(rt, "TEMPLATE_EVENTS", TemplateEvents::all); }

}  // namespace layer
