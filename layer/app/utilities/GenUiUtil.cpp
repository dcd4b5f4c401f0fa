/*
 * Builds engine nodes from descriptors: the field `t` selects a row in one table of kinds, and the
 * row says how to create, place and add the node. genUis runs a list in order and keeps the nodes
 * by name, so that later descriptors can be placed against earlier ones or put inside them; under
 * a parent, its nodes also go through a long common step. genOneUi makes a single node without
 * that step and insists on x and y. Errors come out naming the descriptor, while an unknown kind
 * gives no node and no error.
 */
#include "app/utilities/GenUiUtil.h"

#include <exception>
#include <string>
#include <utility>

#include "app/utilities/ZZNodeEx.h"
#include "app/views/StyleBtn.h"
#include "app/views/StyleCheckBox.h"
#include "app/views/StyleLabel.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "host/NewButton.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"
#include "runtime/Error.h"

namespace layer {
namespace {

using NodePtr = std::shared_ptr<engine::Node>;

constexpr const char* kGlobal = "GenUiUtil";
constexpr float kDefaultTxtFontSize = 25;
constexpr int kDefaultLayerAlpha = 128;

// A descriptor error: already names its descriptor.
class DescriptorError : public rt::AssertionError {
public:
    using rt::AssertionError::AssertionError;
};

// One descriptor of one call, for the kinds and their error messages.
struct Ctx {
    rt::Runtime& rt;
    // Held by reference, so a Ctx must not outlive the descriptor it was made from.
    const UiDescriptor& d;
    std::size_t index;
    const char* op;  // "GenUiUtil:genUis"

    engine::Director& director() const { return rt.engine().director(); }
    engine::TextureCache& textures() const { return director().getTextureCache(); }

    [[noreturn]] void fail(const std::string& what) const
    {
        // An unnamed descriptor is told by its place counted from 1: index 2 of kind sp reads #3
        // (sp), while a named one reads 'ok' (btn).
        std::string name = d.n.empty() ? "#" + std::to_string(index + 1) : "'" + d.n + "'";
        if (!d.t.empty())
            name += " (" + d.t + ")";
        throw DescriptorError(std::string(op) + ", descriptor " + name + ": " + what);
    }
    void need(bool present, const char* field) const
    {
        if (!present)
            fail(std::string("lacks '") + field + "'");
    }

    // `res` entry k (from 0), or "" when the list is shorter.
    std::string res(std::size_t k) const { return k < d.res.size() ? d.res[k] : std::string(); }

    // x and y together: both, or neither unless required.
    void positionTogether(engine::Node& node, bool required) const
    {
        if (d.x && d.y) {
            node.setPosition(*d.x, *d.y);
            return;
        }
        // One coordinate alone is an error here: x without y fails with lacks 'y'. With neither
        // given, an optional position leaves the node where it is.
        if (required || d.x || d.y) {
            need(d.x.has_value(), "x");
            need(d.y.has_value(), "y");
        }
    }
    void positionEach(engine::Node& node) const
    {
        if (d.x)
            node.setPositionX(*d.x);
        if (d.y)
            node.setPositionY(*d.y);
    }
    void anchor(engine::Node& node) const
    {
        if (d.arc)
            node.setAnchorPoint(*d.arc);
    }
    void hidden(engine::Node& node) const
    {
        if (d.hd.value_or(false))
            node.setVisible(false);
    }
    void scale(engine::Node& node) const
    {
        if (d.scale)
            node.setScale(*d.scale);
    }

    // How a kind takes x and y when it is created: not at all, each alone,
    // together (both or neither), together and required, or only when both
    // are given.
    enum class Place { None, Each, Together, Required, Both };
    // The anchor, then x and y as `how` says, then `hd` when the kind reads it.
    void place(engine::Node& node, Place how, bool readsHidden) const
    {
        // Returns before the anchor and `hd`, so kinds placed as None read neither; their x and y
        // come later, from the common step.
        if (how == Place::None)
            return;
        anchor(node);
        if (how == Place::Each)
            positionEach(node);
        else if (how == Place::Both && d.x && d.y)
            node.setPosition(*d.x, *d.y);
        else if (how != Place::Both)
            positionTogether(node, how == Place::Required);
        if (readsHidden)
            hidden(node);
    }

    std::optional<float> fontSize() const
    {
        // `size` holds either a number or a {w, h} list. The wrong form for a kind is reported
        // instead of being passed over.
        if (d.size.list)
            fail("'size' must be a number here");
        return d.size.value;
    }
    std::optional<engine::Size> listSize() const
    {
        if (d.size.value)
            fail("'size' must be {w, h} here");
        return d.size.list;
    }
    engine::Size rect2() const
    {
        if (d.rect.size() != 2)
            fail("'rect' must be {w, h}");
        return {d.rect[0], d.rect[1]};
    }
    engine::Rect rect4() const
    {
        if (d.rect.size() != 4)
            fail("'rect' must be {x, y, w, h}");
        return {d.rect[0], d.rect[1], d.rect[2], d.rect[3]};
    }
    std::string systemFont() const { return systemFontName(rt); }
};

NodePtr found(const UiMap& map, const std::optional<std::string>& name)
{
    if (!name)
        return nullptr;
    // A name that stands later in the list is not in the map yet and counts as not found, the same
    // as no name.
    auto it = map.find(*name);
    return it == map.end() ? nullptr : it->second;
}

// The child of `parent` tagged `ftg` when ftg > 0 and there is one, else `parent`.
NodePtr parentByTag(const UiDescriptor& d, const NodePtr& parent)
{
    if (parent && d.ftg && *d.ftg > 0) {
        if (auto child = parent->getChildByTag(*d.ftg))
            return child;
    }
    return parent;
}

// The content label of a Style kind's text.
NodePtr contentLabel(const Ctx& c)
{
    if (!c.d.txt)
        return nullptr;
    return engine::Label::createWithSystemFont(*c.d.txt, c.systemFont(), kDefaultTxtFontSize);
}

// Kinds of genUis.

// The sprite of the first `res` entry under `pathflag`; null when it does not load.
std::shared_ptr<engine::Sprite> imageSprite(const Ctx& c, std::string_view pathflag)
{
    // The prefix is joined as it stands, with no separator: img/ and a.png give img/a.png. Of the
    // kinds, sp alone uses it.
    return engine::Sprite::create(c.textures(), std::string(pathflag) + c.res(0));
}

NodePtr makeSprite(const Ctx& c, std::string_view pathflag)
{
    const auto& d = c.d;
    std::shared_ptr<engine::Sprite> sprite;
    // Three cases: a {w, h} size makes a nine-part sprite of that size and needs `res`; `res`
    // alone makes a plain sprite; neither makes a sprite without a picture.
    if (auto size = c.listSize()) {
        c.need(!d.res.empty(), "res");
        auto nine = engine::Scale9Sprite::create(c.textures(), std::string(pathflag) + c.res(0));
        if (!nine)
            return nullptr;
        nine->setPreferredSize(*size);
        sprite = nine;
    } else if (!d.res.empty()) {
        sprite = imageSprite(c, pathflag);
        if (!sprite)
            return nullptr;
    } else {
        sprite = engine::Sprite::create();
    }
    c.scale(*sprite);
    if (d.rotate)
        sprite->setRotation(*d.rotate);
    return sprite;
}

// The button of `res` {normal, pressed, disabled}.
NodePtr oneButton(const Ctx& c, std::string_view)
{
    c.need(!c.d.res.empty(), "res");
    // The disabled image only when a third entry is given and not empty.
    return zz::NewButton::create(c.director(), c.res(0), c.res(1), c.res(2));
}

NodePtr makeButton(const Ctx& c, std::string_view pathflag)
{
    auto button = oneButton(c, pathflag);
    if (!button)
        return nullptr;
    if (c.d.zd)
        button->setLocalZOrder(*c.d.zd);
    c.scale(*button);
    return button;
}

// A system-font label of `txt`: boxed by `rect` {w, h} with a required size,
// else at `size` or `defaultSize`; coloured by a `color` list.
NodePtr textLabel(const Ctx& c, std::optional<float> defaultSize)
{
    const auto& d = c.d;
    const std::string text = d.txt.value_or("");
    std::shared_ptr<engine::Label> label;
    // A box wants an explicit size from both generators, and the default of 25 serves genUis
    // without a box. So a text with `rect` and no `size` fails, while in genUis one without either
    // gets 25.
    if (!d.rect.empty()) {
        const engine::Size box = c.rect2();
        const auto size = c.fontSize();
        c.need(size.has_value(), "size");
        label = engine::Label::createWithSystemFont(text, c.systemFont(), *size, box,
                                                    d.align.value_or(engine::TextHAlignment::Center),
                                                    d.valign.value_or(engine::TextVAlignment::Center));
    } else {
        const auto size = c.fontSize() ? c.fontSize() : defaultSize;
        c.need(size.has_value(), "size");
        label = engine::Label::createWithSystemFont(text, c.systemFont(), *size);
    }
    // A list colours the letters and is made fully opaque. A record is left to the common step,
    // which sets it as the node's colour.
    if (d.color.isList()) {
        const engine::Color3B rgb = d.color.rgb;
        label->setTextColor({rgb.r, rgb.g, rgb.b, 255});
    }
    return label;
}

NodePtr makeText(const Ctx& c, std::string_view) { return textLabel(c, kDefaultTxtFontSize); }
// genOneUi's: `size` has no default there.
NodePtr oneText(const Ctx& c, std::string_view) { return textLabel(c, std::nullopt); }

std::shared_ptr<engine::Label> bitmapLabel(const Ctx& c)
{
    // A missing text or font gives no node rather than an error, so genUis passes over the
    // descriptor.
    if (!c.d.txt || !c.d.fnt)
        return nullptr;
    return engine::Label::createWithBMFont(*c.d.fnt, *c.d.txt);
}

NodePtr makeBitmapLabel(const Ctx& c, std::string_view) { return bitmapLabel(c); }

NodePtr makeColorLayer(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    engine::Color4B color{0, 0, 0, 0};
    // A list colour is opaque unless it brings its own alpha. Without a list the layer is black at
    // `alpha`, 128 by default.
    if (d.color.isList()) {
        color = {d.color.rgb.r, d.color.rgb.g, d.color.rgb.b, d.color.alpha.value_or(255)};
    } else {
        const int alpha = d.alpha.value_or(kDefaultLayerAlpha);
        // Checked as an int before it is narrowed to 8 bits, where 300 would turn into 44
        // unnoticed.
        if (alpha < 0 || alpha > 255)
            c.fail("'alpha' must lie from 0 to 255");
        color.a = static_cast<std::uint8_t>(alpha);
    }
    const auto size = c.listSize();
    return size ? engine::LayerColor::create(color, *size) : engine::LayerColor::create(color, c.director());
}

// A plain node, as large as `rect` {w, h} when given.
NodePtr makeNode(const Ctx& c, std::string_view)
{
    auto node = engine::Node::create();
    if (!c.d.rect.empty())
        node->setContentSize(c.rect2());
    return node;
}

// The clipping node of `stencil`, inverted as `inverted` says.
NodePtr stencilClip(const Ctx& c)
{
    auto clip = engine::ClippingNode::create(c.d.stencil);
    if (c.d.inverted)
        clip->setInverted(*c.d.inverted);
    return clip;
}

NodePtr makeClipNode(const Ctx& c, std::string_view)
{
    // Takes `rect` as {x, y, w, h}, while oneClipNode takes {w, h} from the same field.
    return c.d.rect.empty() ? stencilClip(c) : engine::ClippingRectangleNode::create(c.rect4());
}

NodePtr makeEditBox(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    c.need(!d.rect.empty(), "rect");
    const engine::Size size = c.rect2();
    c.need(!d.res.empty(), "res");
    cclog(c.rt, "%s", c.res(0));
    auto box = engine::EditBox::create(c.director(), size, c.res(0));
    if (!box)
        return nullptr;
    if (d.txt)
        box->setText(*d.txt);
    // The font needs a name and a size together; either one alone changes nothing.
    const auto fontSize = c.fontSize();
    if (d.font && fontSize)
        box->setFont(*d.font, *fontSize);
    if (d.fontcolor.isList())
        box->setFontColor(d.fontcolor.rgb);
    if (d.phtxt)
        box->setPlaceHolder(*d.phtxt);
    if (d.phsize)
        box->setPlaceholderFontSize(*d.phsize);
    if (d.phcolor.isList())
        box->setPlaceholderFontColor(d.phcolor.rgb);
    if (d.maxlen)
        box->setMaxLength(*d.maxlen);
    if (d.mode)
        box->setInputMode(*d.mode);
    return box;
}

NodePtr makeCheckBox(const Ctx& c, std::string_view)
{
    if (c.d.res.size() < 2)
        c.fail("'res' must be {background, cross}");
    auto box = engine::CheckBox::create(c.director(), c.res(0), c.res(1));
    if (box)
        c.scale(*box);
    return box;
}

NodePtr makeScale9(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    auto sprite = engine::Scale9Sprite::create(c.textures(), c.res(0), d.capInsets.value_or(engine::Rect{}));
    if (!sprite)
        return nullptr;
    // A side that is not given keeps the picture's own length: for a 40 by 20 picture, width 100
    // gives 100 by 20.
    const engine::Size own = sprite->getOriginalSize();
    sprite->setPreferredSize({d.width.value_or(own.width), d.height.value_or(own.height)});
    return sprite;
}

NodePtr makeLabelAtlas(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    c.need(d.charmap.has_value(), "charmap");
    c.need(d.itemwidth.has_value(), "itemwidth");
    c.need(d.itemheight.has_value(), "itemheight");
    c.need(d.start.has_value(), "start");
    auto label = engine::Label::createWithCharMap(*d.charmap, *d.itemwidth, *d.itemheight, *d.start);
    label->setString(d.txt.value_or(""));
    // Set before Ctx::place runs, so an `arc` in the descriptor replaces this lower left anchor.
    label->setAnchorPoint({0, 0});
    return label;
}

NodePtr makeUIButton(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    auto button
        = zz::NewButton::create(c.director(), d.normal.value_or(""), d.selected.value_or(""), d.disabled.value_or(""));
    if (!button)
        return nullptr;
    if (d.callback)
        button->addTouchEventListener(d.callback);
    button->setPressedActionEnabled(true);
    if (d.pressAction)
        button->setPressedActionEnabled(*d.pressAction);
    if (d.scale9)
        button->setScale9Enabled(*d.scale9);
    if (d.txt)
        button->setTitleText(*d.txt);
    // The title takes the record form of `color`; a list has no effect on this kind.
    if (d.color.isRecord())
        button->setTitleColor(d.color.rgb);
    if (const auto size = c.fontSize())
        button->setTitleFontSize(*size);
    if (d.fnt)
        button->setTitleFontName(*d.fnt);
    if (d.zoomScale)
        button->setZoomScale(*d.zoomScale);
    return button;
}

NodePtr makeCustom(const Ctx& c, std::string_view)
{
    c.need(c.d.ref != nullptr, "ref");
    // A node can have one parent. Running the same list again under a parent fails here, since the
    // first run has already added `ref`.
    if (c.d.ref->getParent())
        c.fail("'ref' is already added to a parent");
    return c.d.ref;
}

NodePtr makeSlider(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    auto slider = engine::Slider::create(c.director());
    // The slider shows a value and takes no touches. Each picture is optional, but one that is
    // given and does not load drops the whole slider.
    slider->setTouchEnabled(false);
    engine::TextureCache& cache = c.textures();
    if (d.barbg && !slider->loadBarTexture(cache, *d.barbg))
        return nullptr;
    if (d.bar && !slider->loadProgressBarTexture(cache, *d.bar))
        return nullptr;
    if (d.thumb && !slider->loadSlidBallTextures(cache, *d.thumb, *d.thumb))
        return nullptr;
    if (d.percent)
        slider->setPercent(*d.percent);
    return slider;
}

NodePtr makeControlSlider(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    auto slider
        = engine::ControlSlider::create(c.director(), d.bg.value_or(""), d.progress.value_or(""), d.thumb.value_or(""));
    if (!slider)
        return nullptr;
    // The range goes in before the value, so that `val` meets its own limits and not the slider's
    // initial ones.
    slider->setMaximumValue(d.max.value_or(100));
    slider->setMinimumValue(d.min.value_or(0));
    slider->setValue(d.val.value_or(0));
    slider->setEnabled(false);
    // Comes after setEnabled, so that the thumb is drawn fully opaque in the disabled state too.
    slider->getThumbSprite()->setOpacity(255);
    return slider;
}

NodePtr makeProgress(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    auto sprite = engine::Sprite::create(c.textures(), d.progress.value_or(""));
    if (!sprite)
        return nullptr;
    auto timer = engine::ProgressTimer::create(sprite);
    timer->setType(d.type.value_or(engine::ProgressTimer::Type::Bar));
    if (d.percent)
        timer->setPercentage(*d.percent);
    // Midpoint and change rate make a bar grow from its centre along both axes: at 50 percent,
    // half the width and half the height are shown.
    timer->setMidpoint({0.5f, 0.5f});
    timer->setBarChangeRate({1, 1});
    return timer;
}

NodePtr makeStyleBtn(const Ctx& c, std::string_view)
{
    return StyleBtn::create(c.rt, c.d.style.get(), c.d.callback, contentLabel(c));
}
NodePtr makeStyleLabel(const Ctx& c, std::string_view) { return StyleLabel::create(c.d.style.get(), c.d.txt); }
NodePtr makeStyleCheckBox(const Ctx& c, std::string_view)
{
    return StyleCheckBox::create(c.rt, c.d.style.get(), c.d.selEvent, contentLabel(c));
}

// Runs `f`, turning an error of the engine or a widget into one that names
// the descriptor.
template <class F>
auto named(const Ctx& c, F&& f) -> decltype(f())
{
    // A DescriptorError goes through unchanged, and its handler must stand first: the general one
    // would catch it too and put the descriptor's name before the message a second time.
    try {
        return f();
    } catch (const DescriptorError&) {
        throw;
    } catch (const std::exception& e) {
        c.fail(e.what());
    }
}

void checkIdentity(const Ctx& c)
{
    c.need(!c.d.n.empty(), "n");
    c.need(!c.d.t.empty(), "t");
}

// A placement relative to a reference node, into the placement parent.
using Relate = void (*)(ZZNodeEx& ex, const NodePtr& reference, const NodePtr& parent);

// Turns a ZZNodeEx method into a plain function, so that the rows of kRelations can hold methods
// and captureless lambdas alike. The reference the method returns for chaining is dropped.
template <ZZNodeEx& (ZZNodeEx::*op)(const NodePtr&, const NodePtr&)>
void relate(ZZNodeEx& ex, const NodePtr& reference, const NodePtr& parent)
{
    (ex.*op)(reference, parent);
}

// The relative placements of the common step, in their fixed order: the
// field that names the reference, and the placement.
struct Relation {
    std::optional<std::string> UiDescriptor::*reference;
    Relate place;
};
// The row order is part of the behaviour: the placements are applied one after another to the same
// node, so where two of them set the same coordinate, the later row decides. bottom1 and left1
// place the node first and then shift it by ex.height2() or ex.width2().
const Relation kRelations[] = {
    {&UiDescriptor::top, relate<&ZZNodeEx::top>},
    {&UiDescriptor::top1, relate<&ZZNodeEx::top1>},
    {&UiDescriptor::bottom, relate<&ZZNodeEx::bottom>},
    {&UiDescriptor::bottom1,
     [](ZZNodeEx& ex, const NodePtr& r, const NodePtr& p) { ex.bottom(r, p).offsetY(ex.height2()); }},
    {&UiDescriptor::left, relate<&ZZNodeEx::left>},
    {&UiDescriptor::left1,
     [](ZZNodeEx& ex, const NodePtr& r, const NodePtr& p) { ex.left(r, p).offsetX(ex.width2()); }},
    {&UiDescriptor::right, relate<&ZZNodeEx::right>},
    {&UiDescriptor::right1, relate<&ZZNodeEx::right1>},
    {&UiDescriptor::centerX, relate<&ZZNodeEx::centerX>},
    {&UiDescriptor::centerY, relate<&ZZNodeEx::centerY>},
    {&UiDescriptor::center, relate<&ZZNodeEx::center>},
    {&UiDescriptor::innerBottom, relate<&ZZNodeEx::innerBottom>},
    {&UiDescriptor::innerTop, relate<&ZZNodeEx::innerTop>},
    {&UiDescriptor::innerLeft, relate<&ZZNodeEx::innerLeft>},
    {&UiDescriptor::innerRight, relate<&ZZNodeEx::innerRight>},
};

// The common step, in its fixed order.
void commonStep(const Ctx& c, const NodePtr& node, const UiMap& map, const NodePtr& placementParent)
{
    // Later lines build on earlier ones: size and scale are set before the relative placements,
    // these may overwrite `x` and `y`, and the offsets shift the outcome. An offset moved further
    // up could be wiped out by a placement. For kinds placed as None, `x` and `y` first take
    // effect here.
    const auto& d = c.d;
    ZZNodeEx ex(c.rt, node);
    const NodePtr& p = placementParent;
    if (d.cntsize)
        node->setContentSize(*d.cntsize);
    c.scale(*node);
    c.positionEach(*node);
    for (const Relation& relation : kRelations) {
        // A reference that is not found is passed over without an error, and the node keeps the
        // position it has.
        if (auto r = found(map, d.*relation.reference))
            relation.place(ex, r, p);
    }
    if (d.offsetX)
        ex.offsetX(*d.offsetX);
    if (d.offsetY)
        ex.offsetY(*d.offsetY);
    if (d.offset)
        ex.offset(*d.offset);
    // Flips reach sprites, and `enable` below reaches widgets; on a node of another class these
    // fields have no effect.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node.get())) {
        if (d.flipX)
            sprite->setFlippedX(*d.flipX);
        if (d.flipY)
            sprite->setFlippedY(*d.flipY);
    }
    // `hd` was read at creation, before this, so a `visibility` of true shows a node that `hd` had
    // hidden.
    if (d.visibility)
        node->setVisible(*d.visibility);
    if (d.enable) {
        if (auto* widget = dynamic_cast<engine::Widget*>(node.get()))
            widget->setEnabled(*d.enable);
    }
    if (d.order)
        node->setLocalZOrder(*d.order);
    if (d.color.isRecord())
        node->setColor(d.color.rgb);
    if (d.cascadeOp)
        node->setCascadeOpacityEnabled(*d.cascadeOp);
    if (d.cascadeClr)
        node->setCascadeColorEnabled(*d.cascadeClr);
}

// How the Style kinds are added: through their own add operation.
template <class T>
void addItself(const NodePtr& node, const NodePtr& target)
{
    // The cast is unchecked. It holds because each row of kKinds that uses addItself pairs it with
    // the maker of the same type.
    std::static_pointer_cast<T>(node)->addTo(target);
}

// Kinds of genOneUi that differ from genUis's.

NodePtr oneSprite(const Ctx& c, std::string_view pathflag)
{
    // Narrower than makeSprite: `res` is a must, and `size` and `rotate` are not read.
    c.need(!c.d.res.empty(), "res");
    auto sprite = imageSprite(c, pathflag);
    if (sprite)
        c.scale(*sprite);
    return sprite;
}

NodePtr oneBitmapLabel(const Ctx& c, std::string_view)
{
    auto label = bitmapLabel(c);
    if (label)
        label->setString(*c.d.txt);
    return label;
}

NodePtr oneClipNode(const Ctx& c, std::string_view)
{
    const auto& d = c.d;
    NodePtr node;
    if (!d.rect.empty()) {
        // The box starts at 0,0, and the content size is set to match it, which makeClipNode does
        // not do.
        const engine::Size size = c.rect2();
        node = engine::ClippingRectangleNode::create({0, 0, size.width, size.height});
        node->setContentSize(size);
    } else {
        node = stencilClip(c);
    }
    c.rt.engine().console().print("GenUiUtil:genUi clipnode\t" + (d.ftg ? std::to_string(*d.ftg) : "nil"));
    return node;
}

// The one table of kinds: the value of `t`; how genUis creates a node of it
// and places it at creation, and whether that reads `hd`; how genOneUi
// creates one, which it always places by x and y together, both required;
// and, for the Style kinds, their own add operation, which genUis adds them
// with instead of addChild.
using Make = NodePtr (*)(const Ctx& c, std::string_view pathflag);
using AddTo = void (*)(const NodePtr& node, const NodePtr& target);
// One row serves both generators, so a new kind takes a maker function and a row. readsHidden
// counts for genOneUi too.
struct Kind {
    std::string_view t;
    Make make;
    Ctx::Place place;
    bool readsHidden;
    Make makeOne;  // null: not a kind of genOneUi
    AddTo addTo;  // null: added with addChild
};
using P = Ctx::Place;
// As an example, color needs both x and y, reads `hd` and gives null in genOneUi. font ignores
// `hd` in both generators. Where the place is None, readsHidden has no effect in genUis, since
// Ctx::place returns before it.
constexpr Kind kKinds[] = {
    {"sp", makeSprite, P::Each, true, oneSprite, nullptr},
    {"btn", makeButton, P::Required, true, oneButton, nullptr},
    {"txt", makeText, P::Each, true, oneText, nullptr},
    {"font", makeBitmapLabel, P::Required, false, oneBitmapLabel, nullptr},
    {"color", makeColorLayer, P::Required, true, nullptr, nullptr},
    {"node", makeNode, P::Each, true, makeNode, nullptr},
    {"clipnode", makeClipNode, P::Each, true, oneClipNode, nullptr},
    {"editbox", makeEditBox, P::Together, true, nullptr, nullptr},
    {"checkbox", makeCheckBox, P::Required, true, nullptr, nullptr},
    {"sp9", makeScale9, P::None, false, nullptr, nullptr},
    {"LabelAtlas", makeLabelAtlas, P::Both, false, nullptr, nullptr},
    {"StyleBtn", makeStyleBtn, P::None, false, nullptr, addItself<StyleBtn>},
    {"StyleLabel", makeStyleLabel, P::None, false, nullptr, addItself<StyleLabel>},
    {"StyleCheckBox", makeStyleCheckBox, P::None, false, nullptr, addItself<StyleCheckBox>},
    {"UIButton", makeUIButton, P::None, false, nullptr, nullptr},
    {"CustomUI", makeCustom, P::None, false, nullptr, nullptr},
    {"slider", makeSlider, P::None, false, nullptr, nullptr},
    {"controlslider", makeControlSlider, P::None, false, nullptr, nullptr},
    {"progress", makeProgress, P::None, false, nullptr, nullptr},
};

// The kind of `t`; null for any other value.
const Kind* kindOf(std::string_view t)
{
    // The match is exact, capitals included: uibutton does not find UIButton.
    for (const Kind& kind : kKinds)
        if (kind.t == t)
            return &kind;
    return nullptr;
}

// The node of the descriptor's kind, placed as the kind is; null when the
// generator (genOneUi when `one`) does not know the kind, or its creation
// gives nothing.
NodePtr create(const Kind* kind, const Ctx& c, std::string_view pathflag, bool one)
{
    // An unknown kind and, for genOneUi, one without makeOne end the same way, as null without an
    // error.
    const Make make = !kind ? nullptr : one ? kind->makeOne : kind->make;
    NodePtr node = make ? make(c, pathflag) : nullptr;
    if (node)
        c.place(*node, one ? P::Required : kind->place, kind->readsHidden);
    return node;
}

}  // namespace

std::string systemFontName(const rt::Runtime& rt)
{
    // Empty when the global holds no text. The global is read at each call, so a change to it
    // reaches the labels made later.
    const std::string* font = rt.global("CFG_SYSTEM_FONT").text();
    return font ? *font : std::string();
}

UiMap GenUiUtil::genUis(const UiList& list, const NodePtr& parent, std::string_view pathflag) const
{
    UiMap map;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Ctx c{rt_, list[i], i, "GenUiUtil:genUis"};
        checkIdentity(c);
        const NodePtr base = parentByTag(c.d, parent);
        const Kind* kind = kindOf(c.d.t);
        NodePtr node = named(c, [&] { return create(kind, c, pathflag, false); });
        if (!node)
            continue;  // the map keeps an earlier node of the name
        // A repeated name replaces the earlier node in the map, but that node is not taken off its
        // parent. References further down the list then mean the new one.
        map.insert_or_assign(c.d.n, node);
        // Without a parent the nodes are returned unadded, even to one another, and the common
        // step is left out, so references, offsets and `order` are not read.
        if (!parent)
            continue;
        // `parent` goes before `ftg`: a node found under that name is both the parent and the
        // frame for placements. Otherwise the tagged child or the given parent serves.
        const NodePtr namedParent = found(map, c.d.parent);
        const NodePtr& placement = namedParent ? namedParent : base;
        named(c, [&] { commonStep(c, node, map, placement); });
        named(c, [&] {
            // addTo takes no `od` or `tg`, so these two fields have no effect on the Style kinds.
            if (kind->addTo) {
                // A `parent` that names no node: not added.
                kind->addTo(node, c.d.parent ? namedParent : base);
            } else {
                placement->addChild(node, c.d.od.value_or(0), c.d.tg.value_or(engine::Node::kInvalidTag));
            }
        });
    }
    return map;
}

NodePtr GenUiUtil::genOneUi(const UiDescriptor& descriptor, const NodePtr& parent, std::string_view pathflag) const
{
    const Ctx c{rt_, descriptor, 0, "GenUiUtil:genOneUi"};
    checkIdentity(c);
    // No common step follows: references, offsets, flips, `visibility` and the like are not read.
    // Without a parent the node is returned unadded.
    NodePtr node = named(c, [&] { return create(kindOf(descriptor.t), c, pathflag, true); });
    const NodePtr base = parentByTag(descriptor, parent);
    if (node && base)
        named(c, [&] {
            base->addChild(node, descriptor.od.value_or(0), descriptor.tg.value_or(engine::Node::kInvalidTag));
        });
    return node;
}

UiDescriptor* GenUiUtil::getUIByName(UiList& list, std::string_view name)
{
    return const_cast<UiDescriptor*>(getUIByName(std::as_const(list), name));
}

const UiDescriptor* GenUiUtil::getUIByName(const UiList& list, std::string_view name)
{
    // The first match counts when a name is repeated, whereas the map from genUis holds the last
    // node made under it.
    for (const UiDescriptor& d : list)
        if (d.n == name)
            return &d;
    return nullptr;
}

std::shared_ptr<GenUiUtil> genUiUtil(const rt::Runtime& rt) { return globalOf<GenUiUtil>(rt, kGlobal); }

std::shared_ptr<GenUiUtil> requireGenUiUtil(rt::Runtime& rt)
{
    return globalOf<GenUiUtil>(rt, kGlobal, "app.utilities.GenUiUtil");
}

rt::Value loadGenUiUtil(rt::Runtime& rt)
{
    // An object already there is kept, so loading again leaves earlier holders and later callers
    // with the same one. The module's own value is empty; users go through the global.
    if (!rt.hasGlobal(kGlobal))
        rt.setGlobal(kGlobal, std::make_shared<GenUiUtil>(rt));
    return {};
}

}  // namespace layer
