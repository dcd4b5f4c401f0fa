#pragma once
// The template of a feature's event table: a global table named after the
// feature and "_EVENTS", whose values are the feature's prefix followed by
// the event's name. A new feature copies it with its own name.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace TemplateEvents {
inline constexpr char ENTRY[] = "TEMPLATE_EVENT_Entry";
inline constexpr char SOME_EVENT[] = "TEMPLATE_EVENT_SomeEvent";

inline constexpr std::array<EventRow, 2> all{{
    {"ENTRY", ENTRY},
    {"SOME_EVENT", SOME_EVENT},
}};
}  // namespace TemplateEvents

// Module "app.event.template.TemplateEvent": sets the global
// `TEMPLATE_EVENTS` anew and gives it.
rt::Value loadTemplateEvent(rt::Runtime& rt);

}  // namespace layer
