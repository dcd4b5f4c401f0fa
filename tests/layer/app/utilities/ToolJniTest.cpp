// The Java-bridge scaffold: its descriptor builder and its two calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/utilities/ToolJni.h"
#include "layer/app/utilities/NativeBridgeFixture.h"
#include "support/OutsideText.h"

namespace {

using namespace layer;
using ::testing::ElementsAre;

class ToolJniTest : public testing_support::NativeBridgeTest {};

// The descriptor holds one entry for each list element, in order, between the brackets, followed
// by the given return type. An empty list still yields a usable "()I".
TEST_F(ToolJniTest, CheckArgumentsBuildsTheDescriptor)
{
    // A callable is needed just as an argument; it is not called here.
    rt::Function f = [](const rt::ValueList&) { return rt::ValueList{}; };
    // Both 1 and 2.0 give F, so whole numbers are not told apart from fractions; the text gives
    // the String entry and true gives Z.
    EXPECT_EQ(ToolJni::checkArguments(rt::Table::makeList({1, "2", 2.0, true}), "V"), "(FLjava/lang/String;FZ)V");
    EXPECT_EQ(ToolJni::checkArguments(rt::Table::makeList({}), "I"), "()I");
    // A function travels as I, and an empty value takes the String entry.
    EXPECT_EQ(ToolJni::checkArguments(rt::Table::makeList({f, rt::Value()}), "V"), "(ILjava/lang/String;)V");
    // A return type that is not text gives no descriptor at all, and neither do arguments that are
    // not a list.
    EXPECT_EQ(ToolJni::checkArguments(rt::Table::makeList({1}), 5), std::nullopt);
    EXPECT_EQ(ToolJni::checkArguments("not a list", "V"), std::nullopt);
}

TEST_F(ToolJniTest, OffAndroidTheJavaTestCallsNothingAndTheCallbackTestFails)
{
    ToolJni::callJavaTest(rt, 1, 2);
    EXPECT_TRUE(lines.empty());
    ToolJni::callLuabackTest(rt);
    EXPECT_THAT(lines, ElementsAre("call callback error"));
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(ToolJniTest, OnAndroidBothCallsReachTheSampleClass)
{
    onPlatform(engine::TargetPlatform::Android);
    auto& bridge = engine.staticCalls();
    // The outcome is scripted before the call. Changing it to a failure between the two calls
    // sends the same request down both branches.
    bridge.setResult(ToolJni::kSampleClass, "addTwoNumbers", 3);
    ToolJni::callJavaTest(rt, 1, 2);
    bridge.setFailure(ToolJni::kSampleClass, "addTwoNumbers", -3);
    ToolJni::callJavaTest(rt, 1, 2);
    ToolJni::callLuabackTest(rt);
    // The failed second call is recorded like the first. Its descriptor is (II)I, whereas
    // checkArguments would give F for each number, so the two must not be assumed to agree.
    EXPECT_THAT(javaCalls(),
                ElementsAre("java com/zz/platform/sample/BridgeTest.addTwoNumbers (II)I 1 2",
                            "java com/zz/platform/sample/BridgeTest.addTwoNumbers (II)I 1 2",
                            "java com/zz/platform/sample/BridgeTest.callbackLua (Ljava/lang/String;I)V "
                            "\"callbackinLua\" function"));
    // The Java side calls back: only "success" is heard.
    bridge.callBack(ToolJni::kSampleClass, "callbackLua", {"other"});
    bridge.callBack(ToolJni::kSampleClass, "callbackLua", {"success"});
    EXPECT_THAT(lines,
                ElementsAre("The ret is:\t3", "<ToolJni | callJavaTest - call failed: -3", "java call back success"));

    // A callbackLua call that fails ends in the same line as running off Android.
    bridge.setFailure(ToolJni::kSampleClass, "callbackLua", -1);
    lines.clear();
    ToolJni::callLuabackTest(rt);
    EXPECT_THAT(lines, ElementsAre("call callback error"));
}

TEST_F(ToolJniTest, TheJavaResultIsPrintedEscaped)
{
    onPlatform(engine::TargetPlatform::Android);
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    auto& bridge = engine.staticCalls();
    // The same text goes in once as a result and once as a failure code, because each branch
    // prints a value that came from the Java side.
    bridge.setResult(ToolJni::kSampleClass, "addTwoNumbers", hostile);
    ToolJni::callJavaTest(rt, 1, 2);
    bridge.setFailure(ToolJni::kSampleClass, "addTwoNumbers", hostile);
    ToolJni::callJavaTest(rt, 1, 2);
    EXPECT_THAT(lines, ElementsAre("The ret is:\t" + escaped, "<ToolJni | callJavaTest - call failed: " + escaped));
}

}  // namespace
