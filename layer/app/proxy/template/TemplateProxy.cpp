#include "app/proxy/template/TemplateProxy.h"

#include "app/managers/ComponentClass.h"
#include "app/managers/ComponentSupport.h"

namespace layer {

std::shared_ptr<Proxy> TemplateProxy::getSomeProxy() const
{
    return getProxy(detail::registryValue(getProxyRegistry(), "SOME"));
}

rt::Value loadTemplateProxy(rt::Runtime& rt)
{
    rt.require("app.event.template.TemplateEvent");
    return defineComponent<TemplateProxy, Proxy>("TemplateProxy");
}

}  // namespace layer
