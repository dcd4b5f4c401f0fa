#pragma once
// The example feature's controller: the main entry loads the proxy's data and
// opens the main scene, the game entry opens the game scene, the login event
// starts the proxy's login.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ExampleMediator;
class ExampleProxy;

class ExampleController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "ExampleController"; }

    // Hears MAIN_ENTRY, GAME_ENTRY and LOGIN of EXAMPLE_EVENTS.
    void init() override;

    void onMainEntryEvent(engine::EventCustom& event);
    void onGameEntryEvent(engine::EventCustom& event);
    void onLoginEvent(engine::EventCustom& event);

    // Through the registry key EXAMPLE; a missing key fails the base's
    // assertion on the name.
    std::shared_ptr<ExampleMediator> getExampleMediator() const;
    std::shared_ptr<ExampleProxy> getExampleProxy() const;
};

// Module "app.controller.TestCase.ExampleController": the class definition.
rt::Value loadExampleController(rt::Runtime& rt);

}  // namespace layer
