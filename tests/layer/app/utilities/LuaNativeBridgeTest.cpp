#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/utilities/LuaNativeBridge.h"
#include "app/utilities/init.h"
#include "layer/app/utilities/NativeBridgeFixture.h"
#include "runtime/Error.h"
#include "support/OutsideText.h"

namespace {

using Lines = std::vector<std::string>;
using engine::TargetPlatform;
using layer::LuaNativeBridge;

constexpr const char* kVoice = "com/zz/platform/zzaudio/LuaNatiaveInterface";
constexpr const char* kPhone = "com/zz/platform/utils/PhoneTool";

class LuaNativeBridgeTest : public testing_support::NativeBridgeTest {};

TEST_F(LuaNativeBridgeTest, OnAndroidEachOperationCallsItsMethod)
{
    onPlatform(TargetPlatform::Android);
    host.dataBridge().userId = 4321;
    host.setActivityClassPath("com/zz/hall/TestActivity");
    auto bridge = LuaNativeBridge::create(rt);
    bridge->callAudioRecordStart();
    bridge->callAudioRecordStop([](const std::string&) {});
    bridge->callPlayAudio("voice_7");
    bridge->callGetAmplitude();
    bridge->getPhoneInstallInfo();
    bridge->sendUmengEvent2Java("k1");
    bridge->sendUmengEventString2Java("k2", "text");
    bridge->sendUmengEventJson2Java("k3", R"({"a":1})");
    bridge->sendUmengErrorReport2Java("boom");
    EXPECT_EQ(
        javaCalls(),
        (Lines{
            std::string("java ") + kVoice + R"(.audioRecordStart (Ljava/lang/String;)V "4321")",
            std::string("java ") + kVoice + R"(.audioRecordStop (Ljava/lang/String;I)V "audioRecordStop" function)",
            std::string("java ") + kVoice + R"(.audioPlay (Ljava/lang/String;I)V "voice_7" function)",
            std::string("java ") + kVoice + ".audioGetAmplitude ()I",
            std::string("java ") + kPhone + ".getInstallInfo ()I",
            R"(java com/zz/hall/TestActivity.sendUmengEvent (Ljava/lang/String;)V "k1")",
            R"(java com/zz/hall/TestActivity.sendUmengEventWithString )"
            R"((Ljava/lang/String;Ljava/lang/String;)V "k2" "text")",
            R"(java com/zz/hall/TestActivity.sendUmengEventWithJson )"
            R"((Ljava/lang/String;Ljava/lang/String;)V "k3" "{\"a\":1}")",
            R"(java com/zz/hall/TestActivity.sendUmengErrorReport (Ljava/lang/String;)V "boom")",
        }));
}

TEST_F(LuaNativeBridgeTest, ReadingOperationsGiveTheResultOrTheFailureValue)
{
    onPlatform(TargetPlatform::Android);
    auto& calls = engine.staticCalls();
    auto bridge = LuaNativeBridge::create(rt);
    EXPECT_EQ(bridge->callGetAmplitude(), 0);  // nothing set: the call gives no number
    calls.setResult(kVoice, "audioGetAmplitude", 12000);
    calls.setResult(kPhone, "getInstallInfo", 5);
    EXPECT_EQ(bridge->callGetAmplitude(), 12000);
    lines.clear();
    EXPECT_EQ(bridge->getPhoneInstallInfo(), 5);
    EXPECT_EQ(lines, (Lines{"getPhoneInstallInfo ret:5"}));

    calls.setFailure(kVoice, "audioGetAmplitude", -3);
    lines.clear();
    EXPECT_EQ(bridge->callGetAmplitude(), -3);
    EXPECT_EQ(lines, (Lines{"<LuaNativeBridge | callGetAmplitude - call failed: -3"}));
}

TEST_F(LuaNativeBridgeTest, TheStopCallbackPassesOnlyAPath)
{
    onPlatform(TargetPlatform::Android);
    auto bridge = LuaNativeBridge::create(rt);
    Lines paths;
    bridge->callAudioRecordStop([&paths](const std::string& path) { paths.push_back(path); });
    EXPECT_TRUE(printed("<LuaNativeBridge | callAudioRecordStop - call succeeded"));

    auto& calls = engine.staticCalls();
    lines.clear();
    calls.callBack(kVoice, "audioRecordStop", {});
    calls.callBack(kVoice, "audioRecordStop", {rt::Value()});
    EXPECT_TRUE(paths.empty());
    EXPECT_TRUE(lines.empty());
    calls.callBack(kVoice, "audioRecordStop", {"/sdcard/zz/4321.amr"});
    EXPECT_EQ(paths, (Lines{"/sdcard/zz/4321.amr"}));
    EXPECT_EQ(lines, (Lines{"<LuaNativeBridge | callAudioRecordStop - record success -> /sdcard/zz/4321.amr"}));

    bridge->callPlayAudio("v");
    lines.clear();
    calls.callBack(kVoice, "audioPlay", {"failed"});
    EXPECT_TRUE(lines.empty());
    calls.callBack(kVoice, "audioPlay", {"success"});
    EXPECT_EQ(lines, (Lines{"<LuaNativeBridge | callPlayAudio - play success"}));

    // An empty callback is refused before anything is called.
    const Lines before = javaCalls();
    EXPECT_THROW(bridge->callAudioRecordStop({}), rt::AssertionError);
    EXPECT_EQ(javaCalls(), before);
}

TEST_F(LuaNativeBridgeTest, AFailedCallIsLoggedAndTheReportStillEnds)
{
    onPlatform(TargetPlatform::Android);
    engine.staticCalls().setFailure(host.activityClassPath(), "sendUmengEvent", -2);
    auto bridge = LuaNativeBridge::create(rt);
    lines.clear();
    bridge->sendUmengEvent2Java("k");
    EXPECT_EQ(lines,
              (Lines{"LuaNativeBridge ======================= sendUmengEvent2Java",
                     "<LuaNativeBridge | sendUmengEvent2Java - call failed: -2",
                     "LuaNativeBridge ======================= sendUmengEvent2Java success!"}));
}

TEST_F(LuaNativeBridgeTest, WhatTheJavaSideGivesIsPrintedEscaped)
{
    onPlatform(TargetPlatform::Android);
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    auto& calls = engine.staticCalls();
    auto bridge = LuaNativeBridge::create(rt);
    const struct {
        const char* source;
        std::function<void()> run;
        std::string line;
    } cases[] = {
        {"a failure value",
         [&] {
             calls.setFailure(kVoice, "audioGetAmplitude", hostile);
             bridge->callGetAmplitude();
         },
         "<LuaNativeBridge | callGetAmplitude - call failed: " + escaped},
        {"a failure value of a report",
         [&] {
             calls.setFailure(host.activityClassPath(), "sendUmengEvent", hostile);
             bridge->sendUmengEvent2Java("k");
         },
         "<LuaNativeBridge | sendUmengEvent2Java - call failed: " + escaped},
        {"a recorded path",
         [&] {
             bridge->callAudioRecordStop([](const std::string&) {});
             calls.callBack(kVoice, "audioRecordStop", {hostile});
         },
         "<LuaNativeBridge | callAudioRecordStop - record success -> " + escaped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        lines.clear();
        c.run();
        EXPECT_TRUE(printed(c.line)) << ::testing::PrintToString(lines);
    }
}

TEST_F(LuaNativeBridgeTest, OffAndroidNothingIsCalled)
{
    for (auto platform : {TargetPlatform::Linux, TargetPlatform::IPhone, TargetPlatform::Mac}) {
        onPlatform(platform);
        layer::hotRequire(rt, "app.utilities.LuaNativeBridge");
        auto bridge = LuaNativeBridge::create(rt);
        lines.clear();
        bridge->callAudioRecordStart();
        bridge->callAudioRecordStop([](const std::string&) { ADD_FAILURE() << "stop called"; });
        bridge->callPlayAudio("v");
        EXPECT_EQ(bridge->callGetAmplitude(), 0);
        EXPECT_EQ(bridge->getPhoneInstallInfo(), 0);
        bridge->sendUmengEvent2Java("k");
        bridge->sendUmengEventString2Java("k", "t");
        bridge->sendUmengEventJson2Java("k", "{}");
        bridge->sendUmengErrorReport2Java("e");
        EXPECT_TRUE(engine.staticCalls().calls().empty());
        const std::string open = "LuaNativeBridge ======================= ";
        EXPECT_EQ(
            lines,
            (Lines{"getPhoneInstallInfo ret:0", open + "sendUmengEvent2Java", open + "sendUmengEvent2Java success!",
                   open + "sendUmengEventString2Java", open + "sendUmengEventString2Java success!",
                   open + "sendUmengEventJson2Java", open + "sendUmengEventJson2Java success!",
                   open + "sendUmengErrorReport2Java", open + "sendUmengErrorReport2Java success!"}))
            << engine::targetPlatformName(platform);
    }
}

TEST_F(LuaNativeBridgeTest, ThePlatformIsReadWhenTheClassLoads)
{
    auto before = LuaNativeBridge::create(rt);
    onPlatform(TargetPlatform::Android);
    LuaNativeBridge::create(rt)->sendUmengEvent2Java("k");
    EXPECT_TRUE(javaCalls().empty());
    layer::hotRequire(rt, "app.utilities.LuaNativeBridge");
    LuaNativeBridge::create(rt)->sendUmengEvent2Java("k");
    EXPECT_EQ(javaCalls().size(), 1u);
    before->sendUmengEvent2Java("k");  // made before the reload: still of the old class
    EXPECT_EQ(javaCalls().size(), 1u);
}

}  // namespace
