/*
 * Opens the auction by creating a view from the class its module yields, wrapping it in a new
 * scene and announcing that scene by event.
 */
#include "app/mediator/AuctionScene/AuctionSceneMediator.h"

#include "app/NodeRef.h"
#include "app/event/CommonEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/proxy/AuctionScene/AuctionSceneProxy.h"
#include "engine/Engine.h"
#include "packages/mvc/ViewBase.h"
#include "runtime/Error.h"

namespace layer {

void AuctionSceneMediator::init() { rt_.engine().console().print("<AuctionSceneMediator | init - "); }

std::shared_ptr<engine::Scene> AuctionSceneMediator::showView()
{
    rt_.engine().console().print("<AuctionSceneMediator | showView - ");
    const auto viewClass = rt_.require("app.mediator.AuctionScene.AuctionScene").as<ViewClass>();
    // Stops here when the module yields no view class, before the pointer is used.
    rt::check(viewClass != nullptr, "<AuctionSceneMediator | showView - the auction scene view does not load");
    auto view = viewClass->create(rt_);
    auto scene = engine::Scene::create();
    scene->addChild(view);
    // Raised after the view is added, so listeners receive a scene that already has its content.
    dispatchEvent(CommonEvents::OPEN_SCENE, {nodeValue(scene)});
    return scene;
}

std::shared_ptr<AuctionSceneProxy> AuctionSceneMediator::getAuctionSceneProxy() const
{
    const rt::TablePtr registry = getProxyRegistry();
    // Without a registry an empty name goes to getProxy; a proxy of another type ends as null
    // through the cast.
    const rt::Value name = registry ? registry->get("AUCTION_SCENE") : rt::Value();
    return std::dynamic_pointer_cast<AuctionSceneProxy>(getProxy(name));
}

rt::Value loadAuctionSceneMediator(rt::Runtime& rt)
{
    rt.require("app.event.CommonEvent");
    return defineComponent<AuctionSceneMediator, Mediator>("AuctionSceneMediator");
}

}  // namespace layer
