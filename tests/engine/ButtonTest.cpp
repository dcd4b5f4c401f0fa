/*
 * Sends touches at world positions to buttons and compares what their listeners heard, as lines of
 * button name and event, in exact order. The fixture's buttons all cover the same rectangle, so
 * tests with two of them show which one gets a touch and whether it goes on to the one below. The
 * remaining tests check size, title, images and the text description without any touch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"

namespace {

using engine::Button;
using engine::EventTouch;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Code = EventTouch::EventCode;

constexpr const char* kNormal = "BuildInEx/btn_redHint.png";  // 200 x 70
// Separate files for the three states, so that the name of the shown image tells which state is on
// display.
constexpr const char* kPressed = "BuildInEx/btn_small_blue.png";
constexpr const char* kDisabled = "BuildInEx/btn_redgray.png";

const char* typeName(Widget::TouchEventType type)
{
    // Without a default label, compilers can warn about an enumerator left out here; the "?" below
    // is for a value outside the enumeration.
    switch (type) {
    case Widget::TouchEventType::Began:
        return "began";
    case Widget::TouchEventType::Moved:
        return "moved";
    case Widget::TouchEventType::Ended:
        return "ended";
    case Widget::TouchEventType::Canceled:
        return "canceled";
    }
    return "?";
}

class ButtonTest : public engine_test::WidgetTest {
protected:
    // A button covering [100, 300] x [100, 170] of the world, logging as `name`.
    std::shared_ptr<Button> addButton(const std::string& name, engine::Node* parent = nullptr)
    {
        auto button = Button::create(director, kNormal, kPressed, kDisabled);
        EXPECT_TRUE(button);
        button->setName(name);
        // The position is the button's centre: with an image of 200 x 70 it reaches 100 to either
        // side of 200 and 35 to either side of 135.
        button->setPosition(200, 135);
        // The name is captured by value because the parameter is a reference that may not outlive
        // this call. The button itself is not captured: it owns the listener, and a handle inside
        // would keep it alive for good.
        button->addTouchEventListener([this, name](const std::shared_ptr<Widget>& sender, Widget::TouchEventType t) {
            EXPECT_EQ(sender->getName(), name);
            log.push_back(name + " " + typeName(t));
        });
        // Logged apart from the touch events, so that tests can see the click come after "ended".
        button->addClickEventListener([this, name](const std::shared_ptr<Widget>&) { log.push_back(name + " click"); });
        (parent ? *parent : static_cast<engine::Node&>(*scene)).addChild(button);
        return button;
    }

    std::vector<std::string> log;
};

TEST_F(ButtonTest, ClicksOnReleaseInsideEdgesIncluded)
{
    auto button = addButton("ok");
    EXPECT_EQ(button->getContentSize(), (Size{200, 70}));
    const struct {
        Vec2 at;
        // Corners on the rectangle count as inside; 0.1 beyond an edge is already outside.
        bool click;
    } cases[] = {
        {{200, 135}, true},    {{100, 100}, true},     {{300, 170}, true},
        {{99.9f, 135}, false}, {{200, 170.1f}, false}, {{301, 99}, false},
    };
    for (const auto& c : cases) {
        log.clear();
        tapAt(c.at);
        // A touch that starts outside is not heard at all, not even as "began".
        const std::vector<std::string> expected
            = c.click ? std::vector<std::string>{"ok began", "ok ended", "ok click"} : std::vector<std::string>{};
        EXPECT_EQ(log, expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ButtonTest, ReleaseOutsideCancelsAndShowsThePressedImageMeanwhile)
{
    auto button = addButton("ok");
    // Makes the image grow by the zoom scale while the button is pressed.
    button->setPressedActionEnabled(true);
    touch(Code::Began, {200, 135});
    EXPECT_EQ(button->getShownImage(), kPressed);
    EXPECT_FLOAT_EQ(button->getImageScale(), 1 + Button::kDefaultZoomScale);
    // The finger leaves the rectangle: the button looks normal again but keeps the touch, so it
    // still hears "moved" and then the release.
    touch(Code::Moved, {400, 135});
    EXPECT_EQ(button->getShownImage(), kNormal);
    EXPECT_FALSE(button->isHighlighted());
    touch(Code::Ended, {400, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"ok began", "ok moved", "ok canceled"}));

    log.clear();
    // A touch cancelled while inside ends the same way as a release outside: "canceled" and no
    // click.
    touch(Code::Began, {200, 135});
    touch(Code::Cancelled, {200, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"ok began", "ok canceled"}));
}

TEST_F(ButtonTest, DisabledHiddenOrClippedButtonsLetTheTouchThrough)
{
    auto below = addButton("below");
    // Clips its children to x from 0 to 150. The button in it covers 100 to 300, so x = 120 hits
    // its visible part and x = 200 its clipped part.
    auto clip = engine::ClippingRectangleNode::create({0, 0, 150, 720});
    scene->addChild(clip);
    // Lies over `below`, as its parent was added to the scene later.
    auto front = addButton("front", clip.get());

    front->setEnabled(false);
    EXPECT_EQ(front->getShownImage(), kDisabled);
    // Inside the clip area, so that only the disabled state can be what lets the touch through.
    tapAt({120, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended", "below click"}));

    front->setEnabled(true);
    log.clear();
    tapAt({200, 135});  // outside the clip area
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended", "below click"}));

    front->setVisible(false);
    log.clear();
    tapAt({120, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended", "below click"}));

    // With every obstacle lifted, the same tap goes to the front button, which shows that the
    // earlier results came from those states and not from the order of the nodes.
    front->setVisible(true);
    log.clear();
    tapAt({120, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front ended", "front click"}));
}

TEST_F(ButtonTest, SwallowingDecidesWhetherTheButtonBelowHearsToo)
{
    addButton("below");
    auto front = addButton("front");
    tapAt({200, 135});
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front ended", "front click"}));

    // Each phase of the touch now visits both buttons, front first. A click belongs to its
    // button's release, so "front click" comes before "below ended".
    front->setSwallowTouches(false);
    log.clear();
    tapAt({200, 135});
    EXPECT_EQ(log,
              (std::vector<std::string>{"front began", "below began", "front ended", "front click", "below ended",
                                        "below click"}));
}

TEST_F(ButtonTest, AClickMayRemoveTheButton)
{
    auto button = addButton("ok");
    // Uses the sender instead of capturing `button`, since a captured handle would keep the button
    // alive and the weak pointer below would never expire.
    button->addClickEventListener([](const std::shared_ptr<Widget>& sender) { sender->removeFromParent(); });
    std::weak_ptr<Button> weak = button;
    // Leaves the scene as the only owner, so removal during the click destroys the button once the
    // touch has been dispatched.
    button.reset();
    tapAt({200, 135});
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(scene->getChildren().empty());
    tapAt({200, 135});  // nothing left to hear it
}

TEST_F(ButtonTest, OffTheSceneButtonsHearNothing)
{
    auto button = addButton("ok");
    button->removeFromParent();
    tapAt({200, 135});
    EXPECT_TRUE(log.empty());
    // The listeners survive removal: one tap logs "began", "ended" and "click" again.
    scene->addChild(button);
    tapAt({200, 135});
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonTest, SizeFollowsTheImageOrTheNineSliceSize)
{
    auto button = Button::create(director, kNormal);
    // Needed for the position checks below, as a button without a title has no title renderer.
    button->setTitleText("确  认");
    button->setContentSize({300, 80});  // ignored outside nine-slice mode
    EXPECT_EQ(button->getContentSize(), (Size{200, 70}));
    // From here on the given size counts instead of the image's, so it is set again.
    button->setScale9Enabled(true);
    button->setCapInsets({10, 10, 20, 20});
    button->setContentSize({300, 80});
    EXPECT_EQ(button->getContentSize(), (Size{300, 80}));
    // The title is kept at the centre, half of 300 x 80; back at the image's size it moves to half
    // of 200 x 70.
    EXPECT_EQ(button->getTitleRenderer()->getPosition(), (Vec2{150, 40}));
    button->setScale9Enabled(false);
    EXPECT_EQ(button->getContentSize(), (Size{200, 70}));
    EXPECT_EQ(button->getTitleRenderer()->getPosition(), (Vec2{100, 35}));
}

TEST_F(ButtonTest, TitleAndDescription)
{
    auto button = Button::create(director);
    // A button without images has no size, and its title renderer is made only once there is a
    // title.
    EXPECT_EQ(button->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleText(), "");
    ASSERT_TRUE(button->loadTextures(director.getTextureCache(), kNormal, kPressed));
    button->setTitleText("提 交");
    button->setTitleFontSize(35);
    button->setTitleFontName("Arial");
    button->setTitleColor({10, 20, 30});
    EXPECT_EQ(button->getTitleColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(button->getTitleRenderer()->getSystemFontSize(), 35);
    // The four title setters work on one and the same child.
    EXPECT_EQ(button->getChildren().size(), 1u);
    // Only the end of the text is compared. An image that was not given is left out, and so is the
    // enabled state while it is true.
    EXPECT_THAT(button->describe(),
                testing::EndsWith(R"( normal="BuildInEx/btn_redHint.png" pressed="BuildInEx/btn_small_blue.png")"
                                  R"( title="提 交")"));
    button->setEnabled(false);
    EXPECT_THAT(button->describe(), testing::EndsWith(" enabled=false"));
    // Without a disabled image the normal one shows.
    EXPECT_EQ(button->getShownImage(), kNormal);
}

TEST_F(ButtonTest, ImagesThatDoNotLoadFail)
{
    // One image that does not load is enough to get no button, even if the others are fine.
    EXPECT_EQ(Button::create(director, "missing.png"), nullptr);
    EXPECT_EQ(Button::create(director, kNormal, "missing.png"), nullptr);
    auto button = Button::create(director, kNormal);
    EXPECT_FALSE(button->loadTextureNormal(director.getTextureCache(), "missing.png"));
    // A failed load keeps the image shown before.
    EXPECT_EQ(button->getNormalImage(), kNormal);
}

}  // namespace
