/*
 * Forwards listeners, events and proxy lookups to the runtime the mediator was built with.
 * Listeners go through the mediator's own set, which lets finalizer drop them together without
 * touching those of other objects.
 */
#include "app/mediator/Mediator.h"

#include "app/managers/ProxyManager.h"
#include "app/proxy/Proxy.h"

namespace layer {

void Mediator::finalizer() { listeners_.clear(rt_); }

void Mediator::registerEventListener(std::string_view eventName, EventCallback eventCallback)
{
    listeners_.add(rt_, eventName, std::move(eventCallback));
}

void Mediator::unregisterEventListener(std::string_view eventName) { listeners_.remove(rt_, eventName); }

void Mediator::dispatchEvent(std::string eventName, rt::ValueList args)
{
    detail::dispatchFrameworkEvent(rt_, std::move(eventName), std::move(args));
}

rt::TablePtr Mediator::getProxyRegistry() const { return proxyMgr(rt_)->getProxyRegistry(); }

std::shared_ptr<Proxy> Mediator::getProxy(const rt::Value& name) const
{
    return detail::lookupProxy(rt_, name, "Mediator");
}

}  // namespace layer
