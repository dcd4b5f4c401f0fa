/*
 * Boots the application's manager modules in a test runtime and gives tests short ways to act on
 * them: fetch a proxy, raise an event, record events and advance the main loop. A test calls boot
 * first, because the other helpers reach through the facade, the proxy manager or the engine it
 * prepares. Recording begins when hear is called, so that call belongs before the raise it should
 * catch.
 */
#pragma once
// The application's toolkits as the boot makes them: the facade, the
// registries, the proxies and controllers, and the components.

#include <memory>
#include <string>
#include <vector>

#include "app/managers/ControllerManager.h"
#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "app/managers/initRegistry.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "support/LayerTest.h"

namespace testing_support {

class ToolkitTest : public LayerTest {
protected:
    void boot(bool withComponents = true)
    {
        rt.require("app.managers.ZZFacade");
        layer::init_registry(rt, "app.managers.ControllerRegistry", "app.managers.MediatorRegistry",
                             "app.managers.ProxyRegistry");
        rt.require("app.managers.ProxyManager");
        rt.require("app.managers.ControllerManager");
        if (withComponents)
            rt.require("app.components.init");
        // Drops what the boot printed, so a test compares only its own lines.
        lines.clear();
    }
    std::shared_ptr<layer::TimerProxy> timerProxy()
    {
        // The cast gives null when the proxy under this name has another type.
        return std::dynamic_pointer_cast<layer::TimerProxy>(
            layer::proxyMgr(rt)->retrieveProxy("app.proxy.Toolkits.TimerProxy"));
    }
    std::shared_ptr<layer::SoundProxy> soundProxy()
    {
        return std::dynamic_pointer_cast<layer::SoundProxy>(
            layer::proxyMgr(rt)->retrieveProxy("app.proxy.Toolkits.SoundProxy"));
    }
    void raise(const std::string& event, rt::ValueList args = {})
    {
        layer::facade(rt)->dispatchCustomEvent(event, std::move(args));
    }
    // Every raise of `event` from now on, with its arguments.
    std::shared_ptr<std::vector<rt::ValueList>> hear(const std::string& event)
    {
        // Shared between the callback and the caller, so the record stays valid whichever of them
        // lets go first.
        auto heard = std::make_shared<std::vector<rt::ValueList>>();
        listeners_.push_back(layer::facade(rt)->addCustomEventListener(
            event, [heard](engine::EventCustom& e) { heard->push_back(e.userdata); }));
        return heard;
    }
    void frames(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            engine.director().mainLoop(dt);
    }

private:
    // Holds the listener handles for as long as the fixture lives.
    std::vector<std::shared_ptr<engine::EventListenerCustom>> listeners_;
};

}  // namespace testing_support
