/*
 * Turns touch events into callbacks in two ways. The one-by-one listener decides on each touch
 * when it begins and then hears only the touches it claimed, remembered by id in claimed_. The
 * all-at-once listener keeps no such state and gets the touches as one span.
 */
#include "engine/EventListenerTouch.h"

#include <algorithm>

namespace engine {

std::shared_ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create()
{
    return std::make_shared<EventListenerTouchOneByOne>();
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const
{
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

bool EventListenerTouchOneByOne::deliver(EventTouch::EventCode code, Touch& touch, Event& event)
{
    const int id = touch.getId();
    auto claim = std::find(claimed_.begin(), claimed_.end(), id);
    switch (code) {
    case EventTouch::EventCode::Began:
        if (claim != claimed_.end()) {
            claimed_.erase(claim);  // a touch that never ended
        }
        // The claim is recorded after the callback accepts, so hasClaimed is still false for this
        // id inside it. With no callback set, nothing is claimed.
        if (onTouchBegan && onTouchBegan(touch, event)) {
            claimed_.push_back(id);
            return true;
        }
        return false;
    case EventTouch::EventCode::Moved:
        if (claim == claimed_.end()) {
            return false;
        }
        if (onTouchMoved) {
            onTouchMoved(touch, event);
        }
        // True even without a move callback: the result says that the touch is held, which the
        // dispatcher needs for swallowing.
        return true;
    case EventTouch::EventCode::Ended:
    case EventTouch::EventCode::Cancelled:
        if (claim == claimed_.end()) {
            return false;
        }
        // Erased before the callback, which may change claimed_ and so invalidate the iterator.
        claimed_.erase(claim);
        if (const auto& callback = code == EventTouch::EventCode::Ended ? onTouchEnded : onTouchCancelled) {
            callback(touch, event);
        }
        return true;
    }
    return false;
}

std::shared_ptr<EventListenerTouchAllAtOnce> EventListenerTouchAllAtOnce::create()
{
    return std::make_shared<EventListenerTouchAllAtOnce>();
}

void EventListenerTouchAllAtOnce::deliver(EventTouch::EventCode code, std::span<Touch* const> touches, Event& event)
{
    const decltype(onTouchesBegan)* callback = nullptr;
    switch (code) {
    case EventTouch::EventCode::Began:
        callback = &onTouchesBegan;
        break;
    case EventTouch::EventCode::Moved:
        callback = &onTouchesMoved;
        break;
    case EventTouch::EventCode::Ended:
        callback = &onTouchesEnded;
        break;
    case EventTouch::EventCode::Cancelled:
        callback = &onTouchesCancelled;
        break;
    }
    // The pointer is null for a code outside the enumerators; the second test skips a callback
    // that is not set.
    if (callback && *callback) {
        (*callback)(touches, event);
    }
}

}  // namespace engine
