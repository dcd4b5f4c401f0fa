/*
 * Drives a check box both by taps sent through the shared widget fixture and by its setters, and
 * logs each listener call together with the state the sender reports at that moment. The first
 * test covers toggling, the hit area and changes that stay silent; the second covers image loading
 * and how it fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/CheckBox.h"

namespace {

using engine::CheckBox;

constexpr const char* kBackground = "BuildInEx/close_btn.png";  // 60 x 60
constexpr const char* kCross = "BuildInEx/RewardDefault.png";

class CheckBoxTest : public engine_test::WidgetTest {};

TEST_F(CheckBoxTest, ATapTogglesAndTellsTheListener)
{
    auto box = CheckBox::create(director, kBackground, kCross);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getContentSize(), (engine::Size{60, 60}));
    box->setPosition(100, 100);
    scene->addChild(box);
    std::vector<std::string> log;
    box->addEventListener([&](const std::shared_ptr<CheckBox>& sender, CheckBox::EventType type) {
        log.push_back(std::string(type == CheckBox::EventType::Selected ? "selected " : "unselected ")
                      + (sender->isSelected() ? "on" : "off"));
    });

    tapAt({100, 100});
    // The 60 x 60 box is centred on (100, 100) and so spans 70 to 130 on both axes: (129, 71) is
    // just inside a corner, and (131, 100) below is just outside.
    tapAt({129, 71});
    EXPECT_EQ(log, (std::vector<std::string>{"selected on", "unselected off"}));

    box->setSelected(true);  // silent
    EXPECT_EQ(log.size(), 2u);
    EXPECT_THAT(box->describe(), testing::HasSubstr(" selected"));

    tapAt({131, 100});  // outside
    box->setEnabled(false);
    tapAt({100, 100});
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(box->isSelected());
}

TEST_F(CheckBoxTest, LoadsFiveImagesOrFails)
{
    EXPECT_EQ(CheckBox::create(director, kBackground, "missing.png"), nullptr);
    auto box = CheckBox::create(director, kBackground, kBackground, kCross, kBackground, kCross);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getCrossDisabledImage(), kCross);
    // A box initialised without images is valid but empty; the background loaded later gives it
    // its size.
    auto later = std::make_shared<CheckBox>();
    ASSERT_TRUE(later->init(director));
    EXPECT_TRUE(later->getBackgroundImage().empty());
    EXPECT_TRUE(later->loadTextureBackGround(director.getTextureCache(), kCross));
    EXPECT_EQ(later->getContentSize(), (engine::Size{200, 200}));
}

}  // namespace
