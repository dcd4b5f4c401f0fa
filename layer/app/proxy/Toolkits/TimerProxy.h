#pragma once
// The timer toolkit's proxy.

#include <string_view>

#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class TimerProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "TimerProxy"; }
};

// Module "app.proxy.Toolkits.TimerProxy": the class definition.
rt::Value loadTimerProxy(rt::Runtime& rt);

}  // namespace layer
