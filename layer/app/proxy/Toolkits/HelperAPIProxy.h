#pragma once
// The help toolkit's proxy.

#include <string_view>

#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class HelperAPIProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "HelperAPIProxy"; }
};

// Module "app.proxy.Toolkits.HelperAPIProxy": the class definition.
rt::Value loadHelperAPIProxy(rt::Runtime& rt);

}  // namespace layer
