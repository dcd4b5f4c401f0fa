/*
 * Passes a controller's calls on to the managers and the framework helpers, together with this
 * object's runtime. The listener list is the only state changed here; registries and partners are
 * fetched anew at each call.
 */
#include "app/controller/Controller.h"

#include "app/managers/ControllerManager.h"
#include "app/managers/MediatorManager.h"
#include "app/managers/ProxyManager.h"
#include "app/mediator/Mediator.h"
#include "app/proxy/Proxy.h"

namespace layer {

// The handlers that derived controllers register capture a bare `this`, so this has to run before
// the object is destroyed, and an override must still call it.
void Controller::finalizer() { listeners_.clear(rt_); }

void Controller::registerEventListener(std::string_view eventName, EventCallback eventCallback)
{
    listeners_.add(rt_, eventName, std::move(eventCallback));
}

void Controller::unregisterEventListener(std::string_view eventName) { listeners_.remove(rt_, eventName); }

void Controller::dispatchEvent(std::string eventName, rt::ValueList args)
{
    detail::dispatchFrameworkEvent(rt_, std::move(eventName), std::move(args));
}

rt::TablePtr Controller::getMediatorRegistry() const { return mediatorMgr(rt_)->getMediatorRegistry(); }
rt::TablePtr Controller::getProxyRegistry() const { return proxyMgr(rt_)->getProxyRegistry(); }
rt::TablePtr Controller::getControllerRegistry() const { return controllerMgr(rt_)->getControllerRegistry(); }

std::shared_ptr<Mediator> Controller::getMediator(const rt::Value& name) const
{
    return detail::lookupMediator(rt_, name, "Controller");
}

std::shared_ptr<Proxy> Controller::getProxy(const rt::Value& name) const
{
    return detail::lookupProxy(rt_, name, "Controller");
}

std::shared_ptr<Controller> Controller::getController(const rt::Value& name) const
{
    return detail::lookupController(rt_, name, "Controller");
}

}  // namespace layer
