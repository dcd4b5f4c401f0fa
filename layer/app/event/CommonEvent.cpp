#include "app/event/CommonEvent.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace layer {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

rt::TablePtr eventTable(std::initializer_list<Row> rows)
{
    auto table = rt::Table::make();
    for (const auto& [key, name] : rows)
        table->set(key, name);
    return table;
}

}  // namespace

rt::Value loadCommonEvent(rt::Runtime& rt)
{
    using namespace CommonEvents;
    rt.setGlobal("COMMON_EVENTS",
                 eventTable({
                     {"OPEN_SCENE", OPEN_SCENE},
                     {"PUSH_SCENE", PUSH_SCENE},
                     {"POP_SCENE", POP_SCENE},
                     {"OPEN_GLOBAL_UI", OPEN_GLOBAL_UI},
                     {"SHOW_TOAST", SHOW_TOAST},
                 }));

    using namespace GlobalEvents;
    rt.setGlobal("GLOBAL_EVENTS",
                 eventTable({
                     {"G_EVENT_LOGIN_SUCCESS", G_EVENT_LOGIN_SUCCESS},
                     {"G_EVENT_INIT_CHAT_ENVIRONMENT", G_EVENT_INIT_CHAT_ENVIRONMENT},
                     {"G_EVENT_UNREAD_MESSAGE_COUNT_CHANGED", G_EVENT_UNREAD_MESSAGE_COUNT_CHANGED},
                     {"G_EVENT_UNREAD_MESSAGE_CLEAN", G_EVENT_UNREAD_MESSAGE_CLEAN},
                     {"EVENT_LUACHARGE_NO_REWARD", EVENT_LUACHARGE_NO_REWARD},
                     {"EVENT_LUACHARGE_HAS_REWARD", EVENT_LUACHARGE_HAS_REWARD},
                     {"G_EVENT_BIND_PHONE_SUCCESS", G_EVENT_BIND_PHONE_SUCCESS},
                     {"G_EVENT_CALL_CHARGE_SUCCESS", G_EVENT_CALL_CHARGE_SUCCESS},
                 }));
    return {};
}

}  // namespace layer
