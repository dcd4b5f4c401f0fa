#pragma once
// The template of a feature's controller. A feature's copy, registered under
// its key in the controller registry, fetches its proxy in `init` and has it
// load the feature's cached data, and registers the listeners of the
// feature's events, above all the entry event, whose handler has the mediator
// show the feature's screen. Nothing registers the template itself.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"

namespace layer {

class TemplateController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "TemplateController"; }

    void init() override {}

    // Through the registry key SOME, which no registry holds: each fails the
    // base's assertion on the name until a copy names its own key.
    std::shared_ptr<Mediator> getSomeMediator() const;
    std::shared_ptr<Proxy> getSomeProxy() const;
};

// Module "app.controller.template.TemplateController": the class definition.
rt::Value loadTemplateController(rt::Runtime& rt);

}  // namespace layer
