#pragma once
// Touch listeners.
//
// One by one: each touch on its own. A touch that begins goes to the listeners
// in order (front-most node first) until one's onTouchBegan returns true: that
// listener claims the touch; when it swallows, no listener after it sees the
// touch at all. Moved, ended and cancelled go only to the listeners that
// claimed the touch (and stop at the first claimer that swallows). A listener
// without onTouchBegan claims nothing.
//
// All at once: the touches of an event that no one-by-one listener swallowed.
//
// A callback may set or clear itself while it runs.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Touch.h"
#include "runtime/CallbackSlot.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr std::string_view kListenerId = "__touch_one_by_one";
    using BeganCallback = std::function<bool(Touch&, Event&)>;
    using Callback = std::function<void(Touch&, Event&)>;

    static std::shared_ptr<EventListenerTouchOneByOne> create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, std::string(kListenerId)) {}

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Whether the listener holds a claim on the touch of this id.
    bool hasClaimed(int touchId) const;

    rt::CallbackSlot<bool(Touch&, Event&)> onTouchBegan;
    rt::CallbackSlot<void(Touch&, Event&)> onTouchMoved;
    rt::CallbackSlot<void(Touch&, Event&)> onTouchEnded;
    rt::CallbackSlot<void(Touch&, Event&)> onTouchCancelled;

protected:
    void onEvent(Event&) override {}

private:
    friend class EventDispatcher;
    // Offers a touch of the event; true when it was claimed (or is held) by
    // this listener.
    bool deliver(EventTouch::EventCode code, Touch& touch, Event& event);

    std::vector<int> claimed_;
    bool swallow_ = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr std::string_view kListenerId = "__touch_all_at_once";
    using Callback = std::function<void(std::span<Touch* const>, Event&)>;

    static std::shared_ptr<EventListenerTouchAllAtOnce> create();
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce, std::string(kListenerId)) {}

    rt::CallbackSlot<void(std::span<Touch* const>, Event&)> onTouchesBegan;
    rt::CallbackSlot<void(std::span<Touch* const>, Event&)> onTouchesMoved;
    rt::CallbackSlot<void(std::span<Touch* const>, Event&)> onTouchesEnded;
    rt::CallbackSlot<void(std::span<Touch* const>, Event&)> onTouchesCancelled;

protected:
    void onEvent(Event&) override {}

private:
    friend class EventDispatcher;
    void deliver(EventTouch::EventCode code, std::span<Touch* const> touches, Event& event);
};

}  // namespace engine
