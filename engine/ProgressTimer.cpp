/*
 * Holds a sprite and the percentage of it to show, and describes both as text. create refuses a
 * null sprite and setSprite ignores one, so a timer from create always has a sprite, while one
 * constructed directly may have none.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/EscapedText.h"

namespace engine {

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite)
{
    if (!sprite) {
        return nullptr;
    }
    auto timer = std::make_shared<ProgressTimer>();
    timer->setSprite(std::move(sprite));
    return timer;
}

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite)
{
    if (!sprite) {
        return;
    }
    // The parameter is empty after the move, so the size is read through the member. It is taken
    // once: a later resize of the sprite needs another setSprite call.
    sprite_ = std::move(sprite);
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage)
{
    // clamp would let NaN through, as its comparisons are all false, hence the separate test. 150
    // becomes 100 and -5 becomes 0.
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

std::string ProgressTimer::describe() const
{
    std::string line = Node::describe();
    char state[64];
    std::snprintf(state, sizeof state, " type=%s percentage=%g", type_ == Type::Bar ? "bar" : "radial",
                  static_cast<double>(percentage_));
    line += state;
    if (sprite_ && !sprite_->getImageName().empty()) {
        line += " image=" + quoteForDump(sprite_->getImageName());
    }
    return line;
}

}  // namespace engine
