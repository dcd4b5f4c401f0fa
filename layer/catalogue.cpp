#include "catalogue.h"

#include "BuildInEx/Custom/BuildInExConstant.h"
#include "BuildInEx/controller/ControllerRegistry.h"
#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/event/BuildInExEvents.h"
#include "BuildInEx/mediator/MediatorRegistry.h"
#include "BuildInEx/netMsgBean/BuildInExNet.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "BuildInEx/proxy/ProxyRegistry.h"
#include "app/controller/Toolkits/SoundController.h"
#include "app/event/CommonEvent.h"
#include "app/event/HelpAPIEvent.h"
#include "app/managers/ControllerManager.h"
#include "app/managers/ControllerRegistry.h"
#include "app/managers/MediatorManager.h"
#include "app/managers/MediatorRegistry.h"
#include "app/managers/ProxyManager.h"
#include "app/managers/ProxyRegistry.h"
#include "app/mediator/Toolkits/SceneMediator.h"
#include "app/proxy/Toolkits/HelperAPIProxy.h"
#include "app/proxy/Toolkits/SoundProxy.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "app/managers/ZZFacade.h"
#include "app/string_zh.h"
#include "app/init.h"
#include "app/utilities/ZZNodeEx.h"
#include "app/utilities/init.h"
#include "app/zzMacros.h"
#include "config.h"
#include "engineInit.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/NetWorkBridge.h"
#include "packages/framebase/ZZNetAdapter.h"
#include "packages/framebase/frameBaseInitialization.h"
#include "packages/framebase/i18nUtils.h"
#include "packages/init.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/ViewBase.h"
#include "packages/mvc/init.h"

namespace layer {

rt::Catalogue catalogue()
{
    return {
        {"config", loadConfig},
        {"packages.framebase.LogUtils", loadLogUtils},
        {"packages.framebase.frameBaseInitialization", loadFrameBaseInitialization},
        {"packages.framebase.i18nUtils", loadI18nUtils},
        {"app.string_zh", loadStringZh},
        {"engine.init", loadEngineInit},
        {"packages.init", loadPackagesInit},
        {"app.init", loadAppInit},
        {"app.zzMacros", loadZZMacros},
        {"app.managers.ZZFacade", loadZZFacade},
        {"packages.framebase.NetWorkBridge", loadNetWorkBridge},
        {"packages.framebase.ZZNetAdapter", loadZZNetAdapter},
        {"app.managers.ControllerRegistry", loadControllerRegistry},
        {"app.managers.MediatorRegistry", loadMediatorRegistry},
        {"app.managers.ProxyRegistry", loadProxyRegistry},
        {"app.managers.ControllerManager", loadControllerManager},
        {"app.managers.MediatorManager", loadMediatorManager},
        {"app.managers.ProxyManager", loadProxyManager},
        {"app.proxy.Toolkits.TimerProxy", loadTimerProxy},
        {"app.proxy.Toolkits.SoundProxy", loadSoundProxy},
        {"app.proxy.Toolkits.HelperAPIProxy", loadHelperAPIProxy},
        {"app.mediator.Toolkits.SceneMediator", loadSceneMediator},
        {"app.controller.Toolkits.SoundController", loadSoundController},
        {"app.event.CommonEvent", loadCommonEvent},
        {"app.event.HelpAPIEvent", loadHelpAPIEvent},
        {"packages.mvc.init", loadMvcInit},
        {"packages.mvc.AppBase", loadAppBase},
        {"packages.mvc.ViewBase", loadViewBase},
        {"BuildInEx.Custom.BuildInExConstant", loadBuildInExConstant},
        {"BuildInEx.event.BuildInExEvents", loadBuildInExEvents},
        {"BuildInEx.data.BuildInExData", loadBuildInExData},
        {"BuildInEx.netMsgBean.BuildInExNet", loadBuildInExNet},
        {"BuildInEx.proxy.BuildInExProxy", loadBuildInExProxy},
        {"BuildInEx.controller.ControllerRegistry", loadBuildInExControllerRegistry},
        {"BuildInEx.mediator.MediatorRegistry", loadBuildInExMediatorRegistry},
        {"BuildInEx.proxy.ProxyRegistry", loadBuildInExProxyRegistry},
        {"app.utilities.init", loadUtilitiesInit},
        {"app.utilities.ZZNodeEx", loadZZNodeEx},
    };
}

}  // namespace layer
