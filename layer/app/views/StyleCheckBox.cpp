/*
 * Makes a check box from a style record that must name five images. create sets the engine pointer
 * and runs the base class's init before its own, because setStyle needs the engine's texture
 * cache; a failed image load then ends the set-up before touch, listener and content are added.
 */
#include "app/views/StyleCheckBox.h"

#include <string>
#include <utility>

#include "app/views/StyleWidget.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {

std::shared_ptr<StyleCheckBox> StyleCheckBox::create(rt::Runtime& rt, const StyleRecord* style, SelectEvent selectEvent,
                                                     std::shared_ptr<engine::Node> cbTxt)
{
    auto box = std::make_shared<StyleCheckBox>();
    box->engine_ = &rt.engine();
    // The class's own init hides the base's, so the base version has to be named in full.
    box->engine::CheckBox::init(rt.engine().director());
    if (!box->init(style, std::move(selectEvent), std::move(cbTxt)))
        return nullptr;
    return box;
}

bool StyleCheckBox::init(const StyleRecord* style, SelectEvent selectEvent, std::shared_ptr<engine::Node> cbTxt)
{
    if (!setStyle(style))
        return false;
    setTouchEnabled(true);
    if (selectEvent)
        addEventListener(std::move(selectEvent));
    if (cbTxt)
        setTxt(std::move(cbTxt));
    return true;
}

bool StyleCheckBox::setStyle(const StyleRecord* style)
{
    if (!style)
        throw rt::AssertionError(std::string(kNoStyle));
    // Checked before anything is loaded, so an incomplete style throws without changing the box.
    // The anchor is not among the required fields.
    if (!style->KeyCb_Bg || !style->KeyCb_BgSelected || !style->KeyCb_Crs || !style->KeyCb_BgDisabled
        || !style->KeyCb_FrntCrsDisabled)
        throw rt::AssertionError(std::string(kStyleHint));
    check(engine_ != nullptr, "StyleCheckBox", "setStyle", "the check box was not made by StyleCheckBox.create");
    // The check mark goes third here, ahead of the disabled background, whereas
    // createCheckboxStyle takes it fourth. All five are strings, so the compiler would not notice
    // a swap.
    const bool loaded = loadTextures(engine_->director().getTextureCache(), *style->KeyCb_Bg, *style->KeyCb_BgSelected,
                                     *style->KeyCb_Crs, *style->KeyCb_BgDisabled, *style->KeyCb_FrntCrsDisabled);
    if (style->KeyAnchorP)
        setAnchorPoint(*style->KeyAnchorP);
    return loaded;
}

void StyleCheckBox::setTxt(std::shared_ptr<engine::Node> cbTxt)
{
    detail::addContentNode(*this, cbTxt, txt_, "StyleCheckBox:setTxt,txt must be not nil");
}

void StyleCheckBox::setTxtOffset(const rt::Value& x, const rt::Value& y) { detail::offsetContentNode(txt_, x, y); }

std::shared_ptr<StyleCheckBox> StyleCheckBox::addTo(const std::shared_ptr<engine::Node>& node)
{
    return detail::addWidgetTo(*this, node);
}

rt::Value loadStyleCheckBox(rt::Runtime& rt)
{
    publishStyleWidgetClass(rt, "StyleCheckBox");
    return {};
}

}  // namespace layer
