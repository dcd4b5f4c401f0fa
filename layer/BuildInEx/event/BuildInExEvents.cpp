#include "BuildInEx/event/BuildInExEvents.h"

namespace layer {

rt::Value loadBuildInExEvents(rt::Runtime& rt)
{
    auto events = rt::Table::make();
    for (const auto& [key, value] : BuildInEx_Events::all)
        events->set(key, value);
    rt.setGlobal("BuildInEx_Events", events);
    return events;
}

}  // namespace layer
