/*
 * Runs the UI effects on a live scene and checks them frame by frame: counting labels, popup open
 * and close effects, the spread and zoom effects, and particle nodes. The fixture owns the scene
 * and one `GenUiEffects` object, and time passes only when a test calls the director's `mainLoop`.
 * Each test starts an effect, moves time to just before or after a known moment, and then reads
 * scale, opacity, text or the number of running actions. Counting is also followed through
 * `numEffectState`, whose `addnumb_hd` is set while a count's listener is registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/utilities/GenUiEffects.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using engine::Label;
using layer::GenUiEffects;
using layer::NumEffectParam;

class GenUiEffectsTest : public testing_support::LayerTest {
protected:
    // The members below are initialised before this body runs, so `scene` already exists; it must
    // be the running scene for its nodes to get their frames.
    GenUiEffectsTest() { engine.director().runWithScene(scene); }

    // With the default step one frame is 0.01 s, so `frames(25)` moves time by about 0.25 s.
    void frames(int n, float dt = 0.01f)
    {
        for (int i = 0; i < n; ++i) {
            engine.director().mainLoop(dt);
        }
    }

    // Runs frames of 0.02 s until the label's count has ended; every text the
    // label showed, in order.
    std::vector<std::string> countTexts(const std::shared_ptr<Label>& label, int maxFrames = 400)
    {
        // A text is recorded when it differs from the one before, so frames between two steps add
        // nothing, and the starting text is left out. `maxFrames` ends the loop if a count never
        // finishes.
        std::vector<std::string> texts;
        std::string last = label->getString();
        for (int i = 0; i < maxFrames && fx.numEffectState(*label)->addnumb_hd; ++i) {
            engine.director().mainLoop(0.02f);
            if (label->getString() != last) {
                last = label->getString();
                texts.push_back(last);
            }
        }
        return texts;
    }

    std::shared_ptr<Label> label(std::string_view text = "start")
    {
        auto l = Label::createWithSystemFont(text, "Arial", 24);
        scene->addChild(l);
        return l;
    }

    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    GenUiEffects fx{rt};
};

// The sign of `step` picks the comparison, so the same loop counts up or down, and `to` is
// included when a step lands on it. `step` must not be 0.
std::vector<std::string> numbers(int from, int to, int step)
{
    std::vector<std::string> out;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step) {
        out.push_back(std::to_string(n));
    }
    return out;
}

TEST_F(GenUiEffectsTest, CountingNumberStepsAndTextForms)
{
    struct Case {
        const char* name;
        double from, to;
        NumEffectParam extra;
        std::vector<std::string> texts;
    };
    // From 0 to 100 the step is 3: 33 texts from 3 to 99, and then 100 itself, because the last
    // step stops at the end value and does not go on to 102.
    std::vector<std::string> upTo100 = numbers(3, 99, 3);
    upTo100.push_back("100");
    // The same downwards: steps of 30 lead from 1000 to 10 in 33 texts, and the last one stops at
    // 0.
    std::vector<std::string> downTo0 = numbers(970, 10, -30);
    downTo0.push_back("0");
    // The rows without a given interval or duration use the defaults of `NumEffectParam`. The
    // money row has no list, as its texts are sampled in the loop. In the decimals row the step is
    // 2, so 0.5 goes to 2.5 and then stops at 2.75.
    const Case cases[] = {
        {"0 to 100, defaults", 0, 100, {}, upTo100},
        {"1000 to 0, defaults", 1000, 0, {}, downTo0},
        {"0 to 10", 0, 10, {}, numbers(1, 10, 1)},
        {"end_dt 0 steps by 1", 0, 5, {.end_dt = 0.0f}, numbers(1, 5, 1)},
        {"money text", 0, 3400, {.fmt = 1}, {}},
        {"plain decimals", 0.5, 2.75, {.step_dt = 0.03f, .end_dt = 0.05f}, {"2.5", "2.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new label for each row, because the count's state belongs to the label and a used one
        // would start from its last number.
        auto l = label();
        NumEffectParam p = c.extra;
        p.s_numb = c.from;
        p.e_numb = c.to;
        // Taken before the effect starts, so the two later checks show that a count adds one
        // scheduler entry and takes it away again.
        const std::size_t entries = engine.director().getScheduler().entryCount();
        fx.runNumEffectParam(l, p);
        const auto st = fx.numEffectState(*l);
        ASSERT_TRUE(st && st->addnumb_hd);
        EXPECT_EQ(engine.director().getScheduler().entryCount(), entries + 1);
        const std::vector<std::string> texts = countTexts(l);
        if (c.extra.fmt == 1) {
            // 3400 in 34 steps is 100 a step, so the tenth text is the first with a separator.
            ASSERT_EQ(texts.size(), 34u);
            EXPECT_EQ(texts.front(), "100");
            EXPECT_EQ(texts[9], "1,000");
            EXPECT_EQ(texts.back(), "3,400");
        } else {
            EXPECT_EQ(texts, c.texts);
        }
        // The listener is gone; the label keeps its last number.
        EXPECT_FALSE(fx.numEffectState(*l)->addnumb_hd);
        // The state ends on the target value, which is where a later count on this label would
        // begin.
        EXPECT_EQ(fx.numEffectState(*l)->s_numb, c.to);
        EXPECT_EQ(engine.director().getScheduler().entryCount(), entries);
    }
}

TEST_F(GenUiEffectsTest, CountingNumberListenerGoesOneIntervalAfterTheLastStep)
{
    auto l = label();
    fx.runNumEffect(l, 0, 100, 0.03f, 1.0f);
    int steps = 0;
    std::string last = l->getString();
    // Frames of 0.02 s: a step every second frame (0.04 > 0.03).
    int frame = 0;
    int lastStepFrame = 0;
    while (fx.numEffectState(*l)->addnumb_hd && frame < 200) {
        engine.director().mainLoop(0.02f);
        ++frame;
        if (l->getString() != last) {
            last = l->getString();
            ++steps;
            lastStepFrame = frame;
        }
    }
    // 33 steps of 3 reach 99, and one shorter step reaches 100.
    EXPECT_EQ(steps, 34);
    EXPECT_EQ(last, "100");
    // Two frames of 0.02 s are one more interval, so the listener outlives the last visible step
    // by that interval.
    EXPECT_EQ(frame, lastStepFrame + 2);
}

TEST_F(GenUiEffectsTest, CountingNumberStartsFromTheShownNumber)
{
    // Start equal to end: the text stays and nothing is registered.
    auto same = label("same");
    const std::size_t entries = engine.director().getScheduler().entryCount();
    fx.runNumEffect(same, 7, 7, 0.03f, 1.0f);
    EXPECT_EQ(same->getString(), "same");
    EXPECT_FALSE(fx.numEffectState(*same)->addnumb_hd);
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries);

    // A second call while counting: one listener; from the shown number to the new end.
    auto l = label();
    fx.runNumEffect(l, 0, 100, 0.03f, 1.0f);
    // Kept to show that the second call goes on with the listener already registered and does not
    // add another.
    const auto handle = fx.numEffectState(*l)->addnumb_hd;
    // 39 is 13 steps of 3, so the label does show it; a number between two steps would keep this
    // loop running.
    while (l->getString() != "39") {
        engine.director().mainLoop(0.02f);
    }
    fx.runNumEffectParam(l, {.e_numb = 50});
    EXPECT_EQ(fx.numEffectState(*l)->addnumb_hd, handle);
    // The step is worked out anew from what is left: 11 numbers from 39 to 50 need a step of 1,
    // not the 3 of the first count.
    EXPECT_EQ(fx.numEffectState(*l)->e_numStep, 1);
    EXPECT_EQ(countTexts(l), numbers(40, 50, 1));

    // A finished count: a new one from 0 to 80 starts at 50.
    fx.runNumEffect(l, 0, 80, 0.03f, 1.0f);
    EXPECT_EQ(fx.numEffectState(*l)->e_numStep, 1);
    EXPECT_EQ(countTexts(l), numbers(51, 80, 1));

    // With a delay the count waits.
    auto late = label("late");
    fx.runNumEffectParam(late, {.s_numb = 0, .e_numb = 3, .delay = 0.5f});
    // 24 frames of 0.02 s are 0.48 s, just short of the delay of 0.5 s.
    frames(24, 0.02f);
    EXPECT_EQ(late->getString(), "late");
    EXPECT_EQ(countTexts(late), (std::vector<std::string>{"1", "2", "3"}));

    // A count on a label that goes away just ends.
    auto gone = label();
    fx.runNumEffect(gone, 0, 100, 0.03f, 1.0f);
    // The scene's reference goes first and the test's own next, so nothing in this test holds the
    // label while its count is still unfinished.
    gone->removeFromParent();
    gone.reset();
    frames(10, 0.02f);
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries);
    // A null label is accepted and does nothing that the test would notice as a failure.
    fx.runNumEffect(nullptr, 0, 100, 0.03f, 1.0f);
}

TEST(GenUiEffectsMoney, GroupsTheWholePart)
{
    // The flag picks the ending: 1 appends 元 and 2 does not. Sign and decimals stay outside the
    // grouping, as -1234.5 shows. The counting label with `fmt = 1` above shows grouped numbers
    // without the ending.
    EXPECT_EQ(GenUiEffects::formatCyByFlag(1234567, 2), "1,234,567");
    EXPECT_EQ(GenUiEffects::formatCyByFlag(-1234.5, {}), "-1,234.5");
    EXPECT_EQ(GenUiEffects::formatCyByFlag(999, 1), "999元");
}

TEST_F(GenUiEffectsTest, PopupEffectTimings)
{
    using Effect = void (GenUiEffects::*)(const GenUiEffects::NodePtr&, const GenUiEffects::NodePtr&,
                                          GenUiEffects::Callback) const;
    // One popup effect and the course it must take. Times are seconds from the call. The effect is
    // a member pointer, so a single loop can run all rows.
    struct Case {
        const char* name;
        Effect effect;
        float startScale;
        float total;  // until the callback
        float peak;  // largest scale on the way
        float probeTime;  // a moment on an eased step...
        float probeScale;  // ...and the scale there
        float endScale;
        bool visible;
        float backdropDone;  // the backdrop's fade has ended
        std::uint8_t backdropEnd;
    };
    // The probes lie at half time of an eased step, where the factor is 0.70711, the square root
    // of 0.5, or 0.25, its square. TxOpen goes from 0.5 to 1.4, so its probe is 0.5 + 0.9 *
    // 0.70711; Scale2Close goes from 1 to 0, so its probe is 1 - 0.25 = 0.75.
    const Case cases[] = {
        {"TxOpen", &GenUiEffects::runTxOpenEffect, 0.5f, 0.32f, 1.4f, 0.01f, 0.5f + 0.9f * 0.70711f, 1, true, 0.12f,
         128},
        {"ScaleOpen", &GenUiEffects::runScaleOpenEffect, 0.2f, 0.18f, 1.2f, 0.05f, 0.2f + 1.0f * 0.25f, 1, true, 0.11f,
         128},
        {"Scale2Open", &GenUiEffects::runScale2OpenEffect, 0.2f, 0.1f, 1.0f, 0.05f, 0.2f + 0.8f * 0.70711f, 1, true,
         0.11f, 128},
        {"PopOpen", &GenUiEffects::runPopOpenEffect, 0.2f, 0.1f, 1.0f, 0.05f, 0.2f + 0.8f * 0.70711f, 1, true, 0.11f,
         128},
        {"TxClose", &GenUiEffects::runTxCloseEffect, 1, 0.3f, 1.3f, 0.1f, 1 + 0.3f * 0.70711f, 0.2f, false, 0.28f, 0},
        {"ScaleClose", &GenUiEffects::runScaleCloseEffect, 1, 0.3f, 1.3f, 0.1f, 1 + 0.3f * 0.70711f, 0.2f, false, 0.28f,
         0},
        {"Scale2Close", &GenUiEffects::runScale2CloseEffect, 1, 0.1f, 1, 0.05f, 0.75f, 0, false, 0.28f, 0},
        {"PopClose", &GenUiEffects::runPopCloseEffect, 1, 0.1f, 1, 0.05f, 0.75f, 0, false, 0.28f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto backdrop = engine::LayerColor::create({0, 0, 0, 128}, 1280, 720);
        auto panel = engine::Node::create();
        scene->addChild(backdrop);
        scene->addChild(panel);
        // The panel starts with the opposite visibility, so the final check can pass only if the
        // effect changed it.
        panel->setVisible(c.visible ? false : true);
        // -1 stays if the callback or the probe moment never comes, and the comparisons below then
        // fail.
        float calledAt = -1;
        float probe = -1;
        float t = 0;
        (fx.*c.effect)(panel, backdrop, [&] { calledAt = t; });
        float peak = panel->getScale();
        // Read before any frame has run: the start scale is set by the call itself.
        EXPECT_EQ(panel->getScale(), c.startScale);
        const bool opening = c.visible;
        EXPECT_EQ(backdrop->getOpacity(), opening ? 0 : 128);
        // 100 frames of 0.005 s are 0.5 s, longer than the longest effect in the table at 0.32 s.
        for (int i = 0; i < 100; ++i) {
            engine.director().mainLoop(0.005f);
            t += 0.005f;
            peak = std::max(peak, panel->getScale());
            // Adding 0.005 again and again is not exact, so the time is compared with a margin,
            // which is smaller than a frame and lets one frame match.
            if (std::abs(t - c.probeTime) < 0.001f) {
                probe = panel->getScale();
            }
            if (opening && std::abs(t - 0.03f) < 0.001f) {
                EXPECT_EQ(panel->getOpacity(), 255) << "the panel fades in over 0.03 s";
            }
            // The backdrop's fade takes 0.08 s, so this moment is one frame before it starts. For
            // TxOpen that is 0.12 - 0.08 - 0.005 = 0.035 s.
            if (std::abs(t - (c.backdropDone - 0.08f - 0.005f)) < 0.001f) {
                EXPECT_EQ(backdrop->getOpacity(), opening ? 0 : 128) << "the backdrop waits";
            }
        }
        // The callback runs inside `mainLoop`, before `t` moves on, so the recorded time can be
        // one frame early; the margin covers that frame.
        EXPECT_NEAR(calledAt, c.total, 0.0051f);
        EXPECT_NEAR(peak, c.peak, 1e-4);
        EXPECT_NEAR(probe, c.probeScale, 1e-4);
        EXPECT_EQ(panel->getScale(), c.endScale);
        EXPECT_EQ(panel->isVisible(), c.visible);
        EXPECT_EQ(backdrop->getOpacity(), c.backdropEnd);
        EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(backdrop->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(GenUiEffectsTest, PopCloseStopsARunningOpenAndOthersDoNot)
{
    auto panel = engine::Node::create();
    auto backdrop = engine::LayerColor::create({0, 0, 0, 128}, 1280, 720);
    scene->addChild(backdrop);
    scene->addChild(panel);
    bool opened = false;
    fx.runTxOpenEffect(panel, backdrop, [&] { opened = true; });
    // 0.05 s is well inside the open effect of 0.32 s, so its callback is still to come when the
    // close starts.
    frames(5);
    fx.runPopCloseEffect(panel, backdrop);
    // The close puts the scale back to 1 at once and leaves its own action as the single one; the
    // stopped open never calls back.
    EXPECT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
    frames(40);
    EXPECT_FALSE(opened);
    EXPECT_EQ(panel->getScale(), 0.0f);
    EXPECT_EQ(backdrop->getOpacity(), 0);

    // A close that does not stop: the open still ends with its callback.
    fx.runTxOpenEffect(panel, backdrop, [&] { opened = true; });
    frames(5);
    fx.runScaleCloseEffect(panel, backdrop);
    // Both effects run side by side here, which is why the open still reaches its callback.
    EXPECT_EQ(panel->getNumberOfRunningActions(), 2u);
    frames(40);
    EXPECT_TRUE(opened);
    // Without a backdrop or panel.
    fx.runTxOpenEffect(panel);
    fx.runTxCloseEffect(nullptr, backdrop);
}

TEST_F(GenUiEffectsTest, SpreadCopiesThePictureFadesScalesAndRemovesItself)
{
    auto sprite = engine::Sprite::create(engine.director().getTextureCache(), "BuildInEx/close_btn.png");
    ASSERT_TRUE(sprite);
    sprite->setFlippedX(true);
    scene->addChild(sprite);
    fx.runKsEffect(sprite);
    ASSERT_EQ(sprite->getChildren().size(), 1u);
    auto copy = std::dynamic_pointer_cast<engine::Sprite>(sprite->getChildren().front());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTexture(), sprite->getTexture());
    EXPECT_TRUE(copy->isFlippedX());
    // The centre of the 60 x 60 picture, in the sprite's own space.
    EXPECT_EQ(copy->getPosition(), (engine::Vec2{30, 30}));
    // Half of the default 0.5 s: opacity is halfway from 255 to 0 and scale halfway from 1 to 2.
    frames(25);
    EXPECT_NEAR(copy->getOpacity(), 128, 1);
    EXPECT_FLOAT_EQ(copy->getScale(), 1.5f);
    // 51 frames in all, one past the end of the fade, by which time the copy has removed itself.
    frames(26);
    EXPECT_TRUE(sprite->getChildren().empty());

    // A named image, a fade of 1 s and a delay of 0.2 s.
    auto other = engine::Sprite::create(engine.director().getTextureCache(), "BuildInEx/btn_redHint.png");
    fx.runKsEffectSp(sprite, other, 1.0f, 0.2f);
    // 0.19 s is still inside the delay of 0.2 s, so nothing has changed yet.
    frames(19);
    EXPECT_EQ(other->getOpacity(), 255);
    EXPECT_EQ(other->getScale(), 1.0f);
    // At 0.8 s the fade has run 0.6 of its 1 s, which leaves 255 * 0.4 = 102. The scale is already
    // at its end, so it does not stretch with the longer fade.
    frames(61);
    EXPECT_EQ(other->getScale(), 2.0f);
    EXPECT_NEAR(other->getOpacity(), 102, 1);
    frames(45);
    EXPECT_EQ(other->getParent(), nullptr);

    // Nothing without both sprites.
    fx.runKsEffect(sprite, std::string("missing.png"));
    fx.runKsEffect(nullptr);
    fx.runKsEffectSp(sprite, nullptr);
    EXPECT_TRUE(sprite->getChildren().empty());
}

TEST_F(GenUiEffectsTest, ZoomPulse)
{
    auto node = engine::Node::create();
    scene->addChild(node);
    // The second argument is a delay. The scale stays at 1 until 0.1 s, reaches 2 at 0.2 s, is
    // still 2 at 0.4 s and is back at 1 by 0.61 s.
    fx.runBigEffect(node, 0.1f);
    frames(9);
    EXPECT_EQ(node->getScale(), 1.0f);
    frames(6);
    EXPECT_NEAR(node->getScale(), 1 + 0.70711f, 1e-4);  // ease-in 0.5 at half time
    frames(5);
    EXPECT_NEAR(node->getScale(), 2.0f, 1e-4);
    frames(20);
    EXPECT_EQ(node->getScale(), 2.0f);
    frames(21);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    fx.runBigEffect(nullptr);
}

// A time below 0 or NaN is the caller's misuse: an assertion, and nothing added or run.
TEST_F(GenUiEffectsTest, NegativeTimesFailAnAssertion)
{
    // A readable particle file, so that the bad delay is what makes the particle call fail.
    std::ofstream(dir.path() / "writable" / "spark.json") << R"({"maxParticles": 20})";
    auto sprite = engine::Sprite::create(engine.director().getTextureCache(), "BuildInEx/close_btn.png");
    ASSERT_TRUE(sprite);
    scene->addChild(sprite);
    auto effect = engine::Sprite::create(engine.director().getTextureCache(), "BuildInEx/btn_redHint.png");
    // NaN needs a row of its own, since it compares false with every number and a plain `< 0` test
    // would not catch it.
    for (const float bad : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        const std::function<void()> calls[] = {
            [&] { fx.runKsEffect(sprite, {}, bad); },
            [&] { fx.runKsEffectSp(sprite, effect, bad); },
            [&] { fx.runKsEffectSp(sprite, effect, {}, bad); },
            [&] { fx.runBigEffect(sprite, bad); },
            [&] { fx.genParticleNd({.res = "spark.json", .autodel = true, .delay = bad}); },
        };
        for (std::size_t i = 0; i < std::size(calls); ++i)
            EXPECT_THROW(calls[i](), rt::AssertionError) << bad << " in call " << i;
    }
    // So is an effect that is the sprite or has a parent.
    EXPECT_THROW(fx.runKsEffectSp(sprite, sprite), rt::AssertionError);
    auto placed = engine::Sprite::create(engine.director().getTextureCache(), "BuildInEx/btn_redHint.png");
    scene->addChild(placed);
    EXPECT_THROW(fx.runKsEffectSp(sprite, placed), rt::AssertionError);
    // The refused effect keeps the parent it had, and the checks after this one show that no
    // failed call left a child or an action on the sprite.
    EXPECT_EQ(placed->getParent(), scene.get());
    EXPECT_TRUE(sprite->getChildren().empty());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(GenUiEffectsTest, ParticleNodeFromAFile)
{
    std::ofstream(dir.path() / "writable" / "spark.json") << R"({"maxParticles": 20, "duration": -1})";
    EXPECT_EQ(fx.genParticleNd({.res = "missing.json"}), nullptr);
    auto plain = fx.genParticleNd({.res = "spark.json"});
    ASSERT_TRUE(plain);
    // The node comes back without a parent; adding it to the scene is the caller's part.
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);

    auto p = fx.genParticleNd({.res = "spark.json",
                               .pos = engine::Vec2{100, 200},
                               .arc = engine::Vec2{0, 1},
                               .scale = engine::Vec2{2, 3},
                               .rotate = 45,
                               .autodel = true,
                               .delay = 0.5f});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getPosition(), (engine::Vec2{100, 200}));
    EXPECT_EQ(p->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(p->getScaleX(), 2);
    EXPECT_EQ(p->getScaleY(), 3);
    EXPECT_EQ(p->getRotation(), 45);
    scene->addChild(p);
    // 0.45 s is short of the delay of 0.5 s; ten more frames pass it, and `autodel` then takes the
    // node off its parent.
    frames(45);
    EXPECT_EQ(p->getParent(), scene.get());
    frames(10);
    EXPECT_EQ(p->getParent(), nullptr);
}

}  // namespace
