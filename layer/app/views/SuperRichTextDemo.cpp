/*
 * Builds a white layer the size of the visible area and fills it on request with a picture
 * carrying an announcement or with a single line, both through render, which prints a refusal and
 * carries on, so the view is still added and returned.
 */
#include "app/views/SuperRichTextDemo.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "packages/framebase/frameBaseInitialization.h"

namespace layer {
namespace {

constexpr float kShare = 0.9f;

}  // namespace

std::shared_ptr<SuperRichTextDemo> SuperRichTextDemo::create(rt::Runtime& rt)
{
    auto layer = std::make_shared<SuperRichTextDemo>();
    layer->setColor4B({255, 255, 255, 255});
    layer->setContentSize(rt.engine().director().getVisibleSize());
    layer->rt_ = &rt;
    return layer;
}

void SuperRichTextDemo::render(zz::SuperRichText& view, const char* markup, const char* operation)
{
    if (auto refused = view.renderHtml(markup))
        rt_->engine().console().print("<SuperRichTextDemo | " + std::string(operation) + " - " + *refused);
}

std::shared_ptr<zz::SuperRichText> SuperRichTextDemo::createRichLayer()
{
    auto picture = engine::Sprite::create(rt_->engine().director().getTextureCache(), kPicture);
    if (!picture)
        return nullptr;
    const engine::Size size = getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture);
    const engine::Size area = picture->getContentSize();
    auto view = zz::SuperRichText::create({area.width * kShare, area.height * kShare});
    view->setAnchorPoint({0.5f, 1});
    // The anchor is the top centre, so y is the view's top edge, at 0.95 of the picture's height:
    // with a height of 400 the top is at 380 and the 360 asked for ends at 20.
    view->setPosition(area.width / 2, area.height * (1 + kShare) / 2);
    render(*view, kAnnouncement, "createRichLayer");
    picture->addChild(view);
    return view;
}

std::shared_ptr<zz::SuperRichText> SuperRichTextDemo::createALine()
{
    auto view = zz::SuperRichText::create({500, 30});
    view->setPosition(0, 0);
    view->setOpacity(255);
    view->setColor(ConvertHexToRGB("d37ff6"));
    render(*view, kOneLine, "createALine");
    addChild(view);
    return view;
}

}  // namespace layer
