#pragma once
// A circular mask: a clipping node whose stencil is a filled disc of the
// diameter, drawn as a polygon of 90 segments from the angle pi/2, opaque
// white. Content size diameter x diameter, anchor (0.5, 0.5); children placed
// in the node's space (0 to the diameter on each axis) show only inside the
// disc. The first child is a sprite of the given image at the centre (empty
// without an image, or when it does not load).

#include <memory>
#include <string>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

class UICircleNode : public engine::ClippingNode {
public:
    static constexpr unsigned kSegments = 90;

    static std::shared_ptr<UICircleNode> create(rt::Runtime& rt, float diameter, const std::string& spritePath = {});
    const char* typeName() const override { return "UICircleNode"; }

    float getDiameter() const { return getContentSize().width; }
    const std::shared_ptr<engine::Sprite>& getSprite() const { return sprite_; }

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

// Module "app.views.UICircleNode".
rt::Value loadUICircleNode(rt::Runtime& rt);

}  // namespace layer
