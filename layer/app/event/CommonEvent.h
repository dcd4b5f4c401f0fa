#pragma once
// The common framework events (heard by SceneMediator) and the names of the
// events exchanged with the host on the engine-wide dispatcher.

#include <array>

#include "app/event/EventTable.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Keys of `COMMON_EVENTS`. Arguments, in order: OPEN_SCENE (scene),
// PUSH_SCENE (scene), POP_SCENE (none), OPEN_GLOBAL_UI (view),
// SHOW_TOAST (text, seconds = 5.0).
namespace CommonEvents {
inline constexpr char OPEN_SCENE[] = "COMMON_EVENT_OpenScene";
inline constexpr char PUSH_SCENE[] = "COMMON_EVENT_PushScene";
inline constexpr char POP_SCENE[] = "COMMON_EVENT_PopScene";
inline constexpr char OPEN_GLOBAL_UI[] = "COMMON_EVENT_OpenGlobalUI";
inline constexpr char SHOW_TOAST[] = "COMMON_EVENT_ShowToast";

inline constexpr std::array<EventRow, 5> all{{
    {"OPEN_SCENE", OPEN_SCENE},
    {"PUSH_SCENE", PUSH_SCENE},
    {"POP_SCENE", POP_SCENE},
    {"OPEN_GLOBAL_UI", OPEN_GLOBAL_UI},
    {"SHOW_TOAST", SHOW_TOAST},
}};
}  // namespace CommonEvents

// Keys of `GLOBAL_EVENTS`.
namespace GlobalEvents {
inline constexpr char G_EVENT_LOGIN_SUCCESS[] = "EVENT_LOGIN_TO_HALL_SUCCESS";
inline constexpr char G_EVENT_INIT_CHAT_ENVIRONMENT[] = "CUSTOM_EVENT_INIT_CHAT_ENVIRONMENT";
inline constexpr char G_EVENT_UNREAD_MESSAGE_COUNT_CHANGED[] = "CUSTOM_EVENT_UNREAD_MESSAGE_COUNT_CHANGED";
inline constexpr char G_EVENT_UNREAD_MESSAGE_CLEAN[] = "CUSTOM_EVENT_UNREAD_MESSAGE_CLEAN";
inline constexpr char EVENT_LUACHARGE_NO_REWARD[] = "EVENT_LUACHARGE_NO_REWARD";
inline constexpr char EVENT_LUACHARGE_HAS_REWARD[] = "EVENT_LUACHARGE_HAS_REWARD";
inline constexpr char G_EVENT_BIND_PHONE_SUCCESS[] = "LuaBindPhoneSuccessCallBack";
inline constexpr char G_EVENT_CALL_CHARGE_SUCCESS[] = "LuaCallChargeComplate";

inline constexpr std::array<EventRow, 8> all{{
    {"G_EVENT_LOGIN_SUCCESS", G_EVENT_LOGIN_SUCCESS},
    {"G_EVENT_INIT_CHAT_ENVIRONMENT", G_EVENT_INIT_CHAT_ENVIRONMENT},
    {"G_EVENT_UNREAD_MESSAGE_COUNT_CHANGED", G_EVENT_UNREAD_MESSAGE_COUNT_CHANGED},
    {"G_EVENT_UNREAD_MESSAGE_CLEAN", G_EVENT_UNREAD_MESSAGE_CLEAN},
    {"EVENT_LUACHARGE_NO_REWARD", EVENT_LUACHARGE_NO_REWARD},
    {"EVENT_LUACHARGE_HAS_REWARD", EVENT_LUACHARGE_HAS_REWARD},
    {"G_EVENT_BIND_PHONE_SUCCESS", G_EVENT_BIND_PHONE_SUCCESS},
    {"G_EVENT_CALL_CHARGE_SUCCESS", G_EVENT_CALL_CHARGE_SUCCESS},
}};
}  // namespace GlobalEvents

// Module "app.event.CommonEvent": sets the globals `COMMON_EVENTS` and
// `GLOBAL_EVENTS` anew (key → event name).
rt::Value loadCommonEvent(rt::Runtime& rt);

}  // namespace layer
