/*
 * Publishes the test event rows and returns the new table itself.
 */
#include "app/event/TestCase/TesterEvent.h"

namespace layer {

rt::Value loadTesterEvent(rt::Runtime& rt) { return publishEventTable(rt, "TESTER_EVENTS", TesterEvents::all); }

}  // namespace layer
