#pragma once
// Delivers events to listeners by listener id. Order: fixed priorities below 0
// (lowest first), then the listeners tied to nodes (scene-graph priority: the
// node drawn front-most first; listeners of one node in order of registration),
// then fixed priorities above 0; equal fixed priorities in order of
// registration. Listeners added during a dispatch are not called by it;
// listeners removed during a dispatch are not called after.
//
// A node's listener is heard only while the node is running; the node's
// destruction removes it.
//
// A dispatcher owned by a shared_ptr stays alive until a dispatch returns, so
// what the dispatch runs may drop its last owner.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "runtime/CallbackSlot.h"

namespace engine {

class Node;
class EventTouch;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using CustomEventObserver = std::function<void(const EventCustom&)>;

    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener can be registered on one dispatcher once; priority 0 is refused.
    void addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority);
    // Ties the listener to the node (held weakly); a null node is refused.
    void addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener,
                                                const std::shared_ptr<Node>& node);
    void removeEventListener(const std::shared_ptr<EventListener>& listener);
    // Every listener tied to the node.
    void removeEventListenersForTarget(const Node* node);
    void removeEventListenersForTarget(const std::shared_ptr<Node>& node) { removeEventListenersForTarget(node.get()); }
    void removeCustomEventListeners(std::string_view eventName);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Called first for every custom event dispatched while the dispatcher is
    // enabled; it may set or clear itself while it runs.
    void setCustomEventObserver(CustomEventObserver observer) { observer_ = std::move(observer); }

    void dispatchEvent(Event& event);
    void dispatchCustomEvent(std::string eventName, rt::ValueList userdata = {});

    // Registered listeners of the id, not counting those whose node is gone.
    std::size_t listenerCount(std::string_view listenerId) const;

private:
    // A destroyed node's listeners are inert at once (their node is gone) and
    // leave in one sweep when the outermost node destruction, or release of
    // nodes (Node::releaseNodes), ends, so that a subtree or a cleared list of
    // n nodes goes in O(n) rather than one pass over every listener per node.
    friend class Node;
    void nodeGone() { hasRemoved_ = true; }
    void sweepGoneNodes()
    {
        if (dispatchDepth_ == 0)
            sweep();
    }

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A listener removed during a dispatch stays in place, marked, until the
    // outermost dispatch ends; that keeps it alive while it may still be running.
    // The slot keeps the priority it was sorted by: a listener removed, or
    // whose node is gone, may be registered again at another one before the
    // sweep.
    struct Slot {
        std::shared_ptr<EventListener> listener;
        int priority = 0;  // 0 for scene-graph listeners
        bool removed = false;
        std::weak_ptr<Node> node;  // set for scene-graph listeners
        const Node* nodeKey = nullptr;
        bool sceneGraph() const { return priority == 0; }
    };
    struct ListenerVec {
        std::vector<Slot> slots;  // sorted by slot priority
        std::size_t sceneGraphCount = 0;
    };
    class DispatchGuard;

    void add(Slot slot);
    static void insertSorted(ListenerVec& vec, Slot slot);
    void markRemoved(Slot& slot);
    static bool nodeGone(const Slot& slot) { return slot.sceneGraph() && slot.node.expired(); }
    void sweep();
    void dispatchPlain(ListenerVec& vec, Event& event);
    // The slot indices of `vec` in calling order, into `out`.
    void callingOrder(ListenerVec& vec, std::vector<std::size_t>& out);
    bool liveNodeListener(Slot& slot);
    void dispatchOrdered(ListenerVec& vec, Event& event);
    void dispatchTouch(EventTouch& event);
    ListenerVec* find(std::string_view id);

    std::unordered_map<std::string, ListenerVec, StringHash, std::equal_to<>> listeners_;
    std::vector<Slot> pendingAdds_;
    // Calling-order scratch, one per nesting depth of ordered dispatches.
    std::deque<std::vector<std::size_t>> orderScratch_;
    std::vector<const Node*> rootScratch_;
    rt::CallbackSlot<void(const EventCustom&)> observer_;
    // Seen by the nodes that have listeners here; reset first on destruction.
    std::shared_ptr<EventDispatcher*> handle_ = std::make_shared<EventDispatcher*>(this);
    bool enabled_ = true;
    bool hasRemoved_ = false;
    int dispatchDepth_ = 0;
    int orderedDepth_ = 0;
};

}  // namespace engine
