/*
 * Builds node trees from lists of `UiDescriptor` and checks where each node ends up, what it reads
 * from its descriptor and how bad input is treated. The tests call `genUis` through the `gen`
 * helpers, which return a map from name to node and normally attach under `root`; the last test
 * covers `genOneUi`, which builds a single node. Two kinds of failure are kept apart: an unusable
 * image or unknown kind gives no node, while a descriptor that lacks a needed field raises an
 * assertion. The parameterised suites run one row per layout field and one per bad descriptor.
 */
#include "app/utilities/GenUiUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/StyleBtn.h"
#include "app/views/StyleLabel.h"
#include "engine/ClippingNode.h"
#include "engine/LayerColor.h"
#include "host/NewButton.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using engine::Node;
using engine::Vec2;
using layer::UiDescriptor;
using layer::UiList;
using layer::UiMap;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kBtn = "BuildInEx/btn_small_blue.png";  // 200 x 70
constexpr const char* kBtnPressed = "BuildInEx/btn_redHint.png";
constexpr const char* kBtnDisabled = "BuildInEx/btn_redgray.png";
constexpr const char* kIcon = "BuildInEx/close_btn.png";  // 60 x 60
constexpr const char* kMissing = "BuildInEx/no_such.png";

class GenUiUtilTest : public testing_support::LayerTest {
protected:
    GenUiUtilTest()
    {
        // Makes the pictures named above findable; without it the image kinds would give no node.
        engine.fileUtils().addSearchPath(LAYER_RES_DIR);
        rt.require("app.utilities.init");
        rt.require("app.views.init");
        // The system font that labels are expected to use: the tests below look for this name on
        // plain texts and on a style button's title.
        rt.setGlobal("CFG_SYSTEM_FONT", "Arial");
        engine.director().runWithScene(scene);
        scene->addChild(root);
    }
    UiMap gen(const UiList& list, const std::shared_ptr<Node>& parent)
    {
        return layer::genUiUtil(rt)->genUis(list, parent);
    }
    UiMap gen(const UiList& list) { return gen(list, root); }
    template <class T>
    std::shared_ptr<T> as(const UiMap& map, const std::string& name)
    {
        auto it = map.find(name);
        // Null stands for two cases, a name that is not in the map and a node of another type, so
        // callers check it before use where they can.
        return it == map.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }
    // The message of the error that generating `list` raises.
    std::string errorOf(const UiList& list)
    {
        // Generation stops at the exception, and the map is lost with it. Without an exception the
        // fixed text comes back, so a comparison with a message fails readably.
        try {
            gen(list);
        } catch (const rt::AssertionError& e) {
            return e.what();
        }
        return "no error";
    }

    // Both exist before the constructor body uses them. Nodes generated without a parent argument
    // go under `root`, not straight into the scene.
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::shared_ptr<Node> root = Node::create();
};

TEST_F(GenUiUtilTest, ChildrenGoUnderTheNodeTaggedFtgOrTheNamedParent)
{
    // `ftg` looks for a node whose `tg` has the same number, and `parent` looks for one by its
    // `n`. `stray` asks for tag 7, which no row has, and so falls back to the given parent.
    const UiList list{
        {.n = "ok", .t = "btn", .tg = 1, .x = 400, .y = 60, .res = {kBtn, kBtnPressed}},
        {.n = "mark", .t = "sp", .ftg = 1, .x = 10, .y = 20, .res = {kIcon}},
        {.n = "box", .t = "node", .tg = 100, .x = 50, .y = 50, .rect = {300, 200}},
        {.n = "a", .t = "node", .ftg = 100},
        {.n = "b", .t = "node", .ftg = 100},
        {.n = "stray", .t = "node", .ftg = 7},
        {.n = "inner", .t = "node", .parent = "box", .x = 5, .y = 5},
        // The layout converts into the named parent's space: centred on the box.
        {.n = "centred", .t = "sp", .parent = "box", .center = "box", .res = {kIcon}},
    };
    const UiMap map = gen(list);
    auto ok = as<zz::NewButton>(map, "ok");
    auto box = as<Node>(map, "box");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 1);
    EXPECT_EQ(map.at("mark")->getParent(), ok.get());
    EXPECT_EQ(map.at("mark")->getPosition(), (Vec2{10, 20}));  // in the button's own space
    EXPECT_EQ(map.at("a")->getParent(), box.get());
    EXPECT_EQ(map.at("b")->getParent(), box.get());
    EXPECT_EQ(map.at("stray")->getParent(), root.get());
    EXPECT_EQ(map.at("inner")->getParent(), box.get());
    EXPECT_EQ(map.at("inner")->getPosition(), (Vec2{5, 5}));
    EXPECT_EQ(map.at("centred")->getParent(), box.get());
    // Half of the box's 300 x 200. In the root's space the same point would be (200, 150), because
    // the box stands at (50, 50).
    EXPECT_EQ(map.at("centred")->getPosition(), (Vec2{150, 100}));
}

// A bar whose top edge lies at y 300 (200 x 60, lower-left corner at (100, 240))
// and an unscaled sprite of 60 x 40 anchored at its centre.
struct LayoutCase {
    const char* name;
    UiDescriptor sprite;
    Vec2 expected;
};

// Lets GoogleTest print a row by its name instead of the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public GenUiUtilTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, LayoutFieldsPlaceAgainstTheReferenceBeforeTheNodeIsAdded)
{
    // A copy, because the parameter is const and the fields common to all rows are filled in here.
    UiDescriptor sprite = GetParam().sprite;
    sprite.n = "sprite";
    sprite.t = "sp";
    // 1 and 2 mark the axes: a field that places one axis must leave the other at its mark, so
    // `top` keeps x at 1 and `left` keeps y at 2.
    sprite.x = 1;
    sprite.y = 2;
    // This size replaces the picture's own 60 x 60, so half the width is 30 and half the height 20
    // in the expected values.
    sprite.cntsize = engine::Size{60, 40};
    sprite.res = {kIcon};
    const UiList list{{.n = "bar", .t = "node", .x = 100, .y = 240, .rect = {200, 60}}, sprite};
    const UiMap map = gen(list);
    EXPECT_EQ(map.at("sprite")->getPosition(), GetParam().expected);
}

// `top` puts the sprite above the bar, 300 + 20 = 320; `top1` puts its centre on the edge, 300;
// `innerTop` keeps it inside, 300 - 20 = 280. The other sides work alike, such as `left` at 100 -
// 30 = 70. At scale 2 the half height is 40, which gives 340. Offsets add up: x is 1 + 3 + 10 = 14
// and y is 320 + 4 + 10 = 334. An unknown reference leaves the position as given.
INSTANTIATE_TEST_SUITE_P(
    Fields, LayoutTest,
    ::testing::Values(
        LayoutCase{"top", {.top = "bar"}, {1, 320}}, LayoutCase{"top1", {.top1 = "bar"}, {1, 300}},
        LayoutCase{"bottom", {.bottom = "bar"}, {1, 220}}, LayoutCase{"bottom1", {.bottom1 = "bar"}, {1, 240}},
        LayoutCase{"left", {.left = "bar"}, {70, 2}}, LayoutCase{"left1", {.left1 = "bar"}, {100, 2}},
        LayoutCase{"right", {.right = "bar"}, {330, 2}}, LayoutCase{"right1", {.right1 = "bar"}, {300, 2}},
        LayoutCase{"innerTop", {.innerTop = "bar"}, {1, 280}}, LayoutCase{"centerY", {.centerY = "bar"}, {1, 270}},
        LayoutCase{"center", {.center = "bar"}, {200, 270}},
        // Scale is set first, so the layout sees the final size.
        LayoutCase{"topScaled", {.scale = 2, .top = "bar"}, {1, 340}},
        // Offsets shift from where the layout put the node.
        LayoutCase{"topWithOffsets", {.top = "bar", .offsetX = 3, .offsetY = 4, .offset = Vec2{10, 10}}, {14, 334}},
        LayoutCase{"unknownReference", {.top = "nothing"}, {1, 2}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GenUiUtilTest, OrderSurvivesOnlyOnTheStyleKinds)
{
    auto style = std::make_shared<const layer::StyleRecord>(layer::StyleRecord{.KeyType = "Label"});
    // `order`, `od` and `zd` are set to different numbers, so the resulting z-order tells which
    // field was used.
    const UiList list{
        {.n = "plain", .t = "node", .order = 5},
        {.n = "btn", .t = "btn", .zd = 7, .x = 0, .y = 0, .res = {kBtn}},
        {.n = "withOd", .t = "node", .od = 3, .order = 5},
        {.n = "styled", .t = "StyleLabel", .od = 9, .tg = 4, .order = 5, .txt = "hi", .style = style},
        {.n = "styledNoOrder", .t = "StyleLabel", .txt = "x", .style = style},
    };
    const UiMap map = gen(list);
    // On a plain node `order` has no effect, nor has `zd` on the button below; `od` is the field
    // that counts there.
    EXPECT_EQ(map.at("plain")->getLocalZOrder(), 0);
    EXPECT_EQ(map.at("btn")->getLocalZOrder(), 0);
    EXPECT_EQ(map.at("withOd")->getLocalZOrder(), 3);
    auto styled = as<layer::StyleLabel>(map, "styled");
    ASSERT_NE(styled, nullptr);
    // The other way round for a style label: `order` 5 holds and `od` 9 is passed over.
    EXPECT_EQ(styled->getLocalZOrder(), 5);
    EXPECT_EQ(styled->getTag(), Node::kInvalidTag);  // `tg` does not apply
    EXPECT_EQ(styled->getParent(), root.get());
    EXPECT_EQ(styled->getString(), "hi");
    EXPECT_EQ(map.at("styledNoOrder")->getLocalZOrder(), 0);
}

TEST_F(GenUiUtilTest, StyleKindsAttachThroughTheirOwnAdd)
{
    const layer::StyleConf conf{{"okStyle", layer::StyleRecord{.KeyType = "Btn", .KeyBtn_Normal = kBtn}}};
    // Loaded before the list is written, because the rows below already call `findStyle`. The
    // manager is handed the address of `conf`, which lives until the test ends.
    layer::styleUIMgr(rt)->load(&conf);
    std::vector<engine::Widget::TouchEventType> events;
    UiList list{
        {.n = "panel", .t = "node", .tg = 2},
        {.n = "ok", .t = "StyleBtn", .ftg = 2, .txt = "OK", .style = layer::findStyle(rt, "okStyle")},
        {.n = "lost", .t = "StyleBtn", .parent = "nowhere", .style = layer::findStyle(rt, "okStyle")},
        {.n = "lostPlain", .t = "node", .parent = "nowhere"},
    };
    // The lookup gives a pointer into `list`, so setting the callback changes the descriptor
    // itself. It has to happen before `gen` reads the list, and `list` is not const for this
    // reason.
    layer::GenUiUtil::getUIByName(list, "ok")->callback = [&](const auto&, auto type) { events.push_back(type); };
    EXPECT_EQ(layer::GenUiUtil::getUIByName(list, "missing"), nullptr);
    const UiMap map = gen(list);

    auto ok = as<layer::StyleBtn>(map, "ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getParent(), map.at("panel").get());
    auto title = std::dynamic_pointer_cast<engine::Label>(ok->getTxt());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "OK");
    EXPECT_EQ(title->getSystemFontName(), "Arial");

    // A `parent` that names no node: the Style kind stays unattached, a plain
    // node falls back to the given parent.
    ASSERT_NE(as<layer::StyleBtn>(map, "lost"), nullptr);
    EXPECT_EQ(map.at("lost")->getParent(), nullptr);
    EXPECT_EQ(map.at("lostPlain")->getParent(), root.get());

    // Puts the button's lower-left corner on its position, so that the touch at (5, 5) lands just
    // inside it.
    ok->setAnchorPoint({0, 0});
    engine.director().injectTouch(engine::EventTouch::EventCode::Began, {5, 5});
    engine.director().injectTouch(engine::EventTouch::EventCode::Ended, {5, 5});
    // One event for the touch that begins and one for its end.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(GenUiUtilTest, ADuplicateNameKeepsBothNodesAndTheMapTheLater)
{
    const UiList list{{.n = "twin", .t = "node", .x = 1}, {.n = "twin", .t = "node", .x = 2}};
    const UiMap map = gen(list);
    // Both twins are on screen although the map has room for one, so the earlier node can no
    // longer be reached by name.
    ASSERT_EQ(root->getChildren().size(), 2u);
    EXPECT_EQ(map.at("twin"), root->getChildren()[1]);
    EXPECT_FLOAT_EQ(root->getChildren()[0]->getPositionX(), 1);
}

TEST_F(GenUiUtilTest, ALaterTwinThatBuildsNothingLeavesTheMapAsItWas)
{
    // Two later twins fail in different ways, one by its picture and one by its kind. Neither may
    // erase the first entry or replace it with null.
    const UiList list{
        {.n = "twin", .t = "node", .x = 1}, {.n = "twin", .t = "sp", .res = {kMissing}}, {.n = "twin", .t = "widget"}};
    const UiMap map = gen(list);
    ASSERT_EQ(root->getChildren().size(), 1u);
    ASSERT_TRUE(map.contains("twin"));
    EXPECT_EQ(map.at("twin"), root->getChildren()[0]) << "the node still on screen stays in the map";
}

TEST_F(GenUiUtilTest, MissingImagesAndUnknownKindsGiveNoNode)
{
    // One row for each way to end up without a node. Some have a good first image and a missing
    // second, which is enough to drop the whole node. `kept` comes last to show that the rows
    // before it do not stop the run.
    const UiList list{
        {.n = "sp", .t = "sp", .res = {kMissing}},
        {.n = "btn", .t = "btn", .x = 0, .y = 0, .res = {kBtn, kMissing}},
        {.n = "nine", .t = "sp9", .res = {kMissing}},
        {.n = "check", .t = "checkbox", .x = 0, .y = 0, .res = {kIcon, kMissing}},
        {.n = "ui", .t = "UIButton", .normal = kMissing},
        {.n = "bar", .t = "progress", .progress = kMissing},
        {.n = "fontless", .t = "font", .x = 0, .y = 0, .txt = "12"},
        {.n = "strange", .t = "widget"},
        {.n = "kept", .t = "sp", .res = {kIcon}},
    };
    const UiMap map = gen(list);
    // A row that built nothing has no entry at all, rather than one that holds null.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.contains("kept"));
    EXPECT_EQ(root->getChildren().size(), 1u);
}

// A descriptor that must be refused, with the whole message expected, so a change of wording fails
// the test too.
struct BadCase {
    const char* name;
    UiDescriptor descriptor;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadDescriptorTest : public GenUiUtilTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDescriptorTest, FailsWithAMessageNamingTheDescriptor)
{
    // The good row in front makes the bad one the second, and the message for a descriptor without
    // a name counts on that: it says #2.
    const UiList list{{.n = "fine", .t = "node"}, GetParam().descriptor};
    EXPECT_EQ(errorOf(list), GetParam().message);
}

// The message names the descriptor by `n` and adds the kind in brackets when there is one. Where
// more than one field is absent it reports one of them: the colour row lacks both `x` and `y` and
// names `x`, and the atlas row lacks both cell sizes and names `itemwidth`.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadDescriptorTest,
    ::testing::Values(
        BadCase{"NoName", {.t = "node"}, "GenUiUtil:genUis, descriptor #2 (node): lacks 'n'"},
        BadCase{"NoKind", {.n = "k"}, "GenUiUtil:genUis, descriptor 'k': lacks 't'"},
        BadCase{"ButtonWithoutRes",
                {.n = "b", .t = "btn", .x = 0, .y = 0},
                "GenUiUtil:genUis, descriptor 'b' (btn): lacks 'res'"},
        BadCase{"ButtonWithoutY",
                {.n = "b", .t = "btn", .x = 0, .res = {kBtn}},
                "GenUiUtil:genUis, descriptor 'b' (btn): lacks 'y'"},
        BadCase{
            "ColorWithoutPosition", {.n = "c", .t = "color"}, "GenUiUtil:genUis, descriptor 'c' (color): lacks 'x'"},
        BadCase{"CheckBoxWithOneImage",
                {.n = "c", .t = "checkbox", .x = 0, .y = 0, .res = {kIcon}},
                "GenUiUtil:genUis, descriptor 'c' (checkbox): 'res' must be {background, cross}"},
        BadCase{"EditBoxWithoutRect",
                {.n = "e", .t = "editbox", .res = {kBtn}},
                "GenUiUtil:genUis, descriptor 'e' (editbox): lacks 'rect'"},
        BadCase{"TextBoxWithoutSize",
                {.n = "t", .t = "txt", .rect = {100, 40}},
                "GenUiUtil:genUis, descriptor 't' (txt): lacks 'size'"},
        BadCase{"NineSliceSpriteWithoutRes",
                {.n = "s", .t = "sp", .size = {100, 50}},
                "GenUiUtil:genUis, descriptor 's' (sp): lacks 'res'"},
        BadCase{"ClipNodeWithShortRect",
                {.n = "c", .t = "clipnode", .rect = {10, 10}},
                "GenUiUtil:genUis, descriptor 'c' (clipnode): 'rect' must be {x, y, w, h}"},
        BadCase{"AlphaOutOfRange",
                {.n = "c", .t = "color", .x = 0, .y = 0, .alpha = 300},
                "GenUiUtil:genUis, descriptor 'c' (color): 'alpha' must lie from 0 to 255"},
        BadCase{"CustomWithoutRef",
                {.n = "c", .t = "CustomUI"},
                "GenUiUtil:genUis, descriptor 'c' (CustomUI): lacks 'ref'"},
        BadCase{"LabelAtlasWithoutCells",
                {.n = "a", .t = "LabelAtlas", .charmap = "digits.png"},
                "GenUiUtil:genUis, descriptor 'a' (LabelAtlas): lacks 'itemwidth'"},
        BadCase{"StyleButtonWithoutStyle",
                {.n = "s", .t = "StyleBtn"},
                "GenUiUtil:genUis, descriptor 's' (StyleBtn): style is nil"},
        BadCase{"StyleLabelWithoutStyle",
                {.n = "s", .t = "StyleLabel"},
                "GenUiUtil:genUis, descriptor 's' (StyleLabel): StyleLabel:init,the target style is not in "
                "gUIBeanStyleConf,you can add it by StyleUIMgr.load"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GenUiUtilTest, KindsReadTheirFields)
{
    auto stencil = Node::create();
    auto custom = Node::create();
    // Rows of the same kind come in pairs or threes that differ in few fields, so each check below
    // can tell a given value from a default.
    const UiList list{
        // clang-format off
        {.n = "two", .t = "btn", .x = 0, .y = 0, .res = {kBtn, kBtnPressed}},
        {.n = "emptyThird", .t = "btn", .x = 0, .y = 0, .res = {kBtn, kBtnPressed, ""}},
        {.n = "three", .t = "btn", .x = 0, .y = 0, .res = {kBtn, kBtnPressed, kBtnDisabled}},
        {.n = "plainTxt", .t = "txt", .color = {1, 2, 3}, .txt = "hello"},
        {.n = "boxTxt", .t = "txt", .size = 20, .txt = "wrapped", .rect = {100, 40}},
        {.n = "leftTxt", .t = "txt", .size = 20, .txt = "x", .rect = {100, 40}, .align = engine::TextHAlignment::Left},
        {.n = "shade", .t = "color", .x = 0, .y = 0},
        {.n = "panel", .t = "color", .x = 10, .y = 10, .size = {300, 200}, .color = {0xEC, 0xE1, 0xC4}},
        {.n = "dim", .t = "color", .x = 0, .y = 0, .color = {0, 0, 0, 150}, .alpha = 50},
        {.n = "bar", .t = "progress", .percent = 70, .progress = kBtn},
        {.n = "phone", .t = "editbox", .x = 5, .y = 6, .res = {kBtn}, .rect = {300, 60}, .mode = engine::EditBox::InputMode::PhoneNumber},
        {.n = "cascade", .t = "node", .cascadeOp = true, .cascadeClr = false},
        {.n = "clip", .t = "clipnode", .rect = {0, 0, 50, 60}},
        {.n = "stencilClip", .t = "clipnode", .stencil = stencil, .inverted = true},
        {.n = "tinted", .t = "sp", .flipX = true, .res = {kIcon}, .color = layer::ColorRecord{.r = 9, .g = 8, .b = 7}},
        {.n = "listTint", .t = "sp", .res = {kIcon}, .color = {9, 8, 7}},
        {.n = "custom", .t = "CustomUI", .ref = custom},
        {.n = "atlas", .t = "LabelAtlas", .txt = "42", .charmap = "digits.png", .itemwidth = 20, .itemheight = 30, .start = 48},
        // clang-format on
    };
    const UiMap map = gen(list);

    EXPECT_EQ(as<engine::Button>(map, "two")->getDisabledImage(), "");
    EXPECT_EQ(as<engine::Button>(map, "emptyThird")->getDisabledImage(), "");
    EXPECT_EQ(as<engine::Button>(map, "three")->getDisabledImage(), kBtnDisabled);

    auto plain = as<engine::Label>(map, "plainTxt");
    // No `size` in the row, so the text falls back to 25. This holds without a `rect`; a text box
    // must give its size, as the bad rows above show.
    EXPECT_FLOAT_EQ(plain->getSystemFontSize(), 25);
    EXPECT_EQ(plain->getSystemFontName(), "Arial");
    // Three colour numbers are enough, and the alpha is then 255.
    EXPECT_EQ(plain->getTextColor(), (engine::Color4B{1, 2, 3, 255}));
    auto boxed = as<engine::Label>(map, "boxTxt");
    // The `rect` of a text becomes the label's box, and the text is centred in it both ways unless
    // `align` says otherwise.
    EXPECT_EQ(boxed->getDimensions(), (engine::Size{100, 40}));
    EXPECT_EQ(boxed->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(boxed->getVerticalAlignment(), engine::TextVAlignment::Center);
    EXPECT_EQ(as<engine::Label>(map, "leftTxt")->getHorizontalAlignment(), engine::TextHAlignment::Left);

    auto shade = as<engine::LayerColor>(map, "shade");
    // A colour layer without `color` and `size` is half-transparent black over the visible screen.
    EXPECT_EQ(shade->getColor4B(), (engine::Color4B{0, 0, 0, 128}));
    EXPECT_EQ(shade->getContentSize(), engine.director().getVisibleSize());
    auto panel = as<engine::LayerColor>(map, "panel");
    EXPECT_EQ(panel->getColor4B(), (engine::Color4B{0xEC, 0xE1, 0xC4, 255}));
    EXPECT_EQ(panel->getContentSize(), (engine::Size{300, 200}));
    EXPECT_EQ(panel->getBoundingBox().origin, (Vec2{10, 10}));  // placed by its lower-left corner
    // The fourth colour number wins over `alpha`: 150 stays and 50 is passed over.
    EXPECT_EQ(as<engine::LayerColor>(map, "dim")->getColor4B().a, 150);

    auto bar = as<engine::ProgressTimer>(map, "bar");
    EXPECT_FLOAT_EQ(bar->getPercentage(), 70);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    auto phone = as<engine::EditBox>(map, "phone");
    EXPECT_EQ(phone->getInputMode(), engine::EditBox::InputMode::PhoneNumber);
    EXPECT_EQ(phone->getPosition(), (Vec2{5, 6}));

    EXPECT_TRUE(map.at("cascade")->isCascadeOpacityEnabled());
    EXPECT_FALSE(map.at("cascade")->isCascadeColorEnabled());
    EXPECT_EQ(as<engine::ClippingRectangleNode>(map, "clip")->getClippingRegion(), engine::Rect(0, 0, 50, 60));
    auto stencilClip = as<engine::ClippingNode>(map, "stencilClip");
    // A `stencil` makes the clip node a `ClippingNode` that holds this very node; the row with a
    // `rect` gave a `ClippingRectangleNode`.
    EXPECT_EQ(stencilClip->getStencil(), stencil);
    EXPECT_TRUE(stencilClip->isInverted());

    auto tinted = as<engine::Sprite>(map, "tinted");
    EXPECT_TRUE(tinted->isFlippedX());
    EXPECT_EQ(tinted->getColor(), (engine::Color3B{9, 8, 7}));
    EXPECT_EQ(map.at("listTint")->getColor(), engine::Color3B{});  // a list is not a node colour
    // The node from `ref` goes into the map and under the parent itself, not as a copy.
    EXPECT_EQ(map.at("custom"), custom);
    EXPECT_EQ(custom->getParent(), root.get());
    auto atlas = as<engine::Label>(map, "atlas");
    EXPECT_EQ(atlas->getString(), "42");
    EXPECT_EQ(atlas->getAnchorPoint(), (Vec2{0, 0}));
}

TEST_F(GenUiUtilTest, WithoutAParentNodesAreOnlyCreated)
{
    // The rows ask for a layout, an offset, a parent and an order, and each of these must stay
    // without effect when no parent is given.
    const UiList list{{.n = "a", .t = "sp", .x = 5, .y = 5, .top = "b", .offsetX = 100, .res = {kIcon}},
                      {.n = "b", .t = "node", .parent = "a", .order = 3}};
    const UiMap map = gen(list, nullptr);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("a")->getPosition(), (Vec2{5, 5}));  // the kind's own settings only
    EXPECT_EQ(map.at("a")->getParent(), nullptr);
    EXPECT_EQ(map.at("b")->getParent(), nullptr);
    EXPECT_EQ(map.at("b")->getLocalZOrder(), 0);
}

TEST_F(GenUiUtilTest, GenOneUiBuildsOneNodeOfSixKinds)
{
    auto util = layer::genUiUtil(rt);
    auto holder = Node::create();
    // The third argument is the tag, so this child of `root` is what `ftg = 5` finds below. The
    // holder was added by hand and not generated, so the search goes through the parent's existing
    // children.
    root->addChild(holder, 0, 5);

    auto clip = util->genOneUi(
        {.n = "c", .t = "clipnode", .ftg = 5, .od = 2, .tg = 8, .x = 1, .y = 2, .rect = {50, 60}}, root);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(lines.back(), "GenUiUtil:genUi clipnode\t5");
    EXPECT_EQ(clip->getParent(), holder.get());
    EXPECT_EQ(clip->getLocalZOrder(), 2);
    EXPECT_EQ(clip->getTag(), 8);
    // Two numbers in `rect` are read as width and height here, with the region starting at (0, 0).
    // `genUis` wants four numbers for the same kind.
    EXPECT_EQ(clip->getContentSize(), (engine::Size{50, 60}));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ClippingRectangleNode>(clip)->getClippingRegion(),
              engine::Rect(0, 0, 50, 60));

    // The third argument is put in front of the image name, which gives the same picture as
    // `kIcon`.
    auto sprite = util->genOneUi({.n = "s", .t = "sp", .x = 3, .y = 4, .res = {"close_btn.png"}, .size = {999, 999}},
                                 nullptr, "BuildInEx/");
    ASSERT_NE(std::dynamic_pointer_cast<engine::Sprite>(sprite), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Scale9Sprite>(sprite), nullptr);  // `size` is ignored
    EXPECT_EQ(sprite->getPosition(), (Vec2{3, 4}));

    auto label = std::dynamic_pointer_cast<engine::Label>(
        util->genOneUi({.n = "t", .t = "txt", .x = 0, .y = 0, .size = 18, .txt = "x"}, nullptr));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18);
    // `genOneUi` has no fallback for the text size, unlike `genUis`, which uses 25.
    EXPECT_THROW(util->genOneUi({.n = "t", .t = "txt", .x = 0, .y = 0, .txt = "x"}, nullptr), rt::AssertionError);

    // The picture exists, so the null comes from the kind: `genUis` builds `progress`, this method
    // does not. The next line has a supported kind and fails on the picture.
    EXPECT_EQ(util->genOneUi({.n = "p", .t = "progress", .progress = kBtn}, root), nullptr);
    EXPECT_EQ(util->genOneUi({.n = "s", .t = "sp", .x = 0, .y = 0, .res = {kMissing}}, root), nullptr);
}

}  // namespace
