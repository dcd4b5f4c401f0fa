#pragma once
// The exchange center's controller: opens the overlay on the entry event and
// removes it on the close event.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class BuildInExMediator;
class BuildInExProxy;

class BuildInExController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "BuildInExController"; }

    // Hears Main_Entry and CloseBuildInEx of BuildInEx_Events.
    void init() override;

    // Main_Entry: the mediator opens the overlay. Without the mediator the
    // entry fails an assertion.
    void onEnterBuildInEx(engine::EventCustom& event);
    // CloseBuildInEx: removes the running scene's first child tagged 101
    // (tagPopup), with its children; nothing when there is none.
    void onReturnHall(engine::EventCustom& event);

    // Through the registry keys BuildInEx_Mediator and BuildInEx_Proxy; null
    // (with the base's line) when absent.
    std::shared_ptr<BuildInExMediator> getBuildInExMediator() const;
    std::shared_ptr<BuildInExProxy> getBuildInExProxy() const;
};

// Module "BuildInEx.controller.BuildInExController": the class definition.
rt::Value loadBuildInExController(rt::Runtime& rt);

}  // namespace layer
