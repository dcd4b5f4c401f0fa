#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/utilities/ToolAnim.h"
#include "engine/Animation.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using layer::ToolAnim::createAni;
using layer::ToolAnim::createAniEx;

class ToolAnimTest : public testing_support::LayerTest {
protected:
    ToolAnimTest()
    {
        engine.director().runWithScene(scene);
        // A sheet of twelve frames p01.png … p12.png, 20 x 80 each, side by side.
        auto texture = engine.director().getTextureCache().addImage("Auction/auction_btn_red.png");
        for (int i = 1; i <= 12; ++i) {
            frames.getSpriteFrameCache().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(20.0f * static_cast<float>(i - 1), 0, 20, 80)),
                layer::ToolAnim::frameName("p", i));
        }
    }

    // The left edge of the shown cell after each frame of `dt`.
    std::vector<float> play(const std::shared_ptr<engine::Sprite>& sprite, int frameCount, float dt)
    {
        std::vector<float> shown;
        for (int i = 0; i < frameCount; ++i) {
            engine.director().mainLoop(dt);
            shown.push_back(sprite->getTextureRect().origin.x);
        }
        return shown;
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    engine::Director& frames = engine.director();
};

TEST(ToolAnimNames, TwoDigitsAtLeast)
{
    const struct {
        int index;
        const char* name;
    } cases[] = {{1, "p01.png"}, {9, "p09.png"}, {10, "p10.png"}, {11, "p11.png"}, {100, "p100.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(layer::ToolAnim::frameName("p", c.index), c.name);
    }
}

TEST_F(ToolAnimTest, CreateAniTakesTheFramesInOrderPastNine)
{
    int ended = 0;
    std::shared_ptr<engine::Node> endedOn;
    auto [action, sprite] = createAni(rt, "p", 12, 0.1f, {}, [&](const std::shared_ptr<engine::Node>& n) {
        ++ended;
        endedOn = n;
    });
    ASSERT_TRUE(action && sprite);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 0) << "the sprite shows frame 1";
    EXPECT_FALSE(action->isRunning()) << "returned unstarted";

    // The animation holds the cache's frames p01 … p12 in that order.
    auto sequence = std::dynamic_pointer_cast<engine::Sequence>(action);
    ASSERT_TRUE(sequence);
    auto animate = std::dynamic_pointer_cast<engine::Animate>(sequence->getActions().front());
    ASSERT_TRUE(animate);
    const auto& animFrames = animate->getAnimation()->getFrames();
    ASSERT_EQ(animFrames.size(), 12u);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(animFrames[static_cast<std::size_t>(i - 1)]->getSpriteFrame(),
                  frames.getSpriteFrameCache().getSpriteFrameByName(layer::ToolAnim::frameName("p", i)))
            << i;
    }

    // Played once (no loops given), then the callback with the sprite.
    scene->addChild(sprite);
    sprite->runAction(action);
    engine.director().mainLoop(0.05f);
    const std::vector<float> shown = play(sprite, 12, 0.1f);
    EXPECT_EQ(shown, (std::vector<float>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 220}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedOn, sprite);
}

TEST_F(ToolAnimTest, LoopsForeverNeverCallsBack)
{
    int ended = 0;
    auto [action, sprite] = createAni(rt, "p", 3, 0.1f, -1, [&](const auto&) { ++ended; });
    scene->addChild(sprite);
    sprite->runAction(action);
    engine.director().mainLoop(0.05f);
    EXPECT_EQ(play(sprite, 7, 0.1f), (std::vector<float>{20, 40, 0, 20, 40, 0, 20}));
    for (int i = 0; i < 100; ++i) {
        engine.director().mainLoop(0.1f);
    }
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(ToolAnimTest, CreateAniExGivesEachFrameItsUnits)
{
    int ended = 0;
    auto [action, first] = createAniEx(rt, "p", 3, 0.1f, {1, 3, 2}, {}, [&](const auto&) { ++ended; });
    ASSERT_TRUE(action);
    EXPECT_EQ(first, frames.getSpriteFrameCache().getSpriteFrameByName("p01.png")) << "a sprite frame, not a sprite";
    auto sprite = engine::Sprite::createWithSpriteFrame(first);
    scene->addChild(sprite);
    sprite->runAction(action);
    engine.director().mainLoop(0.05f);
    EXPECT_EQ(play(sprite, 6, 0.1f), (std::vector<float>{20, 20, 20, 40, 40, 40}));
    EXPECT_EQ(ended, 1);
    const auto animate = std::dynamic_pointer_cast<engine::Animate>(
        std::dynamic_pointer_cast<engine::Sequence>(action)->getActions().front());
    for (const auto& frame : animate->getAnimation()->getFrames()) {
        ASSERT_TRUE(frame->getUserInfo());
        EXPECT_TRUE(frame->getUserInfo()->empty());
    }
}

TEST_F(ToolAnimTest, InvalidParametersFailTheAssertions)
{
    const struct {
        const char* format;
        int count;
        float delay;
    } bad[] = {{"p", 0, 0.1f}, {"", 3, 0.1f}, {"p", 3, 0}, {"p", -2, 0.1f}, {"p", 3, -1}};
    for (const auto& b : bad) {
        try {
            createAni(rt, b.format, b.count, b.delay);
            ADD_FAILURE() << "createAni accepted " << b.format << " " << b.count << " " << b.delay;
        } catch (const rt::AssertionError& e) {
            EXPECT_STREQ(e.what(), "ToolAnim:createAni1:invalid parameters");
        }
        try {
            createAniEx(rt, b.format, b.count, b.delay, std::vector<float>(3, 1.0f));
            ADD_FAILURE() << "createAniEx accepted " << b.format << " " << b.count << " " << b.delay;
        } catch (const rt::AssertionError& e) {
            EXPECT_STREQ(e.what(), "ToolAnim:createAni2:invalid parameters");
        }
    }
    try {
        createAniEx(rt, "p", 3, 0.1f, {1, 1});
        ADD_FAILURE() << "three frames with two delay units";
    } catch (const rt::AssertionError& e) {
        EXPECT_STREQ(e.what(), "ToolAnim:createAni2:invalid parameters");
    }
}

TEST_F(ToolAnimTest, MissingFramesAreLeftOut)
{
    auto [action, sprite] = createAni(rt, "q", 3, 0.1f);
    EXPECT_EQ(sprite->getTexture(), nullptr) << "frame 1 is missing: an empty sprite";
    auto [actionEx, first] = createAniEx(rt, "q", 2, 0.1f, {1, 1});
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(actionEx);
}

}  // namespace
