/*
 * Keeps a bug as an angle and a shrinking distance from its destination, and works its position
 * out anew from both at each step.
 */
#include "app/models/BugBase.h"

#include <cmath>
#include <numbers>

#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"

namespace layer {

void BugBase::setDestination(engine::Vec2 destination)
{
    destination_ = destination;
    const auto half = static_cast<std::int64_t>(rt_.engine().director().getVisibleSize().width / 2);
    // A screen 960 wide gives a distance from 580 to 680.
    dist_ = static_cast<double>(rt_.randomInteger(half + 100, half + 200));
    const auto angle = static_cast<double>(rt_.randomInteger(0, 360));
    position_ = calcPosition(angle, dist_, destination_);
    // The bug faces inwards, opposite its angle; step adds the 180 back to recover it.
    rotation_ = static_cast<float>(angle - 180);
}

void BugBase::step(float dt)
{
    // Speed 1.5 over a frame of 1/30 second takes off 3. Nothing stops the distance at zero.
    dist_ -= speed_ * (static_cast<double>(dt) / (1.0 / 60.0));
    position_ = calcPosition(static_cast<double>(rotation_) + 180, dist_, destination_);
}

engine::Vec2 BugBase::calcPosition(double angle, double dist, engine::Vec2 destination)
{
    const double radians = angle * std::numbers::pi / 180;
    // Subtracting the sine makes angles grow clockwise where y points up.
    return {static_cast<float>(destination.x + std::cos(radians) * dist),
            static_cast<float>(destination.y - std::sin(radians) * dist)};
}

bool BugBase::checkTouch(float x, float y) const
{
    return std::hypot(static_cast<double>(x - position_.x), static_cast<double>(y - position_.y)) <= touchRange_;
}

rt::Value loadBugBase(rt::Runtime&) { return defineComponent<BugBase, BugBase>("BugBase"); }

}  // namespace layer
