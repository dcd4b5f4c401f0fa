#pragma once
// A touch (one finger) and the touch event that carries it.

#include <span>

#include "engine/Event.h"
#include "engine/Geometry.h"

namespace engine {

// Locations are in world space.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // A new touch: start, previous and current location all at `location`.
    void begin(int id, Vec2 location) { *this = Touch(id, location); }
    // The finger moved: the current location becomes the previous one.
    void moveTo(Vec2 location)
    {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    // The touches must outlive the event.
    EventTouch(EventCode code, std::span<Touch* const> touches) : Event(Type::Touch), code_(code), touches_(touches) {}
    EventCode getEventCode() const { return code_; }
    std::span<Touch* const> getTouches() const { return touches_; }

private:
    EventCode code_;
    std::span<Touch* const> touches_;
};

}  // namespace engine
