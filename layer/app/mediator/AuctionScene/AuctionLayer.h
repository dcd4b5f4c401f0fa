#pragma once
// What the auction's pages, popups and cards share: the data source (and the
// timer toolkit) that their module looked up when it loaded, the nodes their
// descriptor list made, clicks bound to their own operations, and the ways out.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "app/proxy/AuctionScene/AuctionSceneProxy.h"
#include "app/proxy/Toolkits/TimerProxy.h"
#include "app/utilities/GenUiUtil.h"
#include "engine/LayerColor.h"
#include "engine/Widget.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The value of an auction screen's module.
struct AuctionModule : rt::Object {
    std::shared_ptr<AuctionSceneProxy> proxy;
    std::shared_ptr<TimerProxy> timer;  // only for the pages with a clock
};

// Looks the data source up (and the timer toolkit, with `withTimer`) into
// `module`; a registry without the key AUCTION_SCENE (or TIMER) fails the
// lookup's assertion, so the module does not load.
void lookUpAuctionServices(rt::Runtime& rt, AuctionModule& module, bool withTimer = false);
// The load of an auction screen's module: a new module value with the services looked up.
rt::Value loadAuctionModule(rt::Runtime& rt, bool withTimer = false);
// genUis of `list` under `parent`, each node named after its descriptor.
UiMap genAuctionUis(rt::Runtime& rt, const UiList& list, const std::shared_ptr<engine::Node>& parent);
// The value of the auction screen's module `name`, loading it when needed.
std::shared_ptr<const AuctionModule> auctionModule(rt::Runtime& rt, std::string_view name);

// Every auction screen is made by `make`: its constructor (private, with
// `friend class AuctionLayer;`) takes the runtime and the screen's own
// arguments, then `build` makes its nodes once the screen is owned.
class AuctionLayer : public engine::Layer {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> make(rt::Runtime& rt, Args&&... args)
    {
        std::shared_ptr<T> screen(new T(rt, std::forward<Args>(args)...));
        static_cast<AuctionLayer&>(*screen).build();
        return screen;
    }

    // The nodes of the descriptor list, by name.
    const UiMap& getUis() const { return uis; }
    // The node `name` of the descriptor list; null when it was not made.
    std::shared_ptr<engine::Node> ui(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> uiAs(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(ui(name));
    }

protected:
    AuctionLayer(rt::Runtime& rt, std::string_view moduleName) : rt_(rt), module_(auctionModule(rt, moduleName)) {}
    // Makes the screen's nodes, wires them and shows its data.
    virtual void build() = 0;

    AuctionSceneProxy& proxy() const { return *module_->proxy; }
    TimerProxy& timerProxy() const { return *module_->timer; }

    // genAuctionUis of `list` under this layer, added to `uis`.
    void buildUis(const UiList& list);
    // The value of the module that this screen's class loaded.
    const AuctionModule& module() const { return *module_; }
    // A click on `widget` calls `handler` while this layer lives.
    template <class T>
    void onClick(const std::shared_ptr<engine::Node>& widget, void (T::*handler)())
    {
        bindClick(widget, [handler](AuctionLayer& self) { (static_cast<T&>(self).*handler)(); });
    }
    // A touch that ends on `widget` calls `handler` while this layer lives.
    template <class T>
    void onTouchEnded(const std::shared_ptr<engine::Node>& widget, void (T::*handler)())
    {
        bindTouchEnded(widget, [handler](AuctionLayer& self) { (static_cast<T&>(self).*handler)(); });
    }
    // `handler` runs on the cleanup of this layer.
    template <class T>
    void onCleanup(void (T::*handler)())
    {
        bindCleanup([handler](AuctionLayer& self) { (static_cast<T&>(self).*handler)(); });
    }

    // Removes the layer from its parent with cleanup, then leaves for the hall.
    void leaveForHall();

    rt::Runtime& rt_;
    UiMap uis;

private:
    using Handler = std::function<void(AuctionLayer&)>;
    std::function<void()> bound(Handler handler);
    void bindClick(const std::shared_ptr<engine::Node>& widget, Handler handler);
    void bindTouchEnded(const std::shared_ptr<engine::Node>& widget, Handler handler);
    void bindCleanup(Handler handler);

    std::shared_ptr<const AuctionModule> module_;
};

}  // namespace layer
