/*
 * Keeps named listeners in one list in registration order and runs the matching ones
 * synchronously. While a dispatch is on, the list may grow but does not shrink: a removal moves
 * the callback to retired_ and leaves an entry with a null listener. The outermost dispatch sweeps
 * such entries when it ends, also when a listener throws.
 */
#include "engine/EventComponent.h"

#include <algorithm>

#include "runtime/Error.h"

namespace engine {

EventComponent::ListenerId EventComponent::addEventListener(std::string eventName, Listener listener)
{
    rt::check(static_cast<bool>(listener), "EventComponent:addEventListener - listener must be a function");
    const ListenerId id = nextId_++;
    // The callback sits behind its own pointer, so a listener that adds others, and so makes
    // entries_ reallocate, does not move the callable being run.
    entries_.push_back({id, std::move(eventName), std::make_unique<const Listener>(std::move(listener))});
    return id;
}

void EventComponent::removeEventListener(ListenerId id)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    // An entry already retired in the current dispatch still has its id here, but with a null
    // listener; a second removal stops at this test.
    if (it == entries_.end() || !it->listener)
        return;
    if (dispatchDepth_ > 0)
        retire(*it);
    else
        entries_.erase(it);
}

void EventComponent::removeAllEventListeners()
{
    if (dispatchDepth_ > 0) {
        for (auto& e : entries_)
            if (e.listener)
                retire(e);
    } else {
        entries_.clear();
    }
}

void EventComponent::retire(Entry& entry)
{
    retired_.push_back(std::move(entry.listener));
    hasRemoved_ = true;
}

void EventComponent::dispatchEvent(EventCustom& event)
{
    struct Depth {
        EventComponent& self;
        explicit Depth(EventComponent& c) : self(c) { ++self.dispatchDepth_; }
        ~Depth()
        {
            // Nested dispatches share the counter, so an inner one that ends leaves the indices of
            // the outer loops valid.
            if (--self.dispatchDepth_ == 0 && self.hasRemoved_)
                self.sweep();
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(*this);

    const std::string& name = event.getEventName();
    // Entries appended during the dispatch lie beyond `count`; none is erased before it ends.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && !event.isStopped(); ++i) {
        const Entry& entry = entries_[i];
        if (!entry.listener || entry.name != name)
            continue;
        // A listener removed while it runs stays alive in retired_.
        (*entry.listener)(event);
    }
}

std::size_t EventComponent::listenerCount(std::string_view eventName) const
{
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const Entry& e) { return e.listener && e.name == eventName; }));
}

void EventComponent::sweep()
{
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    hasRemoved_ = false;
    // Freed last: a listener's captures may call back into this component.
    auto retired = std::move(retired_);
    retired_.clear();
}

}  // namespace engine
