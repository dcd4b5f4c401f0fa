#pragma once
// The screen generator: builds a screen from an ordered list of UI
// descriptors, one node per descriptor, and returns the nodes by name.
//
//     const layer::UiList layout{
//         {.n = "bg", .t = "color", .x = 0, .y = 0, .size = {800, 480}, .color = {0xEC, 0xE1, 0xC4}},
//         {.n = "ok", .t = "btn", .tg = 1, .x = 400, .y = 60, .res = {"ok.png", "ok_p.png"}},
//         {.n = "icon", .t = "sp", .ftg = 1, .x = 10, .y = 10, .res = {"icon.png"}},
//         {.n = "title", .t = "txt", .top = "ok", .offsetY = 8, .txt = "Title"},
//     };
//     auto nodes = layer::genUiUtil(rt)->genUis(layout, layer);
//
// Designated initialisers follow the order of the fields below.
//
// A descriptor that lacks what its kind requires, or holds a field of the
// wrong shape, fails with an rt::AssertionError naming the descriptor. An
// image that does not load, or a kind that is not known, gives no node.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utilities/GenUiEffects.h"
#include "app/views/StyleUIMgr.h"
#include "engine/CheckBox.h"
#include "engine/EditBox.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Widget.h"
#include "runtime/Runtime.h"

namespace layer {

// A colour given by its fields r, g and b.
struct ColorRecord {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A descriptor colour: a list {r, g, b} or {r, g, b, a}, or a record.
struct UiColor {
    enum class Form { Absent, List, Record };
    UiColor() = default;
    UiColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : form(Form::List), rgb{r, g, b} {}
    UiColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : form(Form::List), rgb{r, g, b}, alpha(a)
    {}
    UiColor(ColorRecord c) : form(Form::Record), rgb{c.r, c.g, c.b} {}

    bool isList() const { return form == Form::List; }
    bool isRecord() const { return form == Form::Record; }

    Form form = Form::Absent;
    engine::Color3B rgb;
    std::optional<std::uint8_t> alpha;  // the fourth entry of a list
};

// A descriptor size: a list {w, h} or a number (a font size).
struct UiSize {
    UiSize() = default;
    UiSize(float number) : value(number) {}
    UiSize(float w, float h) : list(engine::Size{w, h}) {}
    UiSize(engine::Size s) : list(s) {}

    bool present() const { return value || list; }

    std::optional<float> value;
    std::optional<engine::Size> list;
};

// One UI descriptor; every field but `n` and `t` is optional and read only by
// the kinds, or by the common step, that name it. List-valued fields (`res`,
// `rect`, `size`, `color`, `fontcolor`, `phcolor`) are absent when empty.
struct UiDescriptor {
    // Identity and attachment.
    std::string n{};
    std::string t{};
    std::optional<int> ftg{};
    std::optional<std::string> parent{};
    std::optional<int> od{};
    std::optional<int> tg{};
    std::optional<int> zd{};
    std::optional<int> order{};

    // Placement and state.
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<engine::Vec2> arc{};
    std::optional<float> scale{};
    std::optional<float> rotate{};
    std::optional<bool> hd{};
    std::optional<bool> visibility{};
    std::optional<engine::Size> cntsize{};
    std::optional<std::string> top{};
    std::optional<std::string> top1{};
    std::optional<std::string> bottom{};
    std::optional<std::string> bottom1{};
    std::optional<std::string> left{};
    std::optional<std::string> left1{};
    std::optional<std::string> right{};
    std::optional<std::string> right1{};
    std::optional<std::string> centerX{};
    std::optional<std::string> centerY{};
    std::optional<std::string> center{};
    std::optional<std::string> innerBottom{};
    std::optional<std::string> innerTop{};
    std::optional<std::string> innerLeft{};
    std::optional<std::string> innerRight{};
    std::optional<float> offsetX{};
    std::optional<float> offsetY{};
    std::optional<engine::Vec2> offset{};
    std::optional<bool> flipX{};
    std::optional<bool> flipY{};
    std::optional<bool> enable{};
    std::optional<bool> cascadeOp{};
    std::optional<bool> cascadeClr{};

    // Content.
    std::vector<std::string> res{};  // {path}, {normal, pressed, disabled} or {background, cross}
    UiSize size{};
    UiColor color{};
    std::optional<int> alpha{};
    std::optional<std::string> txt{};
    std::vector<float> rect{};  // {w, h}, or {x, y, w, h} for a clipnode
    std::optional<engine::TextHAlignment> align{};
    std::optional<engine::TextVAlignment> valign{};
    std::optional<std::string> fnt{};
    std::shared_ptr<engine::Node> stencil{};
    std::optional<bool> inverted{};
    std::optional<std::string> font{};
    UiColor fontcolor{};
    std::optional<std::string> phtxt{};
    std::optional<float> phsize{};
    UiColor phcolor{};
    std::optional<int> maxlen{};
    std::optional<engine::EditBox::InputMode> mode{};
    std::optional<engine::Rect> capInsets{};
    std::optional<float> width{};
    std::optional<float> height{};
    std::optional<std::string> charmap{};
    std::optional<float> itemwidth{};
    std::optional<float> itemheight{};
    std::optional<int> start{};
    StylePtr style{};
    engine::Widget::TouchEventListener callback{};
    engine::CheckBox::SelectedListener selEvent{};
    std::optional<std::string> normal{};
    std::optional<std::string> selected{};
    std::optional<std::string> disabled{};
    std::optional<bool> pressAction{};
    std::optional<bool> scale9{};
    std::optional<float> zoomScale{};
    std::shared_ptr<engine::Node> ref{};
    std::optional<std::string> barbg{};
    std::optional<std::string> bar{};
    std::optional<std::string> thumb{};
    std::optional<float> percent{};
    std::optional<std::string> bg{};
    std::optional<std::string> progress{};
    std::optional<float> max{};
    std::optional<float> min{};
    std::optional<float> val{};
    std::optional<engine::ProgressTimer::Type> type{};
};

using UiList = std::vector<UiDescriptor>;
using UiMap = std::map<std::string, std::shared_ptr<engine::Node>, std::less<>>;

// The global `GenUiUtil`: the screen generator, with the screen effects.
class GenUiUtil : public rt::Object, public GenUiEffects {
public:
    explicit GenUiUtil(rt::Runtime& rt) : GenUiEffects(rt), rt_(rt) {}

    // Creates, configures, places and adds one node per descriptor, in list
    // order, under `parent` (or the child of `parent` tagged `ftg`); without
    // a parent the nodes are only created. The map holds every node created,
    // by name; a later node of a name replaces the earlier entry, while a
    // descriptor that builds nothing leaves the map as it was.
    UiMap genUis(const UiList& list, const std::shared_ptr<engine::Node>& parent, std::string_view pathflag = {}) const;
    // One descriptor of the kinds sp, btn, txt, font, node and clipnode, with
    // no common step; null for any other kind or an image that does not load.
    std::shared_ptr<engine::Node> genOneUi(const UiDescriptor& descriptor, const std::shared_ptr<engine::Node>& parent,
                                           std::string_view pathflag = {}) const;
    // The first descriptor named `name`, or null.
    static UiDescriptor* getUIByName(UiList& list, std::string_view name);
    static const UiDescriptor* getUIByName(const UiList& list, std::string_view name);

private:
    rt::Runtime& rt_;
};

// The host's system font: the font name of the global CFG_SYSTEM_FONT, "" when unset.
std::string systemFontName(const rt::Runtime& rt);

// The global `GenUiUtil`; fails an assertion when it does not exist.
std::shared_ptr<GenUiUtil> genUiUtil(const rt::Runtime& rt);
// The global `GenUiUtil`, requiring app.utilities.GenUiUtil first when absent.
std::shared_ptr<GenUiUtil> requireGenUiUtil(rt::Runtime& rt);

// Module "app.utilities.GenUiUtil": creates the global `GenUiUtil` when absent.
rt::Value loadGenUiUtil(rt::Runtime& rt);

}  // namespace layer
