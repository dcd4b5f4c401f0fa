/*
 * Checks how event indexes become keys sent over the Java bridge. A scene index is stored first; a
 * buy then reports the key at that index, a cancel reports the key at the index after it, and both
 * set the scene back to -1. Single reports take their index as an argument and leave the stored
 * scene untouched. The fixture plays the Android platform and records the bridge calls, which the
 * tests read back as text. The manager is one shared instance whose scene outlives a reload of its
 * module.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/umengEventDefine.h"
#include "app/utilities/UmengManager.h"
#include "layer/app/utilities/NativeBridgeFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The host's keys (res/host/umeng_events.json) of the events used here.
constexpr const char* kShopBuy = "buy_redcard_shop_buy";  // 8
constexpr const char* kShopCancel = "buy_redcard_shop_cancel";  // 9

class UmengManagerTest : public testing_support::NativeBridgeTest {
protected:
    UmengManagerTest()
    {
        onPlatform(engine::TargetPlatform::Android);
        rt.require("app.utilities.UmengManager");
        manager = layer::umengManager(rt);
        lines.clear();
    }

    // The keys sent with sendUmengEvent, in order.
    Lines sentKeys()
    {
        // The prefix runs up to the opening quote of the argument. The space after the method name
        // keeps out the longer names such as sendUmengEventWithString, and the substr below drops
        // the closing quote.
        const std::string prefix = "java " + host.activityClassPath() + ".sendUmengEvent (Ljava/lang/String;)V \"";
        Lines keys;
        for (const auto& call : javaCalls())
            if (call.rfind(prefix, 0) == 0)
                keys.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        return keys;
    }

    // Held from construction on, so the reload test can compare it with what a later require
    // gives.
    std::shared_ptr<layer::UmengManager> manager;
};

TEST_F(UmengManagerTest, BuyReportsTheScenesKeyAndForgetsTheScene)
{
    manager->setUmengEventSceneIndex(8);
    manager->noticePositiveEvent();
    EXPECT_EQ(sentKeys(), (Lines{kShopBuy}));
    EXPECT_EQ(manager->sceneIndex(), -1);

    lines.clear();
    manager->noticeNegativeEvent();
    // Clearing the lines does not empty the record of calls, so the key from the purchase is still
    // there; an unchanged list means that the cancel sent nothing.
    EXPECT_EQ(sentKeys(), (Lines{kShopBuy}));
    EXPECT_TRUE(printed("UmengManager:noticeNegativeEvent eventID error!"));
}

TEST_F(UmengManagerTest, CancelReportsTheKeyAfterTheScenes)
{
    // The key reported is at 8 + 1 = 9, which is kShopCancel.
    manager->setUmengEventSceneIndex(8);
    manager->noticeNegativeEvent();
    EXPECT_EQ(sentKeys(), (Lines{kShopCancel}));
    EXPECT_EQ(manager->sceneIndex(), -1);
}

TEST_F(UmengManagerTest, IndexesWithoutAKeySendNothing)
{
    // No scene has been set yet, so the very first report already ends in the error line.
    manager->noticePositiveEvent();
    EXPECT_TRUE(printed("UmengManager:noticePositiveEvent eventID error!"));

    // A scene index with no key is forgotten all the same.
    manager->setUmengEventSceneIndex(16);
    manager->noticePositiveEvent();
    EXPECT_EQ(manager->sceneIndex(), -1);

    // The last index has no next one to cancel with.
    lines.clear();
    // Adding 1 to this index would overflow int. The call must end in the usual error line, send
    // nothing and still forget the scene.
    manager->setUmengEventSceneIndex(std::numeric_limits<int>::max());
    manager->noticeNegativeEvent();
    EXPECT_EQ(lines, (Lines{"UmengManager:noticeNegativeEvent eventID error!"}));
    EXPECT_EQ(manager->sceneIndex(), -1);

    lines.clear();
    manager->noticeClickEvent(-1);
    // 18 is below 31, an index that the definitions do name, so an upper bound alone would not
    // catch a missing key.
    manager->noticeClickEvent(18);
    manager->noticeEventWithString(40, "x");
    manager->noticeEventWithJson(-5, "{}");
    EXPECT_EQ(lines,
              (Lines{"UmengManager:noticeClickEvent eventID error!", "UmengManager:noticeClickEvent eventID error!",
                     "UmengManager:noticeEventWithString eventID error!",
                     "UmengManager:noticeEventWithJson eventID error!"}));
    // This covers the whole test, including the purchase reported for scene 16.
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(UmengManagerTest, SingleReportsLeaveTheSceneAlone)
{
    // The scene differs from the indexes reported below, so a method that stored its own argument
    // would show.
    manager->setUmengEventSceneIndex(20);
    manager->noticeClickEvent(9);
    // The number 15 reaches Java as the text "15", since the descriptor declares two String
    // parameters.
    manager->noticeEventWithString(8, 15);
    manager->noticeEventWithJson(8, R"({"n":1})");
    EXPECT_EQ(manager->sceneIndex(), 20);
    const std::string activity = "java " + host.activityClassPath();
    // The backslashes belong to the record, which quotes text arguments; the JSON passed in was
    // {"n":1}.
    EXPECT_EQ(javaCalls(),
              (Lines{activity + ".sendUmengEvent (Ljava/lang/String;)V \"" + kShopCancel + "\"",
                     activity + ".sendUmengEventWithString (Ljava/lang/String;Ljava/lang/String;)V \"" + kShopBuy
                         + "\" \"15\"",
                     activity + ".sendUmengEventWithJson (Ljava/lang/String;Ljava/lang/String;)V \"" + kShopBuy
                         + "\" \"{\\\"n\\\":1}\""}));
    manager->resetSceneIndex();
    EXPECT_EQ(manager->sceneIndex(), -1);
}

TEST_F(UmengManagerTest, ErrorReportsOfTheValuesText)
{
    // Empty text is dropped silently, with neither a call nor an error line, unlike a bad index.
    manager->noticeError("");
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_TRUE(lines.empty());
    manager->noticeError(404);
    EXPECT_EQ(javaCalls(),
              (Lines{"java " + host.activityClassPath() + ".sendUmengErrorReport (Ljava/lang/String;)V \"404\""}));
}

TEST_F(UmengManagerTest, OneInstanceOverReloads)
{
    // A scene is set first so that the reload is seen to keep the state as well as the pointer.
    manager->setUmengEventSceneIndex(4);
    rt.unload("app.utilities.UmengManager");
    const rt::Value& again = rt.require("app.utilities.UmengManager");
    EXPECT_EQ(again.as<layer::UmengManager>(), manager);
    EXPECT_EQ(layer::umengManager(rt), manager);
    EXPECT_EQ(manager->sceneIndex(), 4);
}

TEST_F(UmengManagerTest, TheDefinitions)
{
    auto defines = layer::umengEventDefines(rt);
    EXPECT_EQ(defines->eUmengEventSceneIndex.size(), 14u);
    EXPECT_EQ(defines->eUmengEventSceneIndex.at("eUESI_buy_redCard_shopScene"), 8);
    // A scene's number is that of its buy event, with the cancel event right after it: scene 30
    // pairs with cancel event 31 below. The manager's step of one rests on this layout.
    EXPECT_EQ(defines->eUmengEventSceneIndex.at("eUESI_fastCharge_hallScene_enterGame"), 30);
    const struct {
        const char* name;
        int index;
    } events[] = {{"eUESI_first_charge_login_buy", 0},      {"eUESI_first_charge_login_cancel", 1},
                  {"eUESI_first_charge_play_Click_buy", 2}, {"eUESI_first_charge_play_Click_cancel", 3},
                  {"eUESI_buy_redCard_sign_buy", 4},        {"eUESI_fastCharge_hallScene_enterGame_cancel", 31}};
    for (const auto& e : events)
        EXPECT_EQ(defines->eUmengEventIndex.at(e.name), e.index) << e.name;
    // The definitions must match the host's keys in content and order, as the index selects the
    // key.
    EXPECT_EQ(defines->strUmengEvents, host.umengEventKeys());
}

}  // namespace
