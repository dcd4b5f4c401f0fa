#pragma once
// A progress timer: shows a part of a sprite, as a bar or a radial sweep,
// by a percentage from 0 to 100. The sprite is not a child; the content size
// is the sprite's.

#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null for a null sprite.
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);

    ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }
    const char* typeName() const override { return "ProgressTimer"; }

    // A null sprite is ignored.
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to [0, 100]; NaN counts as 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Where the bar grows from / the sweep turns around, fractions of the size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    // How much the bar grows along x and y (1 grows, 0 stays whole).
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Adds the type, the percentage and the sprite's image.
    std::string describe() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
