/*
 * Builds buttons, check boxes and labels from style records and checks the images, fonts, colours
 * and positions they end up with. The fixture adds the resource folder to the search path and runs
 * a scene, so images load and injected touches reach widgets added to that scene. Bad use and bad
 * data part ways here: a missing record or required field raises an assertion with a fixed text,
 * while an image file that can't be found makes create return null. Most tests build their own
 * small record, since a field left out is often the case under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/views/StyleBtn.h"
#include "app/views/StyleCheckBox.h"
#include "app/views/StyleLabel.h"
#include "app/views/StyleUIMgr.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using engine::Vec2;
using layer::StyleBtn;
using layer::StyleCheckBox;
using layer::StyleLabel;
using layer::StyleRecord;
using Code = engine::EventTouch::EventCode;
using TouchType = engine::Widget::TouchEventType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kNormal = "BuildInEx/btn_small_blue.png";  // 200 x 70
constexpr const char* kPressed = "BuildInEx/btn_redHint.png";
constexpr const char* kDisabled = "BuildInEx/btn_redgray.png";
constexpr const char* kClick = "BuildInEx/Audio_Button_Click.ogg";

// Has all five images a check box needs. Tests that want a faulty style copy it and change one
// field, so the shared record stays complete.
const StyleRecord kCheckStyle{.KeyType = "Checkbox",
                              .KeyAnchorP = Vec2{0, 0},
                              .KeyCb_Bg = "BuildInEx/close_btn.png",
                              .KeyCb_BgSelected = "BuildInEx/RewardDefault.png",
                              .KeyCb_BgDisabled = "BuildInEx/btn_redgray.png",
                              .KeyCb_Crs = "BuildInEx/btn_redHint.png",
                              .KeyCb_FrntCrsDisabled = "BuildInEx/btn_small_blue.png"};

class StyleWidgetsTest : public testing_support::LayerTest {
protected:
    // The scene member has its own initializer, so it exists before this body hands it to the
    // director. The search path must be set before any widget is created, because the image names
    // are relative to it.
    StyleWidgetsTest()
    {
        engine.fileUtils().addSearchPath(LAYER_RES_DIR);
        rt.require("app.views.init");
        engine.director().runWithScene(scene);
    }

    // The message of the error that `f` raises.
    template <class F>
    static std::string errorOf(F&& f)
    {
        // Only AssertionError is turned into text; any other exception passes through and fails
        // the test.
        try {
            f();
        } catch (const rt::AssertionError& e) {
            return e.what();
        }
        // A call that raises nothing yields this text, so the comparison fails with a readable
        // difference.
        return "no error";
    }
    // Both touches are at the same point with no move between them, so a widget under it gets
    // exactly Began and then Ended.
    void tap(Vec2 at)
    {
        engine.director().injectTouch(Code::Began, at);
        engine.director().injectTouch(Code::Ended, at);
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(StyleWidgetsTest, ButtonTakesImagesAndAnchorFromItsStyle)
{
    // The anchor of 0, 0 differs from the default of one half, so the check below proves that the
    // value came from the style.
    const StyleRecord style{.KeyType = "Btn",
                            .KeyAnchorP = Vec2{0, 0},
                            .KeyBtn_Normal = kNormal,
                            .KeyBtn_Selected = kPressed,
                            .KeyBtn_Disabled = kDisabled};
    auto button = StyleBtn::create(rt, &style);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImage(), kNormal);
    EXPECT_EQ(button->getPressedImage(), kPressed);
    EXPECT_EQ(button->getDisabledImage(), kDisabled);
    EXPECT_EQ(button->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(button->getPosition(), (Vec2{0, 0}));
    // The record names no size; the button takes that of its normal image.
    EXPECT_EQ(button->getContentSize(), (engine::Size{200, 70}));

    // "BeanType" is not checked; the optional images may be absent.
    const StyleRecord bare{.KeyBtn_Normal = kNormal};
    auto plain = StyleBtn::create(rt, &bare);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPressedImage(), "");
    // With no anchor in the record the widget keeps its centre anchor.
    EXPECT_EQ(plain->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    // The field is set but the file can't be found, so the result is null and no assertion is
    // raised.
    const StyleRecord missing{.KeyBtn_Normal = "BuildInEx/no_such.png"};
    EXPECT_EQ(StyleBtn::create(rt, &missing), nullptr);
}

TEST_F(StyleWidgetsTest, MisusedWidgetsRaiseTheirFixedTexts)
{
    // Has no KeyBtn_Normal, which is what a button can't do without.
    const StyleRecord label{.KeyType = "Label", .KeyLbl_Type = "SysFnt"};
    const StyleRecord button{.KeyType = "Btn", .KeyBtn_Normal = kNormal};
    // The copy lacks just one of the five images, which shows that a check box takes none of them
    // as optional, unlike a button with its pressed and disabled images.
    StyleRecord noFrontCrossDisabled = kCheckStyle;
    noFrontCrossDisabled.KeyCb_FrntCrsDisabled.reset();

    EXPECT_EQ(errorOf([&] { StyleBtn::create(rt, nullptr); }), "style is nil");
    EXPECT_EQ(errorOf([&] { StyleBtn::create(rt, &label); }), StyleBtn::kStyleHint);
    EXPECT_EQ(errorOf([&] { StyleCheckBox::create(rt, nullptr); }),
              "StyleCheckBox:setStyle, the target style is not in gUIBeanStyleConf,you can add it by "
              "StyleUIMgr.load");
    EXPECT_EQ(errorOf([&] { StyleCheckBox::create(rt, &noFrontCrossDisabled); }), StyleCheckBox::kStyleHint);
    const std::string kNoLabelStyle
        = "StyleLabel:init,the target style is not in gUIBeanStyleConf,you can add it by StyleUIMgr.load";
    EXPECT_EQ(errorOf([&] { StyleLabel::create(nullptr); }), kNoLabelStyle);
    // A record of another kind is treated like no record at all, with the same text.
    EXPECT_EQ(errorOf([&] { StyleLabel::create(&button); }), kNoLabelStyle);

    // Both widgets are created from good styles, so the errors below can come only from the null
    // content node.
    auto b = StyleBtn::create(rt, &button);
    auto c = StyleCheckBox::create(rt, &kCheckStyle);
    EXPECT_EQ(errorOf([&] { b->setTxt(nullptr); }), "StyleBtn:setTxt,txt must be not nil");
    EXPECT_EQ(errorOf([&] { c->setTxt(nullptr); }), "StyleCheckBox:setTxt,txt must be not nil");

    // Both hints are framed by lines of 22 "*".
    const std::string frame(22, '*');
    for (std::string_view hint : {StyleBtn::kStyleHint, StyleCheckBox::kStyleHint}) {
        EXPECT_THAT(std::string(hint), StartsWith(frame + "\n"));
        // The last 23 characters are one newline and the 22 stars, so the closing frame stands on
        // a line of its own.
        EXPECT_EQ(hint.substr(hint.size() - 23), "\n" + frame);
    }
}

TEST_F(StyleWidgetsTest, ButtonPlaysItsClickSoundOnBeganAndPassesEveryEvent)
{
    // With the anchor at 0, 0 and no position set, the 200 x 70 button has its lower left corner
    // at the origin, so the tap at 10, 10 lands on it.
    const StyleRecord withSound{.KeyAnchorP = Vec2{0, 0}, .KeyBtn_Normal = kNormal, .KeyBtn_ClickEffect = kClick};
    const StyleRecord silent{.KeyAnchorP = Vec2{0, 0}, .KeyBtn_Normal = kNormal};
    std::vector<TouchType> events;
    std::vector<std::shared_ptr<engine::Widget>> senders;
    // Keeps both vectors by reference, so they must stay alive as long as a button may still call
    // it.
    auto record = [&](const std::shared_ptr<engine::Widget>& sender, TouchType type) {
        senders.push_back(sender);
        events.push_back(type);
    };

    // addTo returns the widget itself, which lets creation and adding be chained and the button
    // still be kept.
    auto loud = StyleBtn::create(rt, &withSound, record)->addTo(scene);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre(TouchType::Began, TouchType::Ended));
    EXPECT_EQ(senders[0], loud);
    // A whole tap has gone through, yet one sound was started: Began plays it and Ended does not.
    EXPECT_EQ(engine.audio().instanceCount(), 1u);
    // Takes the button with sound out of the scene, so the next tap can't reach it and add to the
    // events or the sound count.
    loud->removeFromParent();

    events.clear();
    StyleBtn::create(rt, &silent, record)->addTo(scene);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre(TouchType::Began, TouchType::Ended));
    // The count runs on through the test. The silent button leaves it at 1, and the last button
    // brings it to 2.
    EXPECT_EQ(engine.audio().instanceCount(), 1u);

    // No callback: the sound still plays.
    StyleBtn::create(rt, &withSound)->addTo(scene);
    tap({10, 10});
    EXPECT_EQ(engine.audio().instanceCount(), 2u);
}

TEST_F(StyleWidgetsTest, ContentNodeSitsAtTheCentreTakesTheColourAndOffsetsAddUp)
{
    const StyleRecord style{.KeyBtn_Normal = kNormal};
    auto txt = engine::Node::create();
    auto button = StyleBtn::create(rt, &style, {}, txt);
    ASSERT_EQ(button->getTxt(), txt);
    EXPECT_EQ(txt->getParent(), button.get());
    // The middle of the 200 x 70 button: 200 / 2 = 100 and 70 / 2 = 35.
    EXPECT_EQ(txt->getPosition(), (Vec2{100, 35}));

    // Each call moves the node from where it stands, not from the centre. Two moves by 10, 10 give
    // 100 + 20 = 120 and 35 + 20 = 55. The calls with a string or a nil value add nothing, not
    // even for the argument that is a number.
    button->setTxtOffset(10, 10);
    button->setTxtOffset(10, 10);
    button->setTxtOffset("5", 5);
    button->setTxtOffset(5, rt::Value());
    EXPECT_EQ(txt->getPosition(), (Vec2{120, 55}));

    button->setColor({100, 50, 0});
    button->setOpacity(128);
    // Colour and opacity were set on the button only; the content node shows them because they are
    // passed down to children.
    EXPECT_EQ(txt->getDisplayedColor(), (engine::Color3B{100, 50, 0}));
    EXPECT_EQ(txt->getDisplayedOpacity(), 128);

    // A second content node is added beside the first and becomes the kept one.
    auto second = engine::Node::create();
    button->setTxt(second);
    EXPECT_EQ(button->getTxt(), second);
    // Replacing the content node does not remove the old one, so both remain children while getTxt
    // and later offsets refer to the new one.
    EXPECT_EQ(button->getChildren().size(), 2u);

    auto box = StyleCheckBox::create(rt, &kCheckStyle);
    box->setTxtOffset(1, 1);  // no content node: nothing to move
    auto cbTxt = engine::Node::create();
    box->setTxt(cbTxt);
    box->setTxtOffset(-10, 4);
    // The centre is 30, 30, so the offset gives 30 - 10 = 20 and 30 + 4 = 34. The earlier offset
    // of 1, 1 was not saved up for the node, or the result would be 21, 35.
    EXPECT_EQ(cbTxt->getPosition(), (Vec2{20, 34}));  // the background is 60 x 60
}

TEST_F(StyleWidgetsTest, AddToKeepsTheWidgetsOwnZOrderAndNeedsAParent)
{
    const StyleRecord btnStyle{.KeyBtn_Normal = kNormal};
    const StyleRecord lblStyle{.KeyType = "Label"};
    auto button = StyleBtn::create(rt, &btnStyle);
    auto box = StyleCheckBox::create(rt, &kCheckStyle);
    auto label = StyleLabel::create(&lblStyle, "hi");
    // A null parent gives a null result, which breaks a chained call, but the widget itself is
    // unharmed and can be added later, as below.
    EXPECT_EQ(button->addTo(nullptr), nullptr);
    EXPECT_EQ(box->addTo(nullptr), nullptr);
    EXPECT_EQ(label->addTo(nullptr), nullptr);
    EXPECT_EQ(button->getParent(), nullptr);

    // Set before adding: addTo must pass the widget's present order on and not reset it to 0.
    button->setLocalZOrder(5);
    EXPECT_EQ(button->addTo(scene), button);
    EXPECT_EQ(box->addTo(scene), box);
    EXPECT_EQ(label->addTo(scene), label);
    EXPECT_EQ(button->getLocalZOrder(), 5);
    EXPECT_EQ(box->getLocalZOrder(), 0);
    // Adding gives the widget no tag either.
    EXPECT_EQ(button->getTag(), engine::Node::kInvalidTag);
    EXPECT_EQ(label->getParent(), scene.get());
}

TEST_F(StyleWidgetsTest, CheckBoxLoadsItsFiveImagesAndReportsSelection)
{
    std::vector<engine::CheckBox::EventType> events;
    // The callback gets the box and the kind of change; only the kind is recorded, as the order of
    // changes is what matters.
    auto box = StyleCheckBox::create(
        rt, &kCheckStyle,
        [&](const std::shared_ptr<engine::CheckBox>&, engine::CheckBox::EventType type) { events.push_back(type); });
    ASSERT_NE(box, nullptr);
    // The five getters are compared one by one, so two images swapped on the way from the record
    // to the widget would show up.
    EXPECT_EQ(box->getBackgroundImage(), *kCheckStyle.KeyCb_Bg);
    EXPECT_EQ(box->getBackgroundSelectedImage(), *kCheckStyle.KeyCb_BgSelected);
    EXPECT_EQ(box->getCrossImage(), *kCheckStyle.KeyCb_Crs);
    EXPECT_EQ(box->getBackgroundDisabledImage(), *kCheckStyle.KeyCb_BgDisabled);
    EXPECT_EQ(box->getCrossDisabledImage(), *kCheckStyle.KeyCb_FrntCrsDisabled);
    EXPECT_EQ(box->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_TRUE(box->isTouchEnabled());

    box->addTo(scene);
    // The box is 60 x 60 with its corner at the origin, so 30, 30 is its middle. The first tap
    // selects it and the second clears it again.
    tap({30, 30});
    tap({30, 30});
    EXPECT_THAT(events, ElementsAre(engine::CheckBox::EventType::Selected, engine::CheckBox::EventType::Unselected));

    StyleRecord missingImage = kCheckStyle;
    // One file that can't be found is enough to make the whole creation fail with null.
    missingImage.KeyCb_Crs = "BuildInEx/no_such.png";
    EXPECT_EQ(StyleCheckBox::create(rt, &missingImage), nullptr);
}

TEST_F(StyleWidgetsTest, LabelAppliesItsKindsFontAndTheCommonSettings)
{
    const StyleRecord sys{.KeyType = "Label", .KeyLbl_Type = "SysFnt", .KeyLbl_SysFnt = "Arial"};
    auto a = StyleLabel::create(&sys, "text");
    EXPECT_EQ(a->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(a->getSystemFontName(), "Arial");
    // The record gives no size, so the label falls back to 24.
    EXPECT_FLOAT_EQ(a->getSystemFontSize(), 24);
    EXPECT_EQ(a->getString(), "text");

    // A TTF label takes file and size from this one struct instead of the separate font fields.
    engine::TTFConfig font;
    font.fontFilePath = "f.ttf";
    font.fontSize = 30;
    const StyleRecord ttf{.KeyType = "Label",
                          .KeyLbl_Type = "TTF",
                          .KeyLbl_TTFConf = font,
                          .KeyLbl_TxtClr = engine::Color4B{1, 2, 3, 4},
                          .KeyLbl_OutLineClr = engine::Color4B{9, 9, 9, 9},
                          .KeyLbl_ShdwClr = engine::Color4B{5, 5, 5, 5},
                          .KeyLbl_ShdwOffset = engine::Size{2, -2},
                          .KeyLbl_ClipMargin = false,
                          .KeyLbl_LineBreakWithOutSpace = true};
    // The text may be left out; the style is applied all the same.
    auto b = StyleLabel::create(&ttf);
    EXPECT_EQ(b->getKind(), engine::Label::Kind::TTF);
    EXPECT_EQ(b->getTTFConfig().fontFilePath, "f.ttf");
    EXPECT_EQ(b->getTextColor(), (engine::Color4B{1, 2, 3, 4}));
    EXPECT_FALSE(b->getOutline().has_value());  // a colour without a width
    ASSERT_TRUE(b->getShadow().has_value());
    // The shadow has both a colour and an offset here, while the outline above has a colour only
    // and so is not drawn.
    EXPECT_EQ(b->getShadow()->offset, (engine::Size{2, -2}));
    EXPECT_FALSE(b->isClipMarginEnabled());
    EXPECT_TRUE(b->isLineBreakWithoutSpace());

    const StyleRecord bm{.KeyType = "Label",
                         .KeyAnchorP = Vec2{0, 1},
                         .KeyOpacity = 100,
                         .KeyLbl_Type = "BMFnt",
                         .KeyLbl_BMFnt = "num.fnt",
                         .KeyLbl_FntSize = 50,
                         .KeyLbl_TxtClr = engine::Color4B{10, 20, 30, 40},
                         .KeyLbl_GlowClr = engine::Color4B{7, 7, 7, 7},
                         .KeyLbl_OutLineSize = 2,
                         .KeyLbl_OutLineClr = engine::Color4B{9, 9, 9, 9},
                         .KeyLbl_HAlgn = engine::TextHAlignment::Right,
                         .KeyLbl_VAlgn = engine::TextVAlignment::Bottom,
                         .KeyLbl_Dimens = engine::Size{300, 100}};
    auto c = StyleLabel::create(&bm, "12");
    EXPECT_EQ(c->getKind(), engine::Label::Kind::BMFont);
    EXPECT_EQ(c->getBMFontFilePath(), "num.fnt");
    // A bitmap font label takes the text colour as its node colour, which has no alpha: 10, 20, 30
    // arrive and the 40 is dropped. The text colour itself keeps its default value.
    EXPECT_EQ(c->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(c->getTextColor(), engine::Color4B{});
    // Now the width is given along with the colour, so the outline exists.
    ASSERT_TRUE(c->getOutline().has_value());
    EXPECT_EQ(c->getOutline()->size, 2);
    EXPECT_EQ(c->getGlow(), (engine::Color4B{7, 7, 7, 7}));
    EXPECT_EQ(c->getHorizontalAlignment(), engine::TextHAlignment::Right);
    EXPECT_EQ(c->getVerticalAlignment(), engine::TextVAlignment::Bottom);
    EXPECT_EQ(c->getDimensions(), (engine::Size{300, 100}));
    EXPECT_EQ(c->getAnchorPoint(), (Vec2{0, 1}));
    // Comes from KeyOpacity; the alpha of 40 in the text colour has no part in it.
    EXPECT_EQ(c->getOpacity(), 100);

    // A character map needs the file, the item width and height and the start value together.
    const StyleRecord map{.KeyType = "Label",
                          .KeyLbl_Type = "CharMap",
                          .KeyLbl_CharMap = "digits.png",
                          .KeyLbl_ItemW = 20,
                          .KeyLbl_ItemH = 30,
                          .KeyLbl_Strt = 48};
    auto d = StyleLabel::create(&map, "42");
    EXPECT_EQ(d->getKind(), engine::Label::Kind::CharMap);
    EXPECT_EQ(d->getCharMapFile(), "digits.png");
    EXPECT_EQ(d->getCharMapStart(), 48);
    StyleRecord partialMap = map;
    partialMap.KeyLbl_Strt.reset();
    // With the start value missing the character map is not applied, and the label stays of the
    // kind it has without any font set. No error is raised and the label is still created.
    EXPECT_EQ(StyleLabel::create(&partialMap)->getKind(), engine::Label::Kind::SystemFont);

    // No kind, or an unknown one: no font; the common settings still apply.
    const StyleRecord none{.KeyType = "Label", .KeyLbl_Type = "Fancy", .KeyLbl_Width = 120};
    auto e = StyleLabel::create(&none, "x");
    EXPECT_EQ(e->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(e->getSystemFontName(), "");
    // KeyLbl_Width works without KeyLbl_Dimens, and the unknown kind did not stop it from being
    // applied.
    EXPECT_FLOAT_EQ(e->getDimensions().width, 120);
}

}  // namespace
