/*
 * Checks the parts of the host that need a running engine: images, buttons, scenes, toasts,
 * engine-wide events and static calls. Some calls go to the host directly; others reach its log
 * only after attach has connected it to the engine's event dispatcher and static call bridge. Each
 * test compares the resulting log lines or the state of the created nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ScratchDir.h"
#include "host/Host.h"
#include "host/NewButton.h"
#include "host/ZZNetSprite.h"
#include "support/OutsideText.h"

namespace {

using Lines = std::vector<std::string>;

class HostUiTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the host goes first, while the engine it may be
    // attached to still exists, and the folder goes last.
    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", LAYER_RES_DIR, {1280, 720}}};
    zz::Host host;
};

// The state is a flag, not a count: one hide ends two shows, though both shows are logged.
TEST_F(HostUiTest, LoadingAnimationLogsEveryCallAndKeepsItsState)
{
    EXPECT_FALSE(host.isLoadingAnimShown());
    host.showCppLoadingAnim();
    host.showCppLoadingAnim();
    EXPECT_TRUE(host.isLoadingAnimShown());
    host.hideCppLoadingAnim();
    EXPECT_FALSE(host.isLoadingAnimShown());
    EXPECT_EQ(host.callLog().lines(), (Lines{"showCppLoadingAnim", "showCppLoadingAnim", "hideCppLoadingAnim"}));
}

TEST_F(HostUiTest, HostTextsBySectionAndKey)
{
    // Mind the argument order: set takes the section first, getZZString the key first. An unknown
    // pair gives an empty string, and setting an empty text replaces the earlier one.
    host.strings().set("ExchangeScene", "TelAffirm", "请确认号码");
    host.strings().set("Other", "TelAffirm", "x");
    EXPECT_EQ(host.getZZString("TelAffirm", "ExchangeScene"), "请确认号码");
    EXPECT_EQ(host.getZZString("TelAffirm", "Other"), "x");
    EXPECT_EQ(host.getZZString("TelExchange", "ExchangeScene"), "");
    EXPECT_EQ(host.getZZString("ExchangeScene", "TelAffirm"), "");  // key and section are not interchangeable
    host.strings().set("ExchangeScene", "TelAffirm", "");
    EXPECT_EQ(host.getZZString("TelAffirm", "ExchangeScene"), "");
}

TEST_F(HostUiTest, EngineWideCustomEventsAreLoggedOnceAttached)
{
    auto& dispatcher = eng.director().getEventDispatcher();
    // Sent before attach, so it must not appear in the log. After attach, both the call by name
    // and the call with an event object are logged.
    dispatcher.dispatchCustomEvent("before");
    host.attach(eng);
    dispatcher.dispatchCustomEvent("BuildInEx_Event_GetRewardSuccess");
    engine::EventCustom event("second");
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(host.callLog().lines(), (Lines{"globalEvent BuildInEx_Event_GetRewardSuccess", "globalEvent second"}));
}

TEST_F(HostUiTest, AHostGoneBeforeTheEngineLogsNothingMore)
{
    // The next host takes the gone one's storage, so a line that the engine
    // still handed to the gone host would land in its log.
    std::optional<zz::Host> shortLived;
    // An optional holds its value inside itself, so the second emplace builds at the same address.
    // That host is never attached, and its log has to stay empty.
    shortLived.emplace().attach(eng);
    shortLived.reset();
    shortLived.emplace();
    // attach connects the host in two places, the dispatcher and the static calls, so both are
    // tried after the first host is gone.
    eng.director().getEventDispatcher().dispatchCustomEvent("after");
    eng.staticCalls().callStaticMethod("com/zz/hall/HallActivity", "ping", {}, "()V");
    EXPECT_TRUE(shortLived->callLog().lines().empty());
}

TEST_F(HostUiTest, NetSpriteShowsThePlaceholderAndLogsTheAddress)
{
    auto& textures = eng.director().getTextureCache();
    // The sprite takes the size of the placeholder image, 200 by 200. The address is kept for
    // getUrl, the description and the log line.
    auto sprite = zz::ZZNetSprite::createWithUrl(host.callLog(), textures, "http://pics/x?picid=42",
                                                 "BuildInEx/RewardDefault.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getImageName(), "BuildInEx/RewardDefault.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{200, 200}));
    EXPECT_EQ(sprite->getUrl(), "http://pics/x?picid=42");
    EXPECT_THAT(sprite->describe(), testing::EndsWith(R"( url="http://pics/x?picid=42")"));

    // A missing placeholder still gives a sprite, of size zero, and is logged like the other.
    // NewButton::create below returns null instead.
    auto empty = zz::ZZNetSprite::createWithUrl(host.callLog(), textures, "u", "missing.png");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getContentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(host.callLog().lines(),
              (Lines{"netSprite http://pics/x?picid=42 BuildInEx/RewardDefault.png", "netSprite u missing.png"}));
}

// A text from outside in a call line is escaped as the dump escapes it.
TEST_F(HostUiTest, CallLinesEscapeOutsideText)
{
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    // Events are logged only by an attached host, which the globalEvent case relies on.
    host.attach(eng);
    eng.director().runWithScene(engine::Scene::create());
    // Generic, so that it names scenes and plain nodes alike and hands them on with their own
    // type. The name is what the scene manager's lines print.
    const auto named = [&](auto node) {
        node->setName(hostile);
        return node;
    };
    const struct {
        const char* name;
        // The calls are stored and run later, each after the log has been cleared.
        std::function<void()> call;
        std::string line;
    } cases[] = {
        {"netSprite",
         [&] {
             zz::ZZNetSprite::createWithUrl(host.callLog(), eng.director().getTextureCache(), "http://" + hostile,
                                            hostile + ".png");
         },
         "netSprite http://" + escaped + " " + escaped + ".png"},
        {"openScene", [&] { host.sceneManager().openScene(named(engine::Scene::create())); }, "openScene " + escaped},
        {"pushScene", [&] { host.sceneManager().pushScene(named(engine::Scene::create())); }, "pushScene " + escaped},
        {"openGlobalUI", [&] { host.sceneManager().openGlobalUI(named(engine::Node::create())); },
         "openGlobalUI " + escaped},
        {"globalEvent", [&] { eng.director().getEventDispatcher().dispatchCustomEvent(hostile); },
         "globalEvent " + escaped},
        {"showToast", [&] { host.toast().showToast(hostile, 2); }, "showToast 2 " + escaped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's line, so the comparison shows that this call wrote exactly
        // one.
        host.callLog().clear();
        c.call();
        EXPECT_EQ(host.callLog().lines(), Lines{c.line});
    }
}

TEST_F(HostUiTest, NewButtonWithImagesOrLoadingThemLater)
{
    auto& director = eng.director();
    auto button = zz::NewButton::create(director, "BuildInEx/btn_redHint.png", "BuildInEx/btn_redHint.png",
                                        "BuildInEx/btn_redgray.png");
    ASSERT_TRUE(button);
    EXPECT_STREQ(button->typeName(), "NewButton");
    EXPECT_EQ(button->getDisabledImage(), "BuildInEx/btn_redgray.png");
    // Without its normal image no button is made, and the caller has to check for null.
    EXPECT_EQ(zz::NewButton::create(director, "missing.png"), nullptr);

    // A derived class: made without images, loads them afterwards.
    struct Derived : zz::NewButton {};
    // init without images succeeds and leaves a size of zero; loadTextures then sets the image and
    // with it the size of 60 by 60.
    auto derived = std::make_shared<Derived>();
    ASSERT_TRUE(derived->init(director));
    EXPECT_EQ(derived->getContentSize(), (engine::Size{0, 0}));
    ASSERT_TRUE(derived->loadTextures(director.getTextureCache(), "BuildInEx/close_btn.png"));
    EXPECT_EQ(derived->getContentSize(), (engine::Size{60, 60}));
    // The listener is registered although the button was never added to a scene.
    EXPECT_TRUE(derived->getTouchListener()->isRegistered());
}

TEST_F(HostUiTest, StaticCallsAreLoggedOnceAttached)
{
    auto& bridge = eng.staticCalls();
    // Made before attach, so it leaves no line. A logged call reads as class path, dot and method,
    // then the signature, then the quoted arguments.
    bridge.callStaticMethod("com/zz/A", "before", {}, "()V");
    host.attach(eng);
    bridge.callStaticMethod(host.activityClassPath(), "sendUmengEvent", {"k"}, "(Ljava/lang/String;)V");
    EXPECT_EQ(host.callLog().lines(),
              (Lines{"java com/zz/hall/HallActivity.sendUmengEvent (Ljava/lang/String;)V \"k\""}));
}

TEST_F(HostUiTest, AnalyticsEventKeysComeFromTheHostsResource)
{
    // The keys are not available until attach has connected the host to an engine.
    EXPECT_TRUE(host.umengEventKeys().empty());
    host.attach(eng);
    const auto& keys = host.umengEventKeys();
    // The count belongs to the resource and changes with it. The numbers have gaps, so contains
    // should be asked before at for a number that may be absent.
    EXPECT_EQ(keys.size(), 28u);
    EXPECT_EQ(keys.at(8), "buy_redcard_shop_buy");
    EXPECT_EQ(keys.at(9), "buy_redcard_shop_cancel");
    EXPECT_FALSE(keys.contains(16));
    EXPECT_FALSE(keys.contains(32));
}

}  // namespace
