/*
 * Gives the auction's screens their services, their nodes by name, and callbacks that do nothing
 * once the screen is gone. A module's load stores the proxy, and the timer on request, in one
 * AuctionModule, which the AuctionLayer constructor fetches by module name. Nodes must be built
 * before handlers are bound: ui() finds only what is in `uis`, and the binders silently pass over
 * a null node.
 */
#include "app/mediator/AuctionScene/AuctionLayer.h"

#include "app/managers/ProxyManager.h"
#include "host/Host.h"
#include "runtime/Error.h"

namespace layer {

void lookUpAuctionServices(rt::Runtime& rt, AuctionModule& module, bool withTimer)
{
    module.proxy = retrieveAuctionSceneProxy(rt);
    if (withTimer) {
        module.timer = registeredProxy<TimerProxy>(rt, "TIMER");
        rt::check(module.timer != nullptr, "<AuctionLayer | the timer toolkit does not exist");
    }
}

rt::Value loadAuctionModule(rt::Runtime& rt, bool withTimer)
{
    auto module = std::make_shared<AuctionModule>();
    lookUpAuctionServices(rt, *module, withTimer);
    return module;
}

UiMap genAuctionUis(rt::Runtime& rt, const UiList& list, const std::shared_ptr<engine::Node>& parent)
{
    UiMap nodes = requireGenUiUtil(rt)->genUis(list, parent, "");
    // A node that already has a name keeps it; only unnamed ones take the descriptor's.
    for (const auto& [name, node] : nodes)
        if (node->getName().empty())
            node->setName(name);
    return nodes;
}

std::shared_ptr<const AuctionModule> auctionModule(rt::Runtime& rt, std::string_view name)
{
    auto module = rt.require(std::string(name)).as<AuctionModule>();
    // The cast gives null for a module of another type; failing here keeps proxy() from
    // dereferencing null later.
    rt::check(module != nullptr, "<AuctionLayer | not an auction screen's module");
    return module;
}

std::shared_ptr<engine::Node> AuctionLayer::ui(std::string_view name) const
{
    const auto it = uis.find(name);
    return it == uis.end() ? nullptr : it->second;
}

void AuctionLayer::buildUis(const UiList& list)
{
    // shared_from_this needs an owned layer, which is why `make` calls build after the
    // constructor. A repeated name replaces the map entry, but the earlier node stays in the tree.
    for (auto& [name, node] : genAuctionUis(rt_, list, shared_from_this()))
        uis.insert_or_assign(name, std::move(node));
}

std::function<void()> AuctionLayer::bound(Handler handler)
{
    // A strong pointer here would form a cycle, since the layer owns the widgets that store the
    // callback. The lock also keeps the layer alive until the handler returns, even if the handler
    // removes it from its parent.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    return [weak, handler = std::move(handler)] {
        if (auto self = weak.lock())
            handler(static_cast<AuctionLayer&>(*self));
    };
}

void AuctionLayer::bindClick(const std::shared_ptr<engine::Node>& widget, Handler handler)
{
    if (auto w = std::dynamic_pointer_cast<engine::Widget>(widget))
        w->addClickEventListener([call = bound(std::move(handler))](const auto&) { call(); });
}

void AuctionLayer::bindTouchEnded(const std::shared_ptr<engine::Node>& widget, Handler handler)
{
    if (auto w = std::dynamic_pointer_cast<engine::Widget>(widget)) {
        w->addTouchEventListener([call = bound(std::move(handler))](const auto&, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Ended)
                call();
        });
    }
}

void AuctionLayer::bindCleanup(Handler handler) { setOnCleanupCallback(bound(std::move(handler))); }

void AuctionLayer::leaveForHall()
{
    // The next line still reads rt_, so something other than the parent must own the layer at this
    // point; a call through bound() does.
    removeFromParentAndCleanup();
    rt_.host().gotoCppMainScene();
}

}  // namespace layer
