#pragma once
// Delivers events to listeners by listener id, lowest fixed priority first and,
// at equal priority, in order of registration. Listeners added during a dispatch
// are not called by it; listeners removed during a dispatch are not called after.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"

namespace engine {

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener can be registered on one dispatcher once; priority 0 is refused.
    void addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority);
    void removeEventListener(const std::shared_ptr<EventListener>& listener);
    void removeCustomEventListeners(std::string_view eventName);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event& event);
    void dispatchCustomEvent(std::string eventName, rt::ValueList userdata = {});

    std::size_t listenerCount(std::string_view listenerId) const;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A listener removed during a dispatch stays in place, marked, until the
    // outermost dispatch ends; that keeps it alive while it may still be running.
    struct Slot {
        std::shared_ptr<EventListener> listener;
        bool removed = false;
    };
    using ListenerVec = std::vector<Slot>;
    class DispatchGuard;

    static void insertSorted(ListenerVec& vec, std::shared_ptr<EventListener> listener);
    void sweep();
    static const std::string& idOf(const Event& event);

    std::unordered_map<std::string, ListenerVec, StringHash, std::equal_to<>> listeners_;
    std::vector<std::shared_ptr<EventListener>> pendingAdds_;
    bool enabled_ = true;
    bool hasRemoved_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace engine
