#pragma once
// The sound toolkit's proxy.

#include <string_view>

#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class SoundProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "SoundProxy"; }
};

// Module "app.proxy.Toolkits.SoundProxy": the class definition.
rt::Value loadSoundProxy(rt::Runtime& rt);

}  // namespace layer
