/*
 * Keeps a registry of named widget styles and the manager that fills, empties and prints it. Both
 * live as runtime globals, set by loadStyleUIMgr, which must run before a style is loaded or
 * looked up. Records made by the create functions are plain values; they enter the registry
 * through load, and widgets get them back as shared pointers through findStyle. For printing, a
 * record is turned into a runtime table by styleValue, which uses the toValue overloads and leaves
 * out unset fields.
 */
#include "app/views/StyleUIMgr.h"

#include <utility>

#include "engine/Engine.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

namespace C = UIBeanConstant;
namespace F = UIBeanStyleConfField;

constexpr const char* kRegistryGlobal = "gUIBeanStyleConf";
constexpr const char* kManagerGlobal = "StyleUIMgr";
// More than the three levels of tables a dump can hold: style names, the fields of a style, and
// the members of a colour, size, point or font.
constexpr int kDumpNesting = 4;

// put picks one of these overloads by the field's type. A new field type should get its own, since
// an implicit conversion may choose wrongly: a const char* would go to the bool version, not the
// string one.
rt::Value toValue(const std::string& s) { return s; }
rt::Value toValue(float f) { return f; }
rt::Value toValue(int i) { return i; }
rt::Value toValue(bool b) { return b; }
rt::Value toValue(std::uint8_t u) { return static_cast<int>(u); }
// The alignments are stored as the plain number of their enumerator.
rt::Value toValue(engine::TextHAlignment a) { return static_cast<int>(a); }
rt::Value toValue(engine::TextVAlignment a) { return static_cast<int>(a); }

rt::Value toValue(engine::Vec2 p)
{
    auto t = rt::Table::make();
    t->set("x", p.x);
    t->set("y", p.y);
    return t;
}

rt::Value toValue(engine::Size s)
{
    auto t = rt::Table::make();
    t->set("width", s.width);
    t->set("height", s.height);
    return t;
}

// Channels are widened to int, so {40, 40, 40, 255} is stored as four numbers under r, g, b and a.
rt::Value toValue(engine::Color4B c)
{
    auto t = rt::Table::make();
    t->set("r", static_cast<int>(c.r));
    t->set("g", static_cast<int>(c.g));
    t->set("b", static_cast<int>(c.b));
    t->set("a", static_cast<int>(c.a));
    return t;
}

rt::Value toValue(const engine::TTFConfig& c)
{
    auto t = rt::Table::make();
    t->set("fontFilePath", c.fontFilePath);
    t->set("fontSize", c.fontSize);
    t->set("glyphs", static_cast<int>(c.glyphs));
    t->set("customGlyphs", c.customGlyphs);
    t->set("distanceFieldEnabled", c.distanceFieldEnabled);
    t->set("outlineSize", c.outlineSize);
    return t;
}

// An empty optional adds no key at all, so a reader can tell unset from a stored false or 0.
template <class T>
void put(rt::Table& table, std::string_view key, const std::optional<T>& value)
{
    if (value)
        table.set(key, toValue(*value));
}

// Keys are the constants' C++ names and values their strings, so users of the table can write a
// kind by name.
rt::TablePtr constantTable()
{
    auto t = rt::Table::make();
    t->set("Label", C::Label);
    t->set("Btn", C::Btn);
    t->set("Checkbox", C::Checkbox);
    t->set("Label_TTF", C::Label_TTF);
    t->set("Label_BMFnt", C::Label_BMFnt);
    t->set("Label_CharMap", C::Label_CharMap);
    t->set("Label_SysFnt", C::Label_SysFnt);
    t->set("LINE", C::LINE);
    return t;
}

// Maps each field's C++ name to the key that the field has in a style table. A new field needs a
// line here and one in styleValue.
rt::TablePtr fieldTable()
{
    auto t = rt::Table::make();
// Uses one identifier for both sides: LAYER_STYLE_FIELD(KeyType) becomes t->set("KeyType",
// F::KeyType), so name and key cannot get out of step.
#define LAYER_STYLE_FIELD(name) t->set(#name, F::name)
    LAYER_STYLE_FIELD(KeyType);
    LAYER_STYLE_FIELD(KeyAnchorP);
    LAYER_STYLE_FIELD(KeyOpacity);
    LAYER_STYLE_FIELD(KeyBtn_Normal);
    LAYER_STYLE_FIELD(KeyBtn_Selected);
    LAYER_STYLE_FIELD(KeyBtn_Disabled);
    LAYER_STYLE_FIELD(KeyBtn_ClickEffect);
    LAYER_STYLE_FIELD(KeyCb_Bg);
    LAYER_STYLE_FIELD(KeyCb_BgSelected);
    LAYER_STYLE_FIELD(KeyCb_BgDisabled);
    LAYER_STYLE_FIELD(KeyCb_Crs);
    LAYER_STYLE_FIELD(KeyCb_FrntCrsDisabled);
    LAYER_STYLE_FIELD(KeyCb_ClickEffect);
    LAYER_STYLE_FIELD(KeyLbl_Type);
    LAYER_STYLE_FIELD(KeyLbl_TTFConf);
    LAYER_STYLE_FIELD(KeyLbl_BMFnt);
    LAYER_STYLE_FIELD(KeyLbl_CharMap);
    LAYER_STYLE_FIELD(KeyLbl_SysFnt);
    LAYER_STYLE_FIELD(KeyLbl_FntSize);
    LAYER_STYLE_FIELD(KeyLbl_TxtClr);
    LAYER_STYLE_FIELD(KeyLbl_GlowClr);
    LAYER_STYLE_FIELD(KeyLbl_OutLineSize);
    LAYER_STYLE_FIELD(KeyLbl_OutLineClr);
    LAYER_STYLE_FIELD(KeyLbl_ShdwClr);
    LAYER_STYLE_FIELD(KeyLbl_ShdwOffset);
    LAYER_STYLE_FIELD(KeyLbl_ItemW);
    LAYER_STYLE_FIELD(KeyLbl_ItemH);
    LAYER_STYLE_FIELD(KeyLbl_Strt);
    LAYER_STYLE_FIELD(KeyLbl_HAlgn);
    LAYER_STYLE_FIELD(KeyLbl_VAlgn);
    LAYER_STYLE_FIELD(KeyLbl_Dimens);
    LAYER_STYLE_FIELD(KeyLbl_Width);
    LAYER_STYLE_FIELD(KeyLbl_MaxLineW);
    LAYER_STYLE_FIELD(KeyLbl_ClipMargin);
    LAYER_STYLE_FIELD(KeyLbl_LineHeight);
    LAYER_STYLE_FIELD(KeyLbl_LineBreakWithOutSpace);
#undef LAYER_STYLE_FIELD
    return t;
}

// The conflict message of a stored record's kind; null for other kinds.
const char* conflictLine(const std::optional<std::string>& kind)
{
    // An unset kind equals none of the three and so ends in null as well.
    if (kind == C::Label)
        return "label style config res conflict!";
    if (kind == C::Checkbox)
        return "checkbox style config res conflict!";
    if (kind == C::Btn)
        return "btn style config res conflict!";
    return nullptr;
}

}  // namespace

// Builds a fresh table on each call, keyed by the strings in UIBeanStyleConfField and not by the
// C++ names. Changing the table does not change the record. A field left out here would be missing
// from the dumps.
rt::Value styleValue(const StyleRecord& s)
{
    auto t = rt::Table::make();
    put(*t, F::KeyType, s.KeyType);
    put(*t, F::KeyAnchorP, s.KeyAnchorP);
    put(*t, F::KeyOpacity, s.KeyOpacity);
    put(*t, F::KeyBtn_Normal, s.KeyBtn_Normal);
    put(*t, F::KeyBtn_Selected, s.KeyBtn_Selected);
    put(*t, F::KeyBtn_Disabled, s.KeyBtn_Disabled);
    put(*t, F::KeyBtn_ClickEffect, s.KeyBtn_ClickEffect);
    put(*t, F::KeyCb_Bg, s.KeyCb_Bg);
    put(*t, F::KeyCb_BgSelected, s.KeyCb_BgSelected);
    put(*t, F::KeyCb_BgDisabled, s.KeyCb_BgDisabled);
    put(*t, F::KeyCb_Crs, s.KeyCb_Crs);
    put(*t, F::KeyCb_FrntCrsDisabled, s.KeyCb_FrntCrsDisabled);
    put(*t, F::KeyCb_ClickEffect, s.KeyCb_ClickEffect);
    put(*t, F::KeyLbl_Type, s.KeyLbl_Type);
    put(*t, F::KeyLbl_TTFConf, s.KeyLbl_TTFConf);
    put(*t, F::KeyLbl_BMFnt, s.KeyLbl_BMFnt);
    put(*t, F::KeyLbl_CharMap, s.KeyLbl_CharMap);
    put(*t, F::KeyLbl_SysFnt, s.KeyLbl_SysFnt);
    put(*t, F::KeyLbl_FntSize, s.KeyLbl_FntSize);
    put(*t, F::KeyLbl_TxtClr, s.KeyLbl_TxtClr);
    put(*t, F::KeyLbl_GlowClr, s.KeyLbl_GlowClr);
    put(*t, F::KeyLbl_OutLineSize, s.KeyLbl_OutLineSize);
    put(*t, F::KeyLbl_OutLineClr, s.KeyLbl_OutLineClr);
    put(*t, F::KeyLbl_ShdwClr, s.KeyLbl_ShdwClr);
    put(*t, F::KeyLbl_ShdwOffset, s.KeyLbl_ShdwOffset);
    put(*t, F::KeyLbl_ItemW, s.KeyLbl_ItemW);
    put(*t, F::KeyLbl_ItemH, s.KeyLbl_ItemH);
    put(*t, F::KeyLbl_Strt, s.KeyLbl_Strt);
    put(*t, F::KeyLbl_HAlgn, s.KeyLbl_HAlgn);
    put(*t, F::KeyLbl_VAlgn, s.KeyLbl_VAlgn);
    put(*t, F::KeyLbl_Dimens, s.KeyLbl_Dimens);
    put(*t, F::KeyLbl_Width, s.KeyLbl_Width);
    put(*t, F::KeyLbl_MaxLineW, s.KeyLbl_MaxLineW);
    put(*t, F::KeyLbl_ClipMargin, s.KeyLbl_ClipMargin);
    put(*t, F::KeyLbl_LineHeight, s.KeyLbl_LineHeight);
    put(*t, F::KeyLbl_LineBreakWithOutSpace, s.KeyLbl_LineBreakWithOutSpace);
    return t;
}

// Returns a shared pointer, so a record already found stays valid after its name is unloaded. An
// unknown name gives null.
StylePtr UIBeanStyleConf::find(std::string_view name) const
{
    auto it = styles_.find(name);
    return it == styles_.end() ? nullptr : it->second;
}

// The registry belongs to the global, and loading the module again puts a new one there, so fetch
// it for each use and do not keep the reference.
UIBeanStyleConf& styleRegistry(const rt::Runtime& rt)
{
    // Published by the module's load, beside the manager.
    return *globalOf<UIBeanStyleConf>(rt, kRegistryGlobal);
}

// The null for an unknown name can be passed on to the styled widgets, which answer it with their
// missing-style errors.
StylePtr findStyle(const rt::Runtime& rt, std::string_view name) { return styleRegistry(rt).find(name); }

// StyleUIMgr.

void StyleUIMgr::load(const StyleConf* styleConf)
{
    if (!styleConf)
        return;
    UIBeanStyleConf& registry = styleRegistry(rt_);
    const engine::Console& console = rt_.engine().console();
    for (const auto& [name, record] : *styleConf) {
        // Finds or adds the name in one lookup; the null is only a placeholder, filled just below.
        // The first record under a name wins: loading "ok" twice keeps the first and reports the
        // second.
        auto [it, inserted] = registry.styles_.try_emplace(name, nullptr);
        if (inserted) {
            // The registry stores its own copy, so the caller may change or drop the configuration
            // afterwards.
            it->second = std::make_shared<const StyleRecord>(record);
            continue;
        }
        // The stored record's kind chooses the message, not the new one's: a button style that
        // meets a stored label under the same name is reported as a label conflict.
        const std::optional<std::string>& kind = it->second->KeyType;
        const char* message = conflictLine(kind);
        // The new record is dropped here too, only without a message.
        if (!message)
            continue;
        const char* tail = kind == C::Btn ? " is already an element of gUIBeanStyleConf,try dump***Info for more info"
                                          : " is already element of gUIBeanStyleConf,try dump***Info for more info";
        console.print(C::LINE);
        console.print(message);
        console.print(name + tail);
        console.print(C::LINE);
    }
}

// Goes by name alone and does not compare records. If one configuration stored "ok" and a second
// one's "ok" was refused, unloading the second still removes the first's record. Names that are
// not registered are passed over.
void StyleUIMgr::unload(const StyleConf* styleConf)
{
    if (!styleConf)
        return;
    UIBeanStyleConf& registry = styleRegistry(rt_);
    for (const auto& entry : *styleConf)
        registry.styles_.erase(entry.first);
}

// The empty kind means no filter, so styles of every kind are printed.
void StyleUIMgr::dumpStyleInfo() const { dumpKind({}, "###################StyleConf"); }

void StyleUIMgr::dumpBtnStyleInfo() const { dumpKind(C::Btn, "###################BtnStyleConf"); }

void StyleUIMgr::dumpCBStyleInfo() const { dumpKind(C::Checkbox, "###################CheckBoxStyleConf"); }

void StyleUIMgr::dumpLabelStyleInfo() const { dumpKind(C::Label, "###################LabelStyleConf"); }

void StyleUIMgr::dumpKind(std::string_view kind, std::string_view title) const
{
    auto table = rt::Table::make();
    for (const auto& [name, record] : styleRegistry(rt_).styles()) {
        // A record with no kind, or one outside the three, shows up only in the unfiltered dump.
        if (kind.empty() || record->KeyType == kind)
            table->set(name, styleValue(*record));
    }
    dump(rt_, table, title, kDumpNesting);
}

// Only builds the record; nothing is registered until it is passed to load under a name. Optional
// images left out stay unset, and StyleBtn then skips loading them.
StyleRecord StyleUIMgr::createBtnStyle(std::string strNormal, std::optional<std::string> strSelected,
                                       std::optional<std::string> strDisabled,
                                       std::optional<std::string> strClickEffect)
{
    // Designated initialisers must follow the order in which StyleRecord declares its fields, here
    // and in the functions below.
    return {.KeyType = std::string(C::Btn),
            .KeyBtn_Normal = std::move(strNormal),
            .KeyBtn_Selected = std::move(strSelected),
            .KeyBtn_Disabled = std::move(strDisabled),
            .KeyBtn_ClickEffect = std::move(strClickEffect)};
}

// All five arguments are required, matching the five images that StyleCheckBox::setStyle insists
// on.
StyleRecord StyleUIMgr::createCheckboxStyle(std::string background, std::string backgroundSelected,
                                            std::string backgroundDisabled, std::string cross,
                                            std::string frontCrossDisabled)
{
    return {.KeyType = std::string(C::Checkbox),
            .KeyCb_Bg = std::move(background),
            .KeyCb_BgSelected = std::move(backgroundSelected),
            .KeyCb_BgDisabled = std::move(backgroundDisabled),
            .KeyCb_Crs = std::move(cross),
            .KeyCb_FrntCrsDisabled = std::move(frontCrossDisabled)};
}

// Without a colour the field stays unset and the label keeps the one it has.
StyleRecord StyleUIMgr::createLabelTTFStyle(engine::TTFConfig ttfConf, std::optional<engine::Color4B> txtColor)
{
    return {.KeyType = std::string(C::Label),
            .KeyLbl_Type = std::string(C::Label_TTF),
            .KeyLbl_TTFConf = std::move(ttfConf),
            .KeyLbl_TxtClr = txtColor};
}

// Sets all four values that StyleLabel::init wants before it applies a character map.
StyleRecord StyleUIMgr::createLabelCharMapStyle(std::string pngPath, float itemWidth, float itemHeight,
                                                int startCharMap)
{
    return {.KeyType = std::string(C::Label),
            .KeyLbl_Type = std::string(C::Label_CharMap),
            .KeyLbl_CharMap = std::move(pngPath),
            .KeyLbl_ItemW = itemWidth,
            .KeyLbl_ItemH = itemHeight,
            .KeyLbl_Strt = startCharMap};
}

// Takes no colour; a caller who wants a tint can set KeyLbl_TxtClr on the returned record.
StyleRecord StyleUIMgr::createLabelBMFntStyle(std::string bmFontFile)
{
    return {.KeyType = std::string(C::Label),
            .KeyLbl_Type = std::string(C::Label_BMFnt),
            .KeyLbl_BMFnt = std::move(bmFontFile)};
}

// With no size given, StyleLabel::init falls back to 24.
StyleRecord StyleUIMgr::createLabelSysFntStyle(std::string sysFnt, std::optional<float> fntSize,
                                               std::optional<engine::Color4B> txtColor)
{
    return {.KeyType = std::string(C::Label),
            .KeyLbl_Type = std::string(C::Label_SysFnt),
            .KeyLbl_SysFnt = std::move(sysFnt),
            .KeyLbl_FntSize = fntSize,
            .KeyLbl_TxtClr = txtColor};
}

std::shared_ptr<StyleUIMgr> styleUIMgr(const rt::Runtime& rt) { return globalOf<StyleUIMgr>(rt, kManagerGlobal); }

rt::Value loadStyleUIMgr(rt::Runtime& rt)
{
    rt.setGlobal("gUIBeanConstant", constantTable());
    rt.setGlobal("gUIBeanStyleConfField", fieldTable());
    // Set on every load, so running the loader again starts with an empty registry and the styles
    // loaded before are no longer found.
    rt.setGlobal(kRegistryGlobal, std::make_shared<UIBeanStyleConf>());
    // An existing manager can stay, because it looks the registry up through the global on each
    // call and so works with the new one. The manager is built on the runtime and uses it in its
    // later calls.
    if (!rt.hasGlobal(kManagerGlobal))
        rt.setGlobal(kManagerGlobal, std::make_shared<StyleUIMgr>(rt));
    return {};
}

}  // namespace layer
