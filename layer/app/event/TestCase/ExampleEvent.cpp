/*
 * Publishes the example event rows and returns the new table itself.
 */
#include "app/event/TestCase/ExampleEvent.h"

namespace layer {

rt::Value loadExampleEvent(rt::Runtime& rt) { return publishEventTable(rt, "EXAMPLE_EVENTS", ExampleEvents::all); }

}  // namespace layer
