#pragma once
// The style registry: named style records (looks only: images, fonts,
// colours, anchor, opacity, click sound) that the styled widgets take.
//
// Globals of the module "app.views.StyleUIMgr": `gUIBeanConstant` and
// `gUIBeanStyleConfField` (tables of the constants below, set anew at every
// load), `gUIBeanStyleConf` (the registry, empty at every load) and
// `StyleUIMgr` (made once).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// gUIBeanConstant.
namespace UIBeanConstant {
inline constexpr std::string_view Label = "Label";
inline constexpr std::string_view Btn = "Btn";
inline constexpr std::string_view Checkbox = "Checkbox";
inline constexpr std::string_view Label_TTF = "TTF";
inline constexpr std::string_view Label_BMFnt = "BMFnt";
inline constexpr std::string_view Label_CharMap = "CharMap";
inline constexpr std::string_view Label_SysFnt = "SysFnt";
inline constexpr std::string_view LINE = "######################";
}  // namespace UIBeanConstant

// gUIBeanStyleConfField: the key texts of a style record.
namespace UIBeanStyleConfField {
inline constexpr std::string_view KeyType = "BeanType";
inline constexpr std::string_view KeyAnchorP = "AnchorPoint";
inline constexpr std::string_view KeyOpacity = "Opacity";
inline constexpr std::string_view KeyBtn_Normal = "btnNormal";
inline constexpr std::string_view KeyBtn_Selected = "btnSelected";
inline constexpr std::string_view KeyBtn_Disabled = "btnDisabled";
inline constexpr std::string_view KeyBtn_ClickEffect = "btnClickEffect";
inline constexpr std::string_view KeyCb_Bg = "CbBg";
inline constexpr std::string_view KeyCb_BgSelected = "CbBgSelected";
inline constexpr std::string_view KeyCb_BgDisabled = "CbBgDisabled";
inline constexpr std::string_view KeyCb_Crs = "cross";
inline constexpr std::string_view KeyCb_FrntCrsDisabled = "CbFcDisabled";
inline constexpr std::string_view KeyCb_ClickEffect = "CbclickEffect";
inline constexpr std::string_view KeyLbl_Type = "LblType";
inline constexpr std::string_view KeyLbl_TTFConf = "LblTTFConf";
inline constexpr std::string_view KeyLbl_BMFnt = "LblBMFnt";
inline constexpr std::string_view KeyLbl_CharMap = "LblCharMap";
inline constexpr std::string_view KeyLbl_SysFnt = "LblSysFnt";
inline constexpr std::string_view KeyLbl_FntSize = "LblFntSize";
inline constexpr std::string_view KeyLbl_TxtClr = "LblTxtClr";
inline constexpr std::string_view KeyLbl_GlowClr = "LblGlowClr";
inline constexpr std::string_view KeyLbl_OutLineSize = "LblOutLineSize";
inline constexpr std::string_view KeyLbl_OutLineClr = "LblOutLineClr";
inline constexpr std::string_view KeyLbl_ShdwClr = "LblShdwClr";
inline constexpr std::string_view KeyLbl_ShdwOffset = "LblShdwOffset";
inline constexpr std::string_view KeyLbl_ItemW = "LblItemWidth";
inline constexpr std::string_view KeyLbl_ItemH = "LblItemHeight";
inline constexpr std::string_view KeyLbl_Strt = "LblStrt";
inline constexpr std::string_view KeyLbl_HAlgn = "LblHAlgn";
inline constexpr std::string_view KeyLbl_VAlgn = "LblVAlgn";
inline constexpr std::string_view KeyLbl_Dimens = "LblDimem";
inline constexpr std::string_view KeyLbl_Width = "LblWidth";
inline constexpr std::string_view KeyLbl_MaxLineW = "LblMaxLineW";
inline constexpr std::string_view KeyLbl_ClipMargin = "LblClipMargin";
inline constexpr std::string_view KeyLbl_LineHeight = "LblLineHeight";
inline constexpr std::string_view KeyLbl_LineBreakWithOutSpace = "LblLineBreakWithoutSpace";
}  // namespace UIBeanStyleConfField

// A style record. Each member is named after its constant of
// gUIBeanStyleConfField and stands for that key; every key is optional.
struct StyleRecord {
    std::optional<std::string> KeyType{};  // "Label", "Btn" or "Checkbox"
    std::optional<engine::Vec2> KeyAnchorP{};
    std::optional<std::uint8_t> KeyOpacity{};

    std::optional<std::string> KeyBtn_Normal{};
    std::optional<std::string> KeyBtn_Selected{};
    std::optional<std::string> KeyBtn_Disabled{};
    std::optional<std::string> KeyBtn_ClickEffect{};

    std::optional<std::string> KeyCb_Bg{};
    std::optional<std::string> KeyCb_BgSelected{};
    std::optional<std::string> KeyCb_BgDisabled{};
    std::optional<std::string> KeyCb_Crs{};
    std::optional<std::string> KeyCb_FrntCrsDisabled{};
    std::optional<std::string> KeyCb_ClickEffect{};

    std::optional<std::string> KeyLbl_Type{};  // "TTF", "BMFnt", "CharMap" or "SysFnt"
    std::optional<engine::TTFConfig> KeyLbl_TTFConf{};
    std::optional<std::string> KeyLbl_BMFnt{};
    std::optional<std::string> KeyLbl_CharMap{};
    std::optional<std::string> KeyLbl_SysFnt{};
    std::optional<float> KeyLbl_FntSize{};
    std::optional<engine::Color4B> KeyLbl_TxtClr{};
    std::optional<engine::Color4B> KeyLbl_GlowClr{};
    std::optional<int> KeyLbl_OutLineSize{};
    std::optional<engine::Color4B> KeyLbl_OutLineClr{};
    std::optional<engine::Color4B> KeyLbl_ShdwClr{};
    std::optional<engine::Size> KeyLbl_ShdwOffset{};
    std::optional<float> KeyLbl_ItemW{};
    std::optional<float> KeyLbl_ItemH{};
    std::optional<int> KeyLbl_Strt{};
    std::optional<engine::TextHAlignment> KeyLbl_HAlgn{};
    std::optional<engine::TextVAlignment> KeyLbl_VAlgn{};
    std::optional<engine::Size> KeyLbl_Dimens{};  // {width, height}
    std::optional<float> KeyLbl_Width{};
    std::optional<float> KeyLbl_MaxLineW{};
    std::optional<bool> KeyLbl_ClipMargin{};
    std::optional<float> KeyLbl_LineHeight{};
    std::optional<bool> KeyLbl_LineBreakWithOutSpace{};
};

using StylePtr = std::shared_ptr<const StyleRecord>;
// A feature's styles: style name → record.
using StyleConf = std::map<std::string, StyleRecord, std::less<>>;

// The record as a table keyed by the key texts (for dumps).
rt::Value styleValue(const StyleRecord& style);

// The global `gUIBeanStyleConf`.
class UIBeanStyleConf : public rt::Object {
public:
    // Null when the name is not registered.
    StylePtr find(std::string_view name) const;
    bool contains(std::string_view name) const { return styles_.contains(name); }
    std::size_t size() const { return styles_.size(); }
    const std::map<std::string, StylePtr, std::less<>>& styles() const { return styles_; }

private:
    friend class StyleUIMgr;
    std::map<std::string, StylePtr, std::less<>> styles_;
};

// The registry of the runtime; fails an assertion when its module is not loaded.
UIBeanStyleConf& styleRegistry(const rt::Runtime& rt);
// The registered record of that name, or null.
StylePtr findStyle(const rt::Runtime& rt, std::string_view name);

// The global `StyleUIMgr`.
class StyleUIMgr : public rt::Object {
public:
    explicit StyleUIMgr(rt::Runtime& rt) : rt_(rt) {}

    // Registers every entry; a name already registered keeps its first record
    // and prints the conflict lines of the stored record's kind. Null does nothing.
    void load(const StyleConf* styleConf);
    // Removes every name of the map, whatever record is stored. Null does nothing.
    void unload(const StyleConf* styleConf);

    // The engine's debug dump of the registry, or of its records of one kind.
    void dumpStyleInfo() const;
    void dumpBtnStyleInfo() const;
    void dumpCBStyleInfo() const;
    void dumpLabelStyleInfo() const;

    // Quick constructors; each sets the kind ("BeanType", and "LblType" for labels).
    static StyleRecord createBtnStyle(std::string strNormal, std::optional<std::string> strSelected = {},
                                      std::optional<std::string> strDisabled = {},
                                      std::optional<std::string> strClickEffect = {});
    static StyleRecord createCheckboxStyle(std::string background, std::string backgroundSelected,
                                           std::string backgroundDisabled, std::string cross,
                                           std::string frontCrossDisabled);
    static StyleRecord createLabelTTFStyle(engine::TTFConfig ttfConf, std::optional<engine::Color4B> txtColor = {});
    static StyleRecord createLabelCharMapStyle(std::string pngPath, float itemWidth, float itemHeight,
                                               int startCharMap);
    static StyleRecord createLabelBMFntStyle(std::string bmFontFile);
    static StyleRecord createLabelSysFntStyle(std::string sysFnt, std::optional<float> fntSize = {},
                                              std::optional<engine::Color4B> txtColor = {});

private:
    void dumpKind(std::string_view kind, std::string_view title) const;

    rt::Runtime& rt_;
};

// The global `StyleUIMgr`; fails an assertion when it does not exist.
std::shared_ptr<StyleUIMgr> styleUIMgr(const rt::Runtime& rt);

// Module "app.views.StyleUIMgr".
rt::Value loadStyleUIMgr(rt::Runtime& rt);

}  // namespace layer
