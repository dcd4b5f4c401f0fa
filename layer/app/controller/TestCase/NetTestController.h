#pragma once
// The network test's controller: the entry sends the first request, and each
// reply notice sends the second one again.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class NetTestProxy;

class NetTestController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "NetTestController"; }

    // Hears NET_TEST_ENTRY, NET_MSG1_RESP and NET_MSG2_RESP of TESTER_EVENTS.
    void init() override;

    void onEntry(engine::EventCustom& event);
    void onMsg1RespEvent(engine::EventCustom& event);
    void onMsg2RespEvent(engine::EventCustom& event);

    // The proxy of the proxy registry key NET_TEST; a missing key fails the
    // base's assertion on the name.
    std::shared_ptr<NetTestProxy> getNetTestProxy() const;

private:
    NetTestProxy& proxy() const;
};

// Module "app.controller.TestCase.NetTestController": the class definition.
rt::Value loadNetTestController(rt::Runtime& rt);

}  // namespace layer
