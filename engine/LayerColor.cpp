#include "engine/LayerColor.h"

#include <cstdio>

#include "engine/Director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

std::shared_ptr<Layer> Layer::create(Size size)
{
    auto layer = std::make_shared<Layer>();
    layer->setContentSize(size);
    return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height)
{
    auto layer = std::make_shared<LayerColor>();
    layer->setColor4B(color);
    layer->setContentSize({width, height});
    return layer;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, const Director& director)
{
    return create(color, director.getVisibleSize());
}

std::string LayerColor::describe() const
{
    std::string line = describeGeometry();
    const Color4B c = getColor4B();
    char color[64];
    std::snprintf(color, sizeof color, " color=(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    line += color;
    return line;
}

}  // namespace engine
