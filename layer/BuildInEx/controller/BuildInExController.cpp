#include "BuildInEx/controller/BuildInExController.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/BuildInExMediator.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// The registry's value for `key`, nil when the registry or key is absent.
rt::Value registryValue(const rt::TablePtr& registry, std::string_view key)
{
    return registry ? registry->get(key) : rt::Value();
}

}  // namespace

void BuildInExController::init()
{
    registerEventListener(BuildInEx_Events::Main_Entry, [this](engine::EventCustom& e) { onEnterBuildInEx(e); });
    registerEventListener(BuildInEx_Events::CloseBuildInEx, [this](engine::EventCustom& e) { onReturnHall(e); });
}

std::shared_ptr<BuildInExMediator> BuildInExController::getBuildInExMediator() const
{
    const rt::Value name = registryValue(getMediatorRegistry(), "BuildInEx_Mediator");
    return name.isText() ? std::dynamic_pointer_cast<BuildInExMediator>(getMediator(name)) : nullptr;
}

std::shared_ptr<BuildInExProxy> BuildInExController::getBuildInExProxy() const
{
    const rt::Value name = registryValue(getProxyRegistry(), "BuildInEx_Proxy");
    return name.isText() ? std::dynamic_pointer_cast<BuildInExProxy>(getProxy(name)) : nullptr;
}

void BuildInExController::onEnterBuildInEx(engine::EventCustom&)
{
    const auto mediator = getBuildInExMediator();
    rt::check(mediator != nullptr, "<BuildInExController | onEnterBuildInEx - the exchange mediator is not registered");
    mediator->entryBuildInEx();
}

void BuildInExController::onReturnHall(engine::EventCustom&)
{
    const auto scene = rt_.engine().director().getRunningScene();
    if (!scene)
        return;
    if (auto overlay = scene->getChildByTag(BuildInExConstant::tagPopup))
        overlay->removeFromParent();
}

rt::Value loadBuildInExController(rt::Runtime& rt)
{
    rt.require("BuildInEx.Custom.BuildInExConstant");
    rt.require("BuildInEx.event.BuildInExEvents");
    return defineComponent<BuildInExController, Controller>("BuildInExController");
}

}  // namespace layer
