#pragma once
// Layers: nodes placed by their lower-left corner whatever their anchor
// (the anchor is ignored for the position). A colour layer fills its content
// rectangle with one colour; its alpha is the node's opacity.

#include <memory>

#include "engine/Node.h"

namespace engine {

class Director;

class Layer : public Node {
public:
    // Size 0 x 0.
    static std::shared_ptr<Layer> create();
    static std::shared_ptr<Layer> create(Size size);
    Layer()
    {
        setIgnoreAnchorPointForPosition(true);
        setAnchorPoint({0.5f, 0.5f});
    }
    const char* typeName() const override { return "Layer"; }
};

class LayerColor : public Layer {
public:
    static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
    static std::shared_ptr<LayerColor> create(Color4B color, Size size)
    {
        return create(color, size.width, size.height);
    }
    // As large as the director's visible size.
    static std::shared_ptr<LayerColor> create(Color4B color, const Director& director);

    const char* typeName() const override { return "LayerColor"; }
    Color4B getColor4B() const
    {
        const Color3B c = getColor();
        return {c.r, c.g, c.b, getOpacity()};
    }
    void setColor4B(Color4B color)
    {
        setColor({color.r, color.g, color.b});
        setOpacity(color.a);
    }
    std::string describe() const override;
};

}  // namespace engine
