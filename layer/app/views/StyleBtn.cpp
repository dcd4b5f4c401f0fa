/*
 * Makes a button whose look comes from a style record. create initialises the bare button, lets
 * setBtnStyle check the record and load its images, and only then installs the touch listener and
 * the optional content node. Content and parenting go through helpers shared with the other styled
 * widgets.
 */
#include "app/views/StyleBtn.h"

#include <utility>

#include "app/views/StyleWidget.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

std::shared_ptr<StyleBtn> StyleBtn::create(rt::Runtime& rt, const StyleRecord* style, Callback callback,
                                           std::shared_ptr<engine::Node> btnTxt)
{
    auto button = std::make_shared<StyleBtn>();
    button->engine_ = &rt.engine();
    button->init(rt.engine().director());
    // A missing style or normal image throws in here, so the record can be dereferenced below.
    if (!button->setBtnStyle(style))
        return nullptr;
    engine::Engine* engine = button->engine_;
    // Copied into the listener, so a later touch does not depend on the style record. The engine
    // is held by raw pointer and must outlive the button.
    std::optional<std::string> clickEffect = style->KeyBtn_ClickEffect;
    button->addTouchEventListener([engine, clickEffect, callback = std::move(callback)](
                                      const std::shared_ptr<engine::Widget>& sender, TouchEventType type) {
        if (type == TouchEventType::Began && clickEffect)
            engine->audio().play(*clickEffect, false, 1.0f);
        if (callback)
            callback(sender, type);
    });
    // setTxt rejects null, so a button without content has to skip it.
    if (btnTxt)
        button->setTxt(std::move(btnTxt));
    return button;
}

bool StyleBtn::setBtnStyle(const StyleRecord* style)
{
    if (!style)
        throw rt::AssertionError("style is nil");
    if (!style->KeyBtn_Normal)
        throw rt::AssertionError(std::string(kStyleHint));
    check(engine_ != nullptr, "StyleBtn", "setBtnStyle", "the button was not made by StyleBtn.create");
    engine::TextureCache& cache = engine_->director().getTextureCache();
    setPosition(0, 0);
    bool loaded = loadTextureNormal(cache, *style->KeyBtn_Normal);
    // The load stands left of && so that it runs even after an earlier failure. If the normal
    // image fails and this one loads, the result is still false.
    if (style->KeyBtn_Selected)
        loaded = loadTexturePressed(cache, *style->KeyBtn_Selected) && loaded;
    if (style->KeyBtn_Disabled)
        loaded = loadTextureDisabled(cache, *style->KeyBtn_Disabled) && loaded;
    if (style->KeyAnchorP)
        setAnchorPoint(*style->KeyAnchorP);
    return loaded;
}

void StyleBtn::setTxt(std::shared_ptr<engine::Node> btnTxt)
{
    detail::addContentNode(*this, btnTxt, txt_, "StyleBtn:setTxt,txt must be not nil");
}

void StyleBtn::setTxtOffset(const rt::Value& x, const rt::Value& y) { detail::offsetContentNode(txt_, x, y); }

std::shared_ptr<StyleBtn> StyleBtn::addTo(const std::shared_ptr<engine::Node>& node)
{
    return detail::addWidgetTo(*this, node);
}

rt::Value loadStyleBtn(rt::Runtime& rt)
{
    publishStyleWidgetClass(rt, "StyleBtn");
    return {};
}

}  // namespace layer
