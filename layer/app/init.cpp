#include "app/init.h"

#include <array>
#include <string>
#include <string_view>

#include "app/managers/initRegistry.h"

namespace layer {
namespace {

// Optional feature packages, loaded in this order when present.
constexpr std::array<std::string_view, 8> kFeaturePackages{"ddz",       "lucky7",   "mj",        "tiger100",
                                                           "actCharge", "Exchange", "BuildInEx", "actGame"};

}  // namespace

// The order of the application's load:
//   init_registry; the design-coordinate helpers; the utilities; the styled
//   widgets; the local store; the facade; the application's registries; the
//   feature packages; the proxy, mediator and controller managers; the
//   components "zzaudio" and "zztimer".
rt::Value loadAppInit(rt::Runtime& rt)
{
    publishInitRegistry(rt);

    rt.require("app.zzMacros").table()->get("init").call();

    rt.require("app.utilities.init");
    rt.require("app.views.init");
    rt.require("app.dataorm.ZZSQLiteManager");

    rt.require("app.managers.ZZFacade");

    init_registry(rt, "app.managers.ControllerRegistry", "app.managers.MediatorRegistry", "app.managers.ProxyRegistry");

    for (std::string_view package : kFeaturePackages) {
        std::string module = std::string(package) + ".init";
        if (rt.inCatalogue(module))
            rt.require(module);
    }

    rt.require("app.managers.ProxyManager");
    rt.require("app.managers.MediatorManager");
    rt.require("app.managers.ControllerManager");

    rt.require("app.components.init");
    return {};
}

}  // namespace layer
