/*
 * Turns a style record into a configured label. init first picks the font source by the record's
 * label kind, then sets the text, and then applies layout, effects, anchor and opacity, which are
 * common to all kinds. Absent fields are skipped and leave the label as it was, apart from the
 * system font size, which has a default.
 */
#include "app/views/StyleLabel.h"

#include <utility>

#include "app/views/StyleWidget.h"
#include "runtime/Error.h"

namespace layer {
namespace {

namespace C = UIBeanConstant;

constexpr float kDefaultSysFontSize = 24;

// Drops the alpha: (10, 20, 30, 128) becomes (10, 20, 30).
engine::Color3B rgb(engine::Color4B c) { return {c.r, c.g, c.b}; }

bool flag(const std::optional<bool>& value) { return value.value_or(false); }

}  // namespace

std::shared_ptr<StyleLabel> StyleLabel::create(const StyleRecord* style, std::optional<std::string> txt)
{
    auto label = std::make_shared<StyleLabel>();
    label->init(style, txt);
    return label;
}

void StyleLabel::init(const StyleRecord* style, const std::optional<std::string>& txt)
{
    // A record with no kind at all compares unequal and fails here too.
    if (!style || style->KeyType != C::Label)
        throw rt::AssertionError(std::string(kNoStyle));
    const StyleRecord& s = *style;

    const std::optional<std::string>& kind = s.KeyLbl_Type;
    // An unset or unknown label kind matches no branch: no font or colour is set, yet the text and
    // the common settings below still apply.
    if (kind == C::Label_TTF) {
        if (s.KeyLbl_TTFConf)
            setTTFConfig(*s.KeyLbl_TTFConf);
        if (s.KeyLbl_TxtClr)
            setTextColor(*s.KeyLbl_TxtClr);
    } else if (kind == C::Label_SysFnt) {
        if (s.KeyLbl_SysFnt)
            setSystemFontName(*s.KeyLbl_SysFnt);
        setSystemFontSize(s.KeyLbl_FntSize.value_or(kDefaultSysFontSize));
        if (s.KeyLbl_TxtClr)
            setTextColor(*s.KeyLbl_TxtClr);
    } else if (kind == C::Label_BMFnt) {
        // "LblFntSize" has no effect on a bitmap font.
        if (s.KeyLbl_BMFnt)
            setBMFontFilePath(*s.KeyLbl_BMFnt);
        // Tints the whole node instead of setting a text colour, as the glyphs come from an image;
        // the colour's alpha is lost.
        if (s.KeyLbl_TxtClr)
            setColor(rgb(*s.KeyLbl_TxtClr));
    } else if (kind == C::Label_CharMap) {
        // The character map needs image, cell width, cell height and first character together; if
        // one is absent, none is used.
        if (s.KeyLbl_CharMap && s.KeyLbl_ItemW && s.KeyLbl_ItemH && s.KeyLbl_Strt)
            setCharMap(*s.KeyLbl_CharMap, *s.KeyLbl_ItemW, *s.KeyLbl_ItemH, *s.KeyLbl_Strt);
        if (s.KeyLbl_TxtClr)
            setColor(rgb(*s.KeyLbl_TxtClr));
    }

    if (txt)
        setString(*txt);
    if (s.KeyLbl_HAlgn)
        setHorizontalAlignment(*s.KeyLbl_HAlgn);
    if (s.KeyLbl_VAlgn)
        setVerticalAlignment(*s.KeyLbl_VAlgn);
    if (s.KeyLbl_Dimens)
        setDimensions(s.KeyLbl_Dimens->width, s.KeyLbl_Dimens->height);
    // Comes after the dimensions, so with both given this width is the later setting.
    if (s.KeyLbl_Width)
        setWidth(*s.KeyLbl_Width);
    if (s.KeyLbl_MaxLineW)
        setMaxLineWidth(*s.KeyLbl_MaxLineW);
    // False and absent act alike: the option is only ever switched on here, never off.
    if (flag(s.KeyLbl_ClipMargin))
        setClipMarginEnabled(true);
    if (s.KeyLbl_LineHeight)
        setLineHeight(*s.KeyLbl_LineHeight);
    if (flag(s.KeyLbl_LineBreakWithOutSpace))
        setLineBreakWithoutSpace(true);
    if (s.KeyLbl_GlowClr)
        enableGlow(*s.KeyLbl_GlowClr);
    // A colour without a size, or a size without a colour, gives no outline. The shadow likewise
    // needs both colour and offset.
    if (s.KeyLbl_OutLineClr && s.KeyLbl_OutLineSize)
        enableOutline(*s.KeyLbl_OutLineClr, *s.KeyLbl_OutLineSize);
    if (s.KeyLbl_ShdwClr && s.KeyLbl_ShdwOffset)
        enableShadow(*s.KeyLbl_ShdwClr, *s.KeyLbl_ShdwOffset);
    if (s.KeyAnchorP)
        setAnchorPoint(*s.KeyAnchorP);
    if (s.KeyOpacity)
        setOpacity(*s.KeyOpacity);
}

std::shared_ptr<StyleLabel> StyleLabel::addTo(const std::shared_ptr<engine::Node>& node)
{
    return detail::addWidgetTo(*this, node);
}

rt::Value loadStyleLabel(rt::Runtime& rt)
{
    publishStyleWidgetClass(rt, "StyleLabel");
    return {};
}

}  // namespace layer
