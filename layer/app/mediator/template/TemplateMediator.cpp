/*
 * Fetches a proxy by looking its name up in the proxy registry first, and defines the class on top
 * of Mediator once the event module is loaded.
 */
#include "app/mediator/template/TemplateMediator.h"

#include "app/managers/ComponentClass.h"
#include "app/managers/ComponentSupport.h"
#include "app/proxy/Proxy.h"

namespace layer {

std::shared_ptr<Proxy> TemplateMediator::getSomeProxy() const
{
    return getProxy(detail::registryValue(getProxyRegistry(), "SOME"));
}

rt::Value loadTemplateMediator(rt::Runtime& rt)
{
    rt.require("app.event.template.TemplateEvent");
    return defineComponent<TemplateMediator, Mediator>("TemplateMediator");
}

}  // namespace layer
