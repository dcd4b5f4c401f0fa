#pragma once
// The template of a feature's mediator. A feature's copy may fetch proxies in
// `init` for their data and registers the listeners of the events that change
// its screens. Nothing registers the template itself.

#include <memory>
#include <string_view>

#include "app/mediator/Mediator.h"

namespace layer {

class TemplateMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "TemplateMediator"; }

    void init() override {}

    // Through the registry key SOME, which no registry holds: fails the
    // base's assertion on the name.
    std::shared_ptr<Proxy> getSomeProxy() const;
};

// Module "app.mediator.template.TemplateMediator": the class definition.
rt::Value loadTemplateMediator(rt::Runtime& rt);

}  // namespace layer
