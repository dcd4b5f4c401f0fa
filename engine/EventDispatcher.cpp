#include "engine/EventDispatcher.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Counts dispatch depth; the outermost dispatch applies the removals and
// additions made while it ran, also when a listener throws.
class EventDispatcher::DispatchGuard {
public:
    explicit DispatchGuard(EventDispatcher& d) : d_(d) { ++d_.dispatchDepth_; }
    ~DispatchGuard()
    {
        if (--d_.dispatchDepth_ == 0) {
            d_.sweep();
        }
    }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    EventDispatcher& d_;
};

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority)
{
    if (!listener) {
        throw std::invalid_argument("event listener is null");
    }
    if (priority == 0) {
        throw std::invalid_argument("fixed priority 0 is not allowed");
    }
    if (listener->registered_) {
        throw std::invalid_argument("event listener is already registered");
    }
    listener->registered_ = true;
    listener->priority_ = priority;
    if (dispatchDepth_ > 0) {
        pendingAdds_.push_back(listener);
    } else {
        insertSorted(listeners_[listener->getListenerId()], listener);
    }
}

void EventDispatcher::insertSorted(ListenerVec& vec, std::shared_ptr<EventListener> listener)
{
    const int priority = listener->priority_;
    auto pos = std::upper_bound(vec.begin(), vec.end(), priority,
                                [](int p, const Slot& s) { return p < s.listener->priority_; });
    vec.insert(pos, Slot{std::move(listener), false});
}

void EventDispatcher::removeEventListener(const std::shared_ptr<EventListener>& listener)
{
    if (!listener || !listener->registered_) {
        return;
    }
    auto pending = std::find(pendingAdds_.begin(), pendingAdds_.end(), listener);
    if (pending != pendingAdds_.end()) {
        pendingAdds_.erase(pending);
        listener->registered_ = false;
        return;
    }
    auto it = listeners_.find(listener->getListenerId());
    if (it == listeners_.end()) {
        return;
    }
    ListenerVec& vec = it->second;
    auto slot = std::find_if(vec.begin(), vec.end(),
                             [&](const Slot& s) { return !s.removed && s.listener == listener; });
    if (slot == vec.end()) {
        return;
    }
    listener->registered_ = false;
    if (dispatchDepth_ > 0) {
        slot->removed = true;
        hasRemoved_ = true;
    } else {
        vec.erase(slot);
        if (vec.empty()) {
            listeners_.erase(it);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(std::string_view eventName)
{
    std::erase_if(pendingAdds_, [&](const std::shared_ptr<EventListener>& l) {
        if (l->getListenerId() != eventName) {
            return false;
        }
        l->registered_ = false;
        return true;
    });
    auto it = listeners_.find(eventName);
    if (it == listeners_.end()) {
        return;
    }
    for (Slot& s : it->second) {
        if (!s.removed) {
            s.listener->registered_ = false;
            s.removed = true;
        }
    }
    if (dispatchDepth_ > 0) {
        hasRemoved_ = true;
    } else {
        listeners_.erase(it);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& l : pendingAdds_) {
        l->registered_ = false;
    }
    pendingAdds_.clear();
    for (auto& [id, vec] : listeners_) {
        for (Slot& s : vec) {
            if (!s.removed) {
                s.listener->registered_ = false;
                s.removed = true;
            }
        }
    }
    if (dispatchDepth_ > 0) {
        hasRemoved_ = true;
    } else {
        listeners_.clear();
    }
}

void EventDispatcher::sweep()
{
    if (hasRemoved_) {
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            std::erase_if(it->second, [](const Slot& s) { return s.removed; });
            it = it->second.empty() ? listeners_.erase(it) : std::next(it);
        }
        hasRemoved_ = false;
    }
    if (!pendingAdds_.empty()) {
        for (auto& l : pendingAdds_) {
            ListenerVec& vec = listeners_[l->getListenerId()];
            insertSorted(vec, std::move(l));
        }
        pendingAdds_.clear();
    }
}

const std::string& EventDispatcher::idOf(const Event& event)
{
    // Custom is the only event type; its listener id is the event's name.
    return static_cast<const EventCustom&>(event).getEventName();
}

void EventDispatcher::dispatchEvent(Event& event)
{
    if (!enabled_) {
        return;
    }
    auto it = listeners_.find(idOf(event));
    if (it == listeners_.end()) {
        return;
    }
    DispatchGuard guard(*this);
    // No slot is inserted or erased while any dispatch runs, so the vector and
    // the listeners in it stay put.
    ListenerVec& vec = it->second;
    const std::size_t count = vec.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = vec[i];
        if (slot.removed || !slot.listener->enabled_) {
            continue;
        }
        slot.listener->onEvent(event);
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(std::string eventName, rt::ValueList userdata)
{
    EventCustom event(std::move(eventName), std::move(userdata));
    dispatchEvent(event);
}

std::size_t EventDispatcher::listenerCount(std::string_view listenerId) const
{
    std::size_t n = static_cast<std::size_t>(
        std::count_if(pendingAdds_.begin(), pendingAdds_.end(),
                      [&](const std::shared_ptr<EventListener>& l) { return l->getListenerId() == listenerId; }));
    auto it = listeners_.find(listenerId);
    if (it != listeners_.end()) {
        n += static_cast<std::size_t>(
            std::count_if(it->second.begin(), it->second.end(), [](const Slot& s) { return !s.removed; }));
    }
    return n;
}

}  // namespace engine
