#pragma once
// The example feature's events, as C++ constants and as the global
// `EXAMPLE_EVENTS`; framework events on ZZFacade without arguments.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace ExampleEvents {
inline constexpr char MAIN_ENTRY[] = "EXAMPLE_EVENT_MainEntry";
inline constexpr char GAME_ENTRY[] = "EXAMPLE_EVENT_GameEntry";
inline constexpr char LOGIN[] = "EXAMPLE_EVENT_Login";
inline constexpr char LOGIN_RESULT[] = "EXAMPLE_EVENT_LoginResult";

inline constexpr std::array<EventRow, 4> all{{
    {"MAIN_ENTRY", MAIN_ENTRY},
    {"GAME_ENTRY", GAME_ENTRY},
    {"LOGIN", LOGIN},
    {"LOGIN_RESULT", LOGIN_RESULT},
}};
}  // namespace ExampleEvents

// Module "app.event.TestCase.ExampleEvent": sets the global `EXAMPLE_EVENTS`
// anew and gives it.
rt::Value loadExampleEvent(rt::Runtime& rt);

}  // namespace layer
