#pragma once
// A scene-sized view with node events of its own: listeners are added to the
// view itself and hear what the view raises, apart from every dispatcher.

#include <memory>
#include <string>

#include "engine/EventComponent.h"
#include "packages/mvc/ViewBase.h"

namespace layer {

class NodeEventView : public ViewBase {
public:
    using Listener = engine::EventComponent::Listener;
    using ListenerId = engine::EventComponent::ListenerId;

    using ViewBase::ViewBase;

    ListenerId addEventListener(std::string eventName, Listener listener)
    {
        return events_.addEventListener(std::move(eventName), std::move(listener));
    }
    void removeEventListener(ListenerId id) { events_.removeEventListener(id); }
    void removeAllEventListeners() { events_.removeAllEventListeners(); }
    std::size_t listenerCount(std::string_view eventName) const { return events_.listenerCount(eventName); }

    // Raises the event, without arguments, on the view's own listeners. The
    // view stays alive until they have run, even if one lets it go.
    void dispatchEvent(std::string eventName)
    {
        const auto keep = shared_from_this();
        engine::EventCustom event(std::move(eventName), {});
        events_.dispatchEvent(event);
    }

private:
    engine::EventComponent events_;
};

}  // namespace layer
