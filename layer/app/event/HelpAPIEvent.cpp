#include "app/event/HelpAPIEvent.h"

namespace layer {

rt::Value loadHelpAPIEvent(rt::Runtime& rt)
{
    auto table = rt::Table::make();
    table->set("HELP_API_RESP", HelpAPIEvents::HELP_API_RESP);
    rt.setGlobal("HELP_API_EVENTS", table);
    return {};
}

}  // namespace layer
