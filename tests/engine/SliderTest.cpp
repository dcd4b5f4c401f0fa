/*
 * Checks Slider, ControlSlider and ProgressTimer through their public calls: values are kept
 * within their range, and touches sent through the fixture move the sliders. The bar image makes
 * the widget 800 wide, so a touch's distance from the left edge divided by 8 is the percent it
 * should give. Listeners collect the values into a vector, which shows both what was reported and
 * how often.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/ProgressTimer.h"
#include "engine/Slider.h"

namespace {

using engine::ControlSlider;
using engine::ProgressTimer;
using engine::Slider;
using Code = engine::EventTouch::EventCode;

constexpr const char* kBar = "BuildInEx/Input3.png";  // 800 x 70
constexpr const char* kThumb = "BuildInEx/close_btn.png";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class SliderTest : public engine_test::WidgetTest {};

TEST_F(SliderTest, PercentIsClamped)
{
    auto slider = Slider::create(director, kBar, kThumb);
    ASSERT_TRUE(slider);
    const struct {
        float in;
        // NaN ends up at the lower bound, so getPercent has no NaN to pass on.
        float out;
    } cases[] = {{-5, 0}, {50, 50}, {100, 100}, {150, 100}, {kNaN, 0}};
    for (const auto& c : cases) {
        slider->setPercent(c.in);
        EXPECT_EQ(slider->getPercent(), c.out) << c.in;
    }
    slider->setPercent(80);
    // Lowering the maximum also cuts the percent already set, from 80 to 60.
    slider->setMaxPercent(60);
    EXPECT_EQ(slider->getPercent(), 60);
}

TEST_F(SliderTest, ATouchDragsThePercentUnlessTouchIsOff)
{
    auto slider = Slider::create(director, kBar, kThumb);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getContentSize(), (engine::Size{800, 70}));
    slider->setAnchorPoint({0, 0});
    slider->setPosition(100, 100);
    scene->addChild(slider);
    std::vector<float> seen;
    slider->addEventListener(
        [&](const std::shared_ptr<Slider>& s, Slider::EventType) { seen.push_back(s->getPercent()); });

    // The left edge is at x 100, so 300 is 200 into the 800-wide bar, which is 25 percent. 2000 is
    // beyond the right edge at 900 and gives 100.
    touch(Code::Began, {300, 120});
    touch(Code::Moved, {2000, 120});  // past the end
    touch(Code::Moved, {2100, 120});  // no change, no event
    touch(Code::Ended, {2100, 120});
    EXPECT_EQ(seen, (std::vector<float>{25, 100}));

    slider->setTouchEnabled(false);  // display only
    // With touch on, this tap would have given 50.
    tapAt({500, 120});
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(SliderTest, ControlSliderKeepsItsValueInRange)
{
    auto slider = ControlSlider::create(director, kBar, kBar, kThumb);
    ASSERT_TRUE(slider);
    slider->setMaximumValue(100);
    slider->setMinimumValue(0);
    const struct {
        float in;
        float out;
    } cases[] = {{-1, 0}, {42, 42}, {150, 100}, {kNaN, 0}};
    for (const auto& c : cases) {
        slider->setValue(c.in);
        EXPECT_EQ(slider->getValue(), c.out) << c.in;
    }
    slider->setValue(70);
    // The bounds stay 1 apart when one is moved past the other: a minimum of 120 gives a maximum
    // of 121, and a maximum of 50 a minimum of 49. The value follows into the new range, from 70
    // to 120 and then from 120 to 50.
    slider->setMinimumValue(120);  // pushes the maximum up
    EXPECT_EQ(slider->getMaximumValue(), 121);
    EXPECT_EQ(slider->getValue(), 120);
    slider->setMaximumValue(50);  // pulls the minimum down
    EXPECT_EQ(slider->getMinimumValue(), 49);
    EXPECT_EQ(slider->getValue(), 50);
    EXPECT_THROW(slider->setMinimumValue(kNaN), std::invalid_argument);
    EXPECT_THROW(slider->setMaximumValue(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_EQ(ControlSlider::create(director, kBar, "missing.png", kThumb), nullptr);
}

TEST_F(SliderTest, DisabledControlSliderDimsItsThumbAndIgnoresTouches)
{
    auto slider = ControlSlider::create(director, kBar, kBar, kThumb);
    slider->setMaximumValue(100);
    slider->setAnchorPoint({0, 0});
    scene->addChild(slider);
    std::vector<float> seen;
    slider->addValueChangedListener([&](const std::shared_ptr<ControlSlider>&, float v) { seen.push_back(v); });
    tapAt({200, 10});
    EXPECT_EQ(seen, (std::vector<float>{25}));

    slider->setEnabled(false);
    EXPECT_EQ(slider->getThumbSprite()->getOpacity(), 128);
    // The thumb is made opaque again by hand, so a tap that dimmed it once more would be noticed.
    slider->getThumbSprite()->setOpacity(255);
    tapAt({400, 10});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(slider->getThumbSprite()->getOpacity(), 255);
    EXPECT_THAT(slider->describe(), testing::HasSubstr(" value=25 range=(0,100) enabled=false"));
}

TEST_F(SliderTest, ProgressTimerClampsItsPercentage)
{
    // The timer takes its size and image from the sprite it is given, so without one there is
    // nothing to create.
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    auto timer = ProgressTimer::create(engine::Sprite::create(director.getTextureCache(), kBar));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->getContentSize(), (engine::Size{800, 70}));
    timer->setType(ProgressTimer::Type::Bar);
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{{70, 70}, {-3, 0}, {101, 100}, {kNaN, 0}}) {
        timer->setPercentage(in);
        EXPECT_EQ(timer->getPercentage(), out) << in;
    }
    timer->setPercentage(70);
    EXPECT_THAT(timer->describe(), testing::EndsWith(R"( type=bar percentage=70 image="BuildInEx/Input3.png")"));
}

}  // namespace
