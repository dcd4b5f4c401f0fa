/*
 * Keeps one list of slots per listener id, sorted by the priority each slot was added with, and
 * walks the matching list when an event comes in. Custom events find their list by name, key
 * events by a fixed id, and touch events go through two lists in turn. While a dispatch runs, the
 * lists change neither length nor order: removals only mark slots, and additions wait in
 * pendingAdds_. When the outermost dispatch ends, sweep drops the marked slots and then files the
 * waiting ones.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Node.h"
#include "engine/Touch.h"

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

namespace {

// Hands out the calling-order scratch of the current nesting depth.
class OrderScratch {
public:
    OrderScratch(std::deque<std::vector<std::size_t>>& pool, int& depth) : depth_(depth)
    {
        // With two ordered walks active and two vectors in the pool, a third walk adds one. The
        // pool is a deque because growth at its end leaves the vectors that outer walks refer to
        // in place.
        if (pool.size() <= static_cast<std::size_t>(depth_)) {
            pool.emplace_back();
        }
        vec_ = &pool[static_cast<std::size_t>(depth_)];
        ++depth_;
    }
    ~OrderScratch() { --depth_; }
    OrderScratch(const OrderScratch&) = delete;
    OrderScratch& operator=(const OrderScratch&) = delete;
    std::vector<std::size_t>& get() { return *vec_; }

private:
    int& depth_;
    std::vector<std::size_t>* vec_;
};

// Moves the slots that match from `from` into `dead`, keeping the order of the
// rest. The caller destroys `dead` once its own lists are consistent again, as
// a listener's destructor may add or remove listeners.
template <class T, class Pred>
void moveOutIf(std::vector<T>& from, std::vector<T>& dead, Pred pred)
{
    // `kept` is the next place to fill. For [a, X, b] with X matching, a stays, X goes to `dead`,
    // b moves to index 1, and the tail from index 2 is erased.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (pred(from[i])) {
            dead.push_back(std::move(from[i]));
        } else {
            if (kept != i) {
                from[kept] = std::move(from[i]);
            }
            ++kept;
        }
    }
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(kept), from.end());
}

}  // namespace

EventDispatcher::~EventDispatcher()
{
    // Nodes hold this handle weakly, so it has expired for them before the removals below start
    // releasing listeners and what those own.
    handle_.reset();
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithFixedPriority(const std::shared_ptr<EventListener>& listener, int priority)
{
    if (!listener) {
        throw std::invalid_argument("event listener is null");
    }
    // Priority 0 is what marks a slot as tied to a node, so a fixed listener with it would be
    // taken for one whose node is gone.
    if (priority == 0) {
        throw std::invalid_argument("fixed priority 0 is not allowed");
    }
    if (listener->isRegistered()) {
        throw std::invalid_argument("event listener is already registered");
    }
    listener->priority_ = priority;
    listener->tied_ = false;
    listener->target_.reset();
    add(Slot{listener, priority, false, {}, nullptr});
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(const std::shared_ptr<EventListener>& listener,
                                                             const std::shared_ptr<Node>& node)
{
    if (!listener) {
        throw std::invalid_argument("event listener is null");
    }
    if (!node) {
        throw std::invalid_argument("event listener node is null");
    }
    if (listener->isRegistered()) {
        throw std::invalid_argument("event listener is already registered");
    }
    listener->priority_ = 0;
    listener->tied_ = true;
    listener->target_ = node;
    auto& handles = node->listenerDispatchers_;
    // Handles of destroyed dispatchers are dropped here, and this dispatcher is entered once
    // however many listeners the node has on it, so the node's list stays short.
    std::erase_if(handles, [](const std::weak_ptr<EventDispatcher*>& h) { return h.expired(); });
    if (std::none_of(handles.begin(), handles.end(), [&](const auto& h) { return h.lock() == handle_; })) {
        handles.push_back(handle_);
    }
    add(Slot{listener, 0, false, node, node.get()});
}

void EventDispatcher::add(Slot slot)
{
    // Set even when the slot only goes to the waiting list, so adding the same listener twice
    // within one dispatch is refused.
    slot.listener->registered_ = true;
    if (dispatchDepth_ > 0) {
        pendingAdds_.push_back(std::move(slot));
    } else {
        ListenerVec& vec = listeners_[slot.listener->getListenerId()];
        insertSorted(vec, std::move(slot));
    }
}

void EventDispatcher::insertSorted(ListenerVec& vec, Slot slot)
{
    // An equal priority goes after those present, which keeps registration order. Adding 0 to
    // priorities -1, 0, 5 fails the append test (5 > 0), and upper_bound gives index 2, before the
    // 5.
    const int priority = slot.priority;
    // Listeners mostly arrive in priority order: those append.
    auto pos = vec.slots.empty() || vec.slots.back().priority <= priority
        ? vec.slots.end()
        : std::upper_bound(vec.slots.begin(), vec.slots.end(), priority,
                           [](int p, const Slot& s) { return p < s.priority; });
    if (slot.sceneGraph()) {
        ++vec.sceneGraphCount;
    }
    vec.slots.insert(pos, std::move(slot));
}

EventDispatcher::ListenerVec* EventDispatcher::find(std::string_view id)
{
    auto it = listeners_.find(id);
    return it == listeners_.end() ? nullptr : &it->second;
}

void EventDispatcher::markRemoved(Slot& slot)
{
    // The listener is free for a new registration at once, while its old slot may stay in the list
    // until the sweep. One listener can therefore have a marked slot and a live one at the same
    // time.
    slot.listener->registered_ = false;
    slot.removed = true;
    hasRemoved_ = true;
}

void EventDispatcher::removeEventListener(const std::shared_ptr<EventListener>& listener)
{
    if (!listener || !listener->isRegistered()) {
        return;
    }
    // The waiting list is searched first, as a listener removed and added again in one dispatch
    // has its live slot there. Slots of dead nodes are passed over, since the listener may have
    // been registered anew after its node went.
    auto pending = std::find_if(pendingAdds_.begin(), pendingAdds_.end(),
                                [&](const Slot& s) { return s.listener == listener && !nodeGone(s); });
    if (pending != pendingAdds_.end()) {
        const Slot dead = std::move(*pending);
        pendingAdds_.erase(pending);
        listener->registered_ = false;
        return;
    }
    auto it = listeners_.find(listener->getListenerId());
    if (it == listeners_.end()) {
        return;
    }
    ListenerVec& vec = it->second;
    auto slot = std::find_if(vec.slots.begin(), vec.slots.end(),
                             [&](const Slot& s) { return !s.removed && s.listener == listener && !nodeGone(s); });
    if (slot == vec.slots.end()) {
        return;
    }
    // The slot still counts in sceneGraphCount until the sweep, which counts afresh.
    if (dispatchDepth_ > 0) {
        markRemoved(*slot);
        return;
    }
    listener->registered_ = false;
    if (slot->sceneGraph()) {
        --vec.sceneGraphCount;
    }
    // Moved out so that whatever the slot releases is released on return, after the list and the
    // map have been updated.
    const Slot dead = std::move(*slot);
    vec.slots.erase(slot);
    if (vec.slots.empty()) {
        listeners_.erase(it);
    }
}

void EventDispatcher::removeEventListenersForTarget(const Node* node)
{
    if (!node) {
        return;
    }
    std::vector<Slot> dead;
    moveOutIf(pendingAdds_, dead, [&](const Slot& s) {
        if (!s.sceneGraph() || s.nodeKey != node) {
            return false;
        }
        s.listener->registered_ = false;
        return true;
    });
    for (auto& [id, vec] : listeners_) {
        if (vec.sceneGraphCount == 0) {
            continue;
        }
        for (Slot& s : vec.slots) {
            // nodeKey is a bare address, which a new node may share with a destroyed one. The
            // nodeGone test keeps a slot of the old node from being taken for one of the new.
            if (!s.removed && s.sceneGraph() && s.nodeKey == node && !nodeGone(s)) {
                markRemoved(s);
            }
        }
    }
    // The loop above only marks, so the map is not changed while it is iterated. Inside a dispatch
    // the marks wait for the outermost one to end.
    if (dispatchDepth_ == 0) {
        sweep();
    }
}

void EventDispatcher::removeCustomEventListeners(std::string_view eventName)
{
    std::vector<Slot> dead;
    moveOutIf(pendingAdds_, dead, [&](const Slot& s) {
        if (s.listener->getListenerId() != eventName) {
            return false;
        }
        s.listener->registered_ = false;
        return true;
    });
    auto it = listeners_.find(eventName);
    if (it == listeners_.end()) {
        return;
    }
    for (Slot& s : it->second.slots) {
        if (!s.removed) {
            markRemoved(s);
        }
    }
    if (dispatchDepth_ == 0) {
        // The list leaves the map before its listeners are destroyed. deadVec is released at the
        // end of this block, after the sweep.
        const ListenerVec deadVec = std::move(it->second);
        listeners_.erase(it);
        sweep();
    }
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& s : pendingAdds_) {
        s.listener->registered_ = false;
    }
    std::vector<Slot> dead;
    dead.swap(pendingAdds_);
    for (auto& [id, vec] : listeners_) {
        for (Slot& s : vec.slots) {
            if (!s.removed) {
                markRemoved(s);
            }
        }
    }
    if (dispatchDepth_ == 0) {
        // Swapped out whole, so a listener's destructor that adds or removes listeners works on
        // the new, empty map and not on the one being torn down.
        decltype(listeners_) deadListeners;
        deadListeners.swap(listeners_);
        hasRemoved_ = false;
    }
}

// Must run at dispatch depth 0, as it shifts slots and erases lists that a running dispatch would
// still refer to. Marked slots go first, then the waiting ones are inserted in the order they were
// added. `dead` is released on return, when all lists are consistent.
void EventDispatcher::sweep()
{
    std::vector<Slot> dead;
    if (hasRemoved_) {
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            ListenerVec& vec = it->second;
            moveOutIf(vec.slots, dead, [](const Slot& s) { return s.removed || nodeGone(s); });
            vec.sceneGraphCount = static_cast<std::size_t>(
                std::count_if(vec.slots.begin(), vec.slots.end(), [](const Slot& s) { return s.sceneGraph(); }));
            it = vec.slots.empty() ? listeners_.erase(it) : std::next(it);
        }
        hasRemoved_ = false;
    }
    if (!pendingAdds_.empty()) {
        for (auto& s : pendingAdds_) {
            // Added during the dispatch for a node that died in it.
            if (nodeGone(s)) {
                dead.push_back(std::move(s));
                continue;
            }
            ListenerVec& vec = listeners_[s.listener->getListenerId()];
            insertSorted(vec, std::move(s));
        }
        pendingAdds_.clear();
    }
}

bool EventDispatcher::liveNodeListener(Slot& slot)
{
    const std::shared_ptr<Node> node = slot.node.lock();
    if (!node) {
        // The node is gone: its listener goes at the next sweep. The listener
        // itself is left alone; it may be registered again elsewhere.
        slot.removed = true;
        hasRemoved_ = true;
        return false;
    }
    // A node that is alive but not running makes its listener silent for now; the slot stays
    // unmarked and is heard again once the node runs.
    return node->isRunning();
}

// Relies on the slots being sorted into below 0, 0 and above 0, and reorders just the middle part.
// With priorities -2, 0, 0, 3 and the two nodes numbered 4 and 7, the result is 0, 2, 1, 3. Fixed
// slots are listed even if removed or disabled; the callers test that before each call.
void EventDispatcher::callingOrder(ListenerVec& vec, std::vector<std::size_t>& out)
{
    out.clear();
    const std::size_t count = vec.slots.size();
    std::size_t i = 0;
    for (; i < count && vec.slots[i].priority < 0; ++i) {
        out.push_back(i);
    }
    const std::size_t sceneStart = out.size();
    for (; i < count && vec.slots[i].priority == 0; ++i) {
        Slot& slot = vec.slots[i];
        // Slots of dead nodes must be left out here, because the code below follows nodeKey
        // without locking the node.
        if (!slot.removed && slot.sceneGraph() && liveNodeListener(slot)) {
            out.push_back(i);
        }
    }
    if (out.size() > sceneStart) {
        // Number every tree that holds one of the nodes, in drawing order.
        rootScratch_.clear();
        for (std::size_t k = sceneStart; k < out.size(); ++k) {
            const Node* root = vec.slots[out[k]].nodeKey;
            while (root->getParent()) {
                root = root->getParent();
            }
            if (std::find(rootScratch_.begin(), rootScratch_.end(), root) == rootScratch_.end()) {
                rootScratch_.push_back(root);
            }
        }
        // One counter serves all the trees, so that nodes of different trees can be compared
        // below.
        std::uint32_t next = 0;
        for (const Node* root : rootScratch_) {
            root->numberInDrawOrder(next);
        }
        // Front-most (drawn last) first; one node's listeners in registration order.
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(sceneStart), out.end(), [&](std::size_t a, std::size_t b) {
            const std::uint32_t oa = vec.slots[a].nodeKey->drawOrder_;
            const std::uint32_t ob = vec.slots[b].nodeKey->drawOrder_;
            // std::sort is not stable, so listeners of one node need the index as a tie-break; a
            // lower index was registered earlier.
            return oa != ob ? oa > ob : a < b;
        });
    }
    for (; i < count; ++i) {
        out.push_back(i);
    }
}

// Used for lists with no node-tied slots, where the stored order is already the calling order.
void EventDispatcher::dispatchPlain(ListenerVec& vec, Event& event)
{
    // No slot is inserted or erased while any dispatch runs, so the vector and
    // the listeners in it stay put.
    const std::size_t count = vec.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = vec.slots[i];
        // Read just before each call, so a listener that an earlier one removed or disabled is
        // skipped.
        if (slot.removed || !slot.listener->enabled_) {
            continue;
        }
        slot.listener->onEvent(event);
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchOrdered(ListenerVec& vec, Event& event)
{
    // A listener may dispatch again from onEvent; the nested walk takes another vector and leaves
    // `order` intact.
    OrderScratch scratch(orderScratch_, orderedDepth_);
    std::vector<std::size_t>& order = scratch.get();
    callingOrder(vec, order);
    for (const std::size_t i : order) {
        Slot& slot = vec.slots[i];
        // The node is checked again although callingOrder did so, because a listener called in
        // between may have stopped or destroyed it.
        if (slot.removed || !slot.listener->enabled_ || (slot.sceneGraph() && !liveNodeListener(slot))) {
            continue;
        }
        slot.listener->onEvent(event);
        if (event.isStopped()) {
            break;
        }
    }
}

// Offers each touch to the one-by-one listeners first, then hands those not swallowed to the
// all-at-once listeners in a single call. Stopping the event ends both stages, including touches
// not yet offered.
void EventDispatcher::dispatchTouch(EventTouch& event)
{
    ListenerVec* oneByOne = find(EventListenerTouchOneByOne::kListenerId);
    ListenerVec* allAtOnce = find(EventListenerTouchAllAtOnce::kListenerId);
    if (!oneByOne && !allAtOnce) {
        return;
    }
    // From here on no list is erased, so both pointers from find stay valid whatever the listeners
    // do.
    DispatchGuard guard(*this);
    const EventTouch::EventCode code = event.getEventCode();
    const std::span<Touch* const> touches = event.getTouches();
    bool firstSwallowed = false;
    std::vector<Touch*> remaining;  // only for events of several touches

    if (oneByOne) {
        OrderScratch scratch(orderScratch_, orderedDepth_);
        std::vector<std::size_t>& order = scratch.get();
        callingOrder(*oneByOne, order);
        for (Touch* touch : touches) {
            if (code == EventTouch::EventCode::Began) {
                // A new touch of an id: old claims on that id are void.
                for (Slot& slot : oneByOne->slots) {
                    std::erase(static_cast<EventListenerTouchOneByOne&>(*slot.listener).claimed_, touch->getId());
                }
            }
            bool swallowed = false;
            for (const std::size_t i : order) {
                Slot& slot = oneByOne->slots[i];
                if (slot.removed || !slot.listener->enabled_ || (slot.sceneGraph() && !liveNodeListener(slot))) {
                    continue;
                }
                auto& listener = static_cast<EventListenerTouchOneByOne&>(*slot.listener);
                const bool held = listener.deliver(code, *touch, event);
                if (event.isStopped()) {
                    return;
                }
                // `held` is true for a touch just accepted or claimed earlier, so a swallowing
                // listener also keeps the later moves and the end of its touch from those behind
                // it.
                if (held && listener.swallow_) {
                    swallowed = true;
                    break;
                }
            }
            // A single touch needs just a flag, which spares the vector. With touches 0, 1, 2 and
            // touch 1 swallowed, `remaining` becomes 0, 2.
            if (touches.size() == 1) {
                firstSwallowed = swallowed;
            } else if (!swallowed && allAtOnce) {
                remaining.push_back(touch);
            }
        }
    }

    if (!allAtOnce) {
        return;
    }
    std::span<Touch* const> rest = touches;
    if (oneByOne) {
        // For a single touch, first(0) is an empty span and first(1) the touch itself. Without
        // one-by-one listeners the full span goes on unchanged.
        rest = touches.size() == 1 ? touches.first(firstSwallowed ? 0 : 1) : std::span<Touch* const>(remaining);
    }
    if (rest.empty()) {
        return;
    }
    OrderScratch scratch(orderScratch_, orderedDepth_);
    std::vector<std::size_t>& order = scratch.get();
    callingOrder(*allAtOnce, order);
    for (const std::size_t i : order) {
        Slot& slot = allAtOnce->slots[i];
        if (slot.removed || !slot.listener->enabled_ || (slot.sceneGraph() && !liveNodeListener(slot))) {
            continue;
        }
        static_cast<EventListenerTouchAllAtOnce&>(*slot.listener).deliver(code, rest, event);
        if (event.isStopped()) {
            return;
        }
    }
}

void EventDispatcher::dispatchEvent(Event& event)
{
    if (!enabled_) {
        return;
    }
    // Null for a dispatcher that no shared_ptr owns.
    const std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
    ListenerVec* vec = nullptr;
    switch (event.getType()) {
    case Event::Type::Custom: {
        const auto& custom = static_cast<const EventCustom&>(event);
        // Runs before the lookup and outside the guard, so the observer may remove lists without
        // leaving `vec` dangling. In an outermost dispatch, a listener it adds for this name hears
        // this very event.
        if (observer_) {
            observer_(custom);
        }
        vec = find(custom.getEventName());
        break;
    }
    case Event::Type::Touch:
        dispatchTouch(static_cast<EventTouch&>(event));
        return;
    case Event::Type::Keyboard:
        vec = find(EventListenerKeyboard::kListenerId);
        break;
    }
    if (!vec) {
        return;
    }
    DispatchGuard guard(*this);
    if (vec->sceneGraphCount == 0) {
        dispatchPlain(*vec, event);
    } else {
        dispatchOrdered(*vec, event);
    }
}

void EventDispatcher::dispatchCustomEvent(std::string eventName, rt::ValueList userdata)
{
    // The event lives on the stack and ends with this call, so a listener must not keep a
    // reference to it.
    EventCustom event(std::move(eventName), std::move(userdata));
    dispatchEvent(event);
}

std::size_t EventDispatcher::listenerCount(std::string_view listenerId) const
{
    // Waiting additions count as registered although the running dispatch does not call them;
    // slots marked as removed do not count, even before the sweep.
    std::size_t n
        = static_cast<std::size_t>(std::count_if(pendingAdds_.begin(), pendingAdds_.end(), [&](const Slot& s) {
              return s.listener->getListenerId() == listenerId && (!s.sceneGraph() || !s.node.expired());
          }));
    auto it = listeners_.find(listenerId);
    if (it != listeners_.end()) {
        n += static_cast<std::size_t>(
            std::count_if(it->second.slots.begin(), it->second.slots.end(),
                          [](const Slot& s) { return !s.removed && (!s.sceneGraph() || !s.node.expired()); }));
    }
    return n;
}

}  // namespace engine
