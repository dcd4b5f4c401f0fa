#pragma once
// The help toolkit's framework event.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Keys of `HELP_API_EVENTS`. HELP_API_RESP carries one record:
// {tag = text, result = boolean, content = text ("" unless result)}.
namespace HelpAPIEvents {
inline constexpr char HELP_API_RESP[] = "HELP_API_EVENT_HelpAPIResp";

inline constexpr std::array<EventRow, 1> all{{
    {"HELP_API_RESP", HELP_API_RESP},
}};
}  // namespace HelpAPIEvents

// Module "app.event.HelpAPIEvent": sets the global `HELP_API_EVENTS` anew.
rt::Value loadHelpAPIEvent(rt::Runtime& rt);

}  // namespace layer
