#pragma once
// The bug game's bug model: where a bug is, where it heads and how fast, and
// whether a touch hits it. A bug starts on a circle around its destination,
// turned towards it, and walks its speed per 1/60 of a second along that line.
//
// Random draws come from the runtime's generator.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "runtime/Runtime.h"

namespace layer {

class BugBase {
public:
    static constexpr std::string_view BUG_TYPE_ANT = "ANT";
    static constexpr std::string_view BUG_TYPE_SPIDER = "SPIDER";

    explicit BugBase(rt::Runtime& rt) : rt_(rt) {}
    virtual ~BugBase() = default;
    BugBase(const BugBase&) = delete;
    BugBase& operator=(const BugBase&) = delete;

    const std::string& getType() const { return type_; }
    engine::Vec2 getPosition() const { return position_; }
    float getRotation() const { return rotation_; }
    double getDist() const { return dist_; }
    double getSpeed() const { return speed_; }
    double getTouchRange() const { return touchRange_; }
    engine::Vec2 getDestination() const { return destination_; }

    // Keeps `destination`; the distance becomes a whole number from half the
    // screen width + 100 to half the screen width + 200, and the bug stands
    // at a whole angle from 0 to 360 degrees around it, turned towards it.
    void setDestination(engine::Vec2 destination);
    // Walks speed x (dt / (1/60)) closer along its line.
    void step(float dt);
    // (d.x + cos(angle) x dist, d.y - sin(angle) x dist), the angle in degrees.
    static engine::Vec2 calcPosition(double angle, double dist, engine::Vec2 destination);
    // Within the touch range of the position, edge included.
    bool checkTouch(float x, float y) const;

protected:
    rt::Runtime& rt_;
    engine::Vec2 position_;
    float rotation_ = 0;
    std::string type_;
    double dist_ = 0;
    engine::Vec2 destination_;
    double speed_ = 1;
    double touchRange_ = 0;
};

// Module "app.models.BugBase": the class definition (ComponentClass<BugBase>).
rt::Value loadBugBase(rt::Runtime& rt);

}  // namespace layer
