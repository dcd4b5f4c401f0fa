// The widget samples: the mention field and the rich-text demo.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/InputTextLayer.h"
#include "app/views/SuperRichTextDemo.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/LayerTest.h"
#include "support/NodeSearch.h"

namespace {

using namespace testing_support;
using ::testing::ElementsAre;

class WidgetSamplesTest : public LayerTest {
protected:
    WidgetSamplesTest()
    {
        // cclog prints at level 3 only, and the first test reads the logged text from `lines`, so
        // the level is raised before a layer exists.
        rt.setGlobal("DEBUG", 3);
        // Where the boot finds the layer's pictures.
        engine.fileUtils().addSearchPath("scripts/res/");
        // The scene must already exist here. It does, because its default initializer runs before
        // the constructor body.
        engine.director().runWithScene(scene);
    }
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(WidgetSamplesTest, TheNameLabelOpensTheKeyboardWithAMention)
{
    auto layer = layer::InputTextLayer::create(rt);
    scene->addChild(layer);
    auto field = layer->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "Input Input Input");
    EXPECT_EQ(field->getFontSize(), 32);
    EXPECT_EQ(field->getLocalZOrder(), 100);
    EXPECT_EQ(field->getContentSize(), (engine::Size{500, 300}));
    EXPECT_EQ(field->getTextAreaSize(), (engine::Size{500, 300}));
    EXPECT_EQ(field->getDismissSize(), (engine::Size{500, 300}));
    EXPECT_FALSE(field->isTextIgnoreAnchorPointForPosition());
    EXPECT_EQ(field->getTextVerticalAlignment(), engine::TextVAlignment::Top);
    // The field's direct parent must be the sprite that draws the edge. The cast yields null for
    // any other node type, which the assertion below catches.
    const auto* frame = dynamic_cast<const engine::Scale9Sprite*>(field->getParent());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getImageName(), "Chat/chat_txt_edge.png");
    EXPECT_EQ(frame->getContentSize(), (engine::Size{500, 300}));

    // Lifted outside the label: nothing.
    auto label = layer->getNameLabel();
    engine.director().injectTouch(engine::EventTouch::EventCode::Began, worldCentre(*label));
    engine.director().injectTouch(engine::EventTouch::EventCode::Ended, {5, 5});
    EXPECT_EQ(field->getString(), "");
    EXPECT_FALSE(field->isAttached());

    // A press and release on the label both attach the field to the keyboard and insert the
    // mention, so the trailing space of "@Xiaoming " is there before any typing.
    tapNode(engine.director(), label);
    EXPECT_TRUE(field->isAttached());
    EXPECT_EQ(field->getString(), "@Xiaoming ");
    // Each insert logs the text so far.
    field->insertText("hi");
    field->insertText("\x1b[8m");
    // The tap accounts for the first line and the two inserts for the others. The escape byte is
    // logged as the visible characters \x1b, hence the raw string literal.
    EXPECT_THAT(lines, ElementsAre("@Xiaoming ", "@Xiaoming hi", R"(@Xiaoming hi\x1b[8m)"));
}

TEST_F(WidgetSamplesTest, TheRichTextDemoRendersAnAnnouncementAndALine)
{
    auto demo = layer::SuperRichTextDemo::create(rt);
    scene->addChild(demo);
    EXPECT_TRUE(demo->getChildren().empty()) << "it builds nothing by itself";
    EXPECT_EQ(demo->getColor4B(), (engine::Color4B{255, 255, 255, 255}));

    auto announcement = demo->createRichLayer();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->lineCount(), 7u);
    // The expected size is derived from the parent rather than fixed: the rich layer takes 90% of
    // its picture in both directions.
    const engine::Size picture = announcement->getParent()->getContentSize();
    EXPECT_FLOAT_EQ(announcement->getContentSize().width, picture.width * 0.9f);
    EXPECT_FLOAT_EQ(announcement->getContentSize().height, picture.height * 0.9f);
    const auto title = std::dynamic_pointer_cast<engine::Label>(announcement->getChildren().front());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getColor(), (engine::Color3B{0xff, 0xf0, 0x52}));
    EXPECT_GT(title->getPositionX(), 0) << "centred";
    // Seven labels for seven lines: in this text each line is a single run, unlike the line built
    // below.
    EXPECT_EQ(labelTexts(announcement).size(), 7u);

    auto line = demo->createALine();
    EXPECT_EQ(line->lineCount(), 1u);
    EXPECT_EQ(line->getContentSize(), (engine::Size{500, 30}));
    EXPECT_EQ(line->getColor(), (engine::Color3B{0xd3, 0x7f, 0xf6}));
    // One line can hold several runs. The spaces belong to the first two texts, so the labels join
    // without a gap of their own.
    EXPECT_THAT(labelTexts(line), ElementsAre("Lucky ", "player ", "wins!"));
    for (const auto& run : line->getChildren())
        EXPECT_FLOAT_EQ(run->getPositionY(), 30) << "one line";
    // Building both texts logs nothing, even at level 3.
    EXPECT_TRUE(lines.empty());
}

}  // namespace
