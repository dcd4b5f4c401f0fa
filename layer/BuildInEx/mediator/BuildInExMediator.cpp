/*
 * Opens the exchange overlay on the running scene, and loads the modules the exchange screens use
 * when the mediator's own module is loaded.
 */
#include "BuildInEx/mediator/BuildInExMediator.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/mediator/BuildInExScene.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {

std::shared_ptr<BuildInExScene> BuildInExMediator::entryBuildInEx()
{
    const auto scene = rt_.engine().director().getRunningScene();
    // Checked before the overlay is created, so a missing scene leaves the stored prize and saved
    // inputs untouched.
    rt::check(scene != nullptr, "<BuildInExMediator | entryBuildInEx - there is no running scene");
    auto overlay = BuildInExScene::create(rt_);
    // A null overlay means its first form could not be made; nothing is added and the caller gets
    // the null.
    if (overlay)
        scene->addChild(overlay, BuildInExConstant::zorderRunningSceneChild, BuildInExConstant::tagPopup);
    return overlay;
}

rt::Value loadBuildInExMediator(rt::Runtime& rt)
{
    rt.require("BuildInEx.event.BuildInExEvents");
    rt.require("BuildInEx.Custom.BuildInExConstant");
    rt.require("app.event.CommonEvent");
    rt.require("BuildInEx.mediator.BuildInExScene");
    rt.require("BuildInEx.mediator.Bean.BIExLoadingMgr");
    rt.require("BuildInEx.mediator.Bean.BITelAffirm");
    rt.require("BuildInEx.mediator.Bean.BIAddressConfirm");
    return defineComponent<BuildInExMediator, Mediator>("BuildInExMediator");
}

}  // namespace layer
