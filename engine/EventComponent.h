#pragma once
// A per-object event component: named listeners and synchronous dispatch of
// custom events, separate from every event dispatcher.
//
// Listeners of one name run in order of registration. A listener added during
// a dispatch is not called by it; a listener removed during a dispatch (itself
// included) is not called after its removal. An error thrown by a listener
// ends the dispatch and reaches the caller; the component stays usable.
//
// A listener must not destroy the component that runs it: the dispatch goes
// on with the component after each listener, so its owner keeps it alive for
// the dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

class EventComponent {
public:
    using Listener = std::function<void(EventCustom&)>;
    using ListenerId = std::uint64_t;

    EventComponent() = default;
    EventComponent(const EventComponent&) = delete;
    EventComponent& operator=(const EventComponent&) = delete;

    // An empty listener fails an assertion. Ids start at 1 and are never reused.
    ListenerId addEventListener(std::string eventName, Listener listener);
    // An unknown id does nothing.
    void removeEventListener(ListenerId id);
    void removeAllEventListeners();
    // Calls every listener of the event's name until one stops propagation.
    void dispatchEvent(EventCustom& event);

    std::size_t listenerCount(std::string_view eventName) const;

private:
    struct Entry {
        ListenerId id;
        std::string name;
        std::unique_ptr<const Listener> listener;  // null once removed
    };

    // Removes the entry's listener; during a dispatch it is kept, since it
    // may be the one running, and freed once the dispatch ends.
    void retire(Entry& entry);
    void sweep();

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<const Listener>> retired_;
    ListenerId nextId_ = 1;
    int dispatchDepth_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace engine
