#pragma once
// The template of a feature's proxy. A feature's copy reads the feature's
// local cache, serialized data and database rows in `init`, binds the
// feature's message model and registers each server message id it handles
// with a tag and a callback. Nothing registers the template itself.

#include <memory>
#include <string_view>

#include "app/proxy/Proxy.h"

namespace layer {

class TemplateProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "TemplateProxy"; }

    void init() override {}

    // Through the registry key SOME, which no registry holds: fails the
    // base's assertion on the name.
    std::shared_ptr<Proxy> getSomeProxy() const;
};

// Module "app.proxy.template.TemplateProxy": the class definition.
rt::Value loadTemplateProxy(rt::Runtime& rt);

}  // namespace layer
