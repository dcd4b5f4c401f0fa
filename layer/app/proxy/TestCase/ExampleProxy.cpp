#include "app/proxy/TestCase/ExampleProxy.h"

#include "app/event/TestCase/ExampleEvent.h"
#include "app/managers/ComponentSupport.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

bool isFilledText(const rt::Value& v) { return v.isText() && !v.text()->empty(); }

}  // namespace

void ExampleProxy::init()
{
    name_.clear();
    addr_.clear();
    age_ = 0;
}

void ExampleProxy::loadFromLocal()
{
    name_ = "Test_name";
    addr_ = "a.b.c.d";
    age_ = 20;
}

void ExampleProxy::setName(const rt::Value& newname)
{
    if (!isFilledText(newname))
        return cclog(rt_, "<ExampleProxy | setName - argument newname(%s) is error.", newname.toString());
    name_ = *newname.text();
}

void ExampleProxy::setAddr(const rt::Value& newaddr)
{
    if (!isFilledText(newaddr))
        return cclog(rt_, "<ExampleProxy | setAddr - argument newaddr(%s) is error.", newaddr.toString());
    addr_ = *newaddr.text();
}

void ExampleProxy::setAge(const rt::Value& newage)
{
    if (!newage.isNumber() || !(newage.number() > 0))
        return cclog(rt_, "<ExampleProxy | setAge - argument newage(%s) is error.", newage.toString());
    age_ = newage;
}

ExampleProxy::ModelClass ExampleProxy::model(std::string_view module) const
{
    auto cls = rt_.require(module).as<ComponentClass<BugBase>>();
    rt::check(cls != nullptr, "<ExampleProxy | a bug model module gave no class");
    return cls;
}

ExampleProxy::ModelClass ExampleProxy::getBugBaseModel() const { return model("app.models.BugBase"); }
ExampleProxy::ModelClass ExampleProxy::getBugAntModel() const { return model("app.models.BugAnt"); }
ExampleProxy::ModelClass ExampleProxy::getBugSpiderModel() const { return model("app.models.BugSpider"); }

std::shared_ptr<TimerProxy> ExampleProxy::getTimerProxy() const
{
    return std::dynamic_pointer_cast<TimerProxy>(getProxy(detail::registryValue(getProxyRegistry(), "TIMER")));
}

void ExampleProxy::login(const rt::Value&)
{
    const auto timers = getTimerProxy();
    rt::check(timers != nullptr, "<ExampleProxy | login - the timer toolkit is not registered");
    const std::weak_ptr<Proxy> self = weak_from_this();
    timers->addTimer(
        kLoginTimerTag,
        [this, self] {
            if (!self.expired())
                dispatchEvent(ExampleEvents::LOGIN_RESULT);
        },
        kLoginSeconds);
}

rt::Value loadExampleProxy(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.ExampleEvent");
    rt.require("app.models.BugBase");
    rt.require("app.models.BugAnt");
    rt.require("app.models.BugSpider");
    return defineComponent<ExampleProxy, Proxy>("ExampleProxy");
}

}  // namespace layer
