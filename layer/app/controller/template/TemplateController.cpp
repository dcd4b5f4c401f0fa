/*
 * Fetches a mediator and a proxy through one placeholder key, looked up at each call. The results
 * keep the base types, where a real feature's controller casts them to its own classes.
 */
#include "app/controller/template/TemplateController.h"

#include "app/managers/ComponentClass.h"
#include "app/managers/ComponentSupport.h"
#include "app/mediator/Mediator.h"
#include "app/proxy/Proxy.h"

namespace layer {

std::shared_ptr<Mediator> TemplateController::getSomeMediator() const
{
    return getMediator(detail::registryValue(getMediatorRegistry(), "SOME"));
}

std::shared_ptr<Proxy> TemplateController::getSomeProxy() const
{
    return getProxy(detail::registryValue(getProxyRegistry(), "SOME"));
}

rt::Value loadTemplateController(rt::Runtime& rt)
{
    rt.require("app.event.template.TemplateEvent");
    return defineComponent<TemplateController, Controller>("TemplateController");
}

}  // namespace layer
