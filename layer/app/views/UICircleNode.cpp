/*
 * Builds a circular mask by giving a clipping node a disc as its stencil and a picture, possibly
 * empty, as its first child.
 */
#include "app/views/UICircleNode.h"

#include <numbers>

#include "engine/Engine.h"

namespace layer {

std::shared_ptr<UICircleNode> UICircleNode::create(rt::Runtime& rt, float diameter, const std::string& spritePath)
{
    auto node = std::make_shared<UICircleNode>();
    node->setContentSize({diameter, diameter});
    node->setAnchorPoint({0.5f, 0.5f});
    const float radius = diameter / 2;
    auto disc = engine::DrawNode::create();
    disc->drawSolidCircle({radius, radius}, radius, static_cast<float>(std::numbers::pi / 2), kSegments, 1, 1,
                          {1, 1, 1, 1});
    node->setStencil(disc);
    if (!spritePath.empty()) {
        node->sprite_ = engine::Sprite::create(rt.engine().director().getTextureCache(), spritePath);
    }
    // Covers both an empty path and an image that did not load, so after create getSprite has a
    // sprite that can take a texture later.
    if (!node->sprite_) {
        node->sprite_ = engine::Sprite::create();
    }
    node->sprite_->setPosition(radius, radius);
    node->addChild(node->sprite_);
    return node;
}

rt::Value loadUICircleNode(rt::Runtime&) { return {}; }

}  // namespace layer
