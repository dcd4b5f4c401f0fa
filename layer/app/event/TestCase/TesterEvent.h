#pragma once
// The test cases' events, as C++ constants and as the global
// `TESTER_EVENTS`: the entry event of each test, and the two notices of the
// network test. All are framework events on ZZFacade without arguments.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace TesterEvents {
inline constexpr char SOUND_TEST_ENTRY[] = "TESTER_EVENT_SoundTestEntry";
inline constexpr char TIMER_TEST_ENTRY[] = "TESTER_EVENT_TimerTestEntry";
inline constexpr char SCENE_TEST_ENTRY[] = "TESTER_EVENT_SceneTestEntry";
inline constexpr char NET_TEST_ENTRY[] = "TESTER_EVENT_NetTestEntry";
inline constexpr char ZZAUDIO_COMPONENT_TEST_ENTRY[] = "TESTER_EVENT_ZZAudioComponentTestEntry";
inline constexpr char ZZTIMER_COMPONENT_TEST_ENTRY[] = "TESTER_EVENT_ZZTimerComponentTestEntry";
inline constexpr char NET_MSG1_RESP[] = "TESTER_EVENT_Net_msg1_resp";
inline constexpr char NET_MSG2_RESP[] = "TESTER_EVENT_Net_msg2_resp";

inline constexpr std::array<EventRow, 8> all{{
    {"SOUND_TEST_ENTRY", SOUND_TEST_ENTRY},
    {"TIMER_TEST_ENTRY", TIMER_TEST_ENTRY},
    {"SCENE_TEST_ENTRY", SCENE_TEST_ENTRY},
    {"NET_TEST_ENTRY", NET_TEST_ENTRY},
    {"ZZAUDIO_COMPONENT_TEST_ENTRY", ZZAUDIO_COMPONENT_TEST_ENTRY},
    {"ZZTIMER_COMPONENT_TEST_ENTRY", ZZTIMER_COMPONENT_TEST_ENTRY},
    {"NET_MSG1_RESP", NET_MSG1_RESP},
    {"NET_MSG2_RESP", NET_MSG2_RESP},
}};
}  // namespace TesterEvents

// Module "app.event.TestCase.TesterEvent": sets the global `TESTER_EVENTS`
// anew and gives it.
rt::Value loadTesterEvent(rt::Runtime& rt);

}  // namespace layer
