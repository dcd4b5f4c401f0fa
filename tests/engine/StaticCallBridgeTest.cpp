/*
 * Drives a StaticCallBridge, which takes calls to static Java methods: it writes them down as text
 * lines, gives the answer set up for the class and method, and keeps the functions passed so that
 * they can be called back later. The tests compare those lines with what the observer heard and
 * check the answers. Platform names and a node's shader program are covered at the end and need no
 * bridge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/StaticCallBridge.h"
#include "support/OutsideText.h"

namespace {

using Lines = std::vector<std::string>;
using engine::StaticCallBridge;

constexpr const char* kClass = "com/zz/Voice";

TEST(StaticCallBridge, RecordsEachCallWithItsArguments)
{
    StaticCallBridge bridge;
    Lines seen;
    bridge.setObserver([&](std::string_view line) { seen.emplace_back(line); });
    rt::Function callback = [](const rt::ValueList&) { return rt::ValueList{}; };
    bridge.callStaticMethod(kClass, "stop", {"say \"hi\"", callback}, "(Ljava/lang/String;I)V");
    bridge.callStaticMethod(kClass, "level", {}, "()I");
    bridge.callStaticMethod(kClass, "set", {12, 1.5, true, rt::Value()}, "(IFZ)V");
    // A class path the host gives, and a text, from outside.
    const std::string hostile(testing_support::kHostileText);
    const std::string escaped(testing_support::kHostileEscaped);
    // The text goes in twice, unquoted in the class path and quoted as an argument, because both
    // places must come out escaped.
    bridge.callStaticMethod("com/" + hostile, "report", {hostile}, "(Ljava/lang/String;)V");
    const Lines expected{
        R"(java com/zz/Voice.stop (Ljava/lang/String;I)V "say \"hi\"" function)",
        "java com/zz/Voice.level ()I",
        "java com/zz/Voice.set (IFZ)V 12 1.5 true nil",
        "java com/" + escaped + ".report (Ljava/lang/String;)V \"" + escaped + "\"",
    };
    EXPECT_EQ(bridge.calls(), expected);
    EXPECT_EQ(seen, expected);
}

TEST(StaticCallBridge, AnswersAsConfiguredPerMethod)
{
    StaticCallBridge bridge;
    // A method with nothing set up still succeeds, with nil as its value.
    auto plain = bridge.callStaticMethod(kClass, "level", {}, "()I");
    EXPECT_TRUE(plain.ok);
    EXPECT_TRUE(plain.value.isNil());

    bridge.setResult(kClass, "level", 37);
    bridge.setFailure(kClass, "broken", -3);
    auto level = bridge.callStaticMethod(kClass, "level", {}, "()I");
    EXPECT_TRUE(level.ok);
    EXPECT_EQ(level.value, rt::Value(37));
    auto broken = bridge.callStaticMethod(kClass, "broken", {}, "()I");
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.value, rt::Value(-3));
    // Another class's method of the same name is another method.
    EXPECT_TRUE(bridge.callStaticMethod("com/zz/Other", "broken", {}, "()I").ok);

    // A table can't be passed, so the call fails even though level has the result 37 set. It is
    // still recorded, with the argument shown as table.
    auto table = bridge.callStaticMethod(kClass, "level", {rt::Table::make()}, "(I)I");
    EXPECT_FALSE(table.ok);
    EXPECT_EQ(table.value, rt::Value(StaticCallBridge::kInvalidArguments));
    EXPECT_EQ(bridge.calls().back(), "java com/zz/Voice.level (I)I table");
}

TEST(StaticCallBridge, CallsBackTheFunctionsOfTheMethodsLastCall)
{
    StaticCallBridge bridge;
    std::vector<std::string> heard;
    // tag is captured by value because it is a parameter of listener and is gone once that
    // returns; heard outlives the calls and is taken by reference.
    auto listener = [&](std::string tag) {
        return rt::Function([&heard, tag](const rt::ValueList& args) {
            heard.push_back(tag + ":" + (args.empty() ? std::string("-") : args[0].toString()));
            return rt::ValueList{};
        });
    };
    EXPECT_EQ(bridge.callBack(kClass, "stop", {"x"}), 0u);
    bridge.callStaticMethod(kClass, "stop", {"a", listener("first")}, "(Ljava/lang/String;I)V");
    bridge.callStaticMethod(kClass, "stop", {"b", listener("second")}, "(Ljava/lang/String;I)V");
    // A new call replaces the functions kept from the one before, so only "second" is heard. The
    // count returned is of functions called; the string "b" doesn't add to it.
    EXPECT_EQ(bridge.callBack(kClass, "stop", {"/sdcard/v.amr"}), 1u);
    EXPECT_EQ(bridge.callBack(kClass, "stop", {}), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"second:/sdcard/v.amr", "second:-"}));
}

// The observer's line stays readable while the observer calls the bridge
// again. The lines are short enough to be kept within their strings, so
// they move when the record of calls grows.
TEST(StaticCallBridge, AnObserverMayCallTheBridgeAgain)
{
    StaticCallBridge bridge;
    Lines seen;
    bridge.setObserver([&](std::string_view line) {
        // The size is 1 only during the first call; the inner call makes it 2, which stops the
        // recursion. The inner line reaches seen first, while calls keeps the order in which the
        // calls began.
        if (bridge.calls().size() == 1)
            bridge.callStaticMethod("C", "b", {}, "()V");
        seen.emplace_back(line);
    });
    bridge.callStaticMethod("C", "a", {}, "()V");
    EXPECT_EQ(seen, (Lines{"java C.b ()V", "java C.a ()V"}));
    EXPECT_EQ(bridge.calls(), (Lines{"java C.a ()V", "java C.b ()V"}));
}

TEST(StaticCallBridge, PlatformNames)
{
    for (auto platform : {engine::TargetPlatform::Linux, engine::TargetPlatform::Android,
                          engine::TargetPlatform::IPhone, engine::TargetPlatform::IPad, engine::TargetPlatform::Mac}) {
        EXPECT_EQ(engine::targetPlatformFromName(engine::targetPlatformName(platform)), platform);
    }
    // The lookup takes exact names, and an unknown one gives no platform rather than a default.
    EXPECT_EQ(engine::targetPlatformFromName("Android"), std::nullopt);
    EXPECT_EQ(engine::targetPlatformFromName(""), std::nullopt);
}

TEST(NodeShaderProgram, TheGreyProgramShowsInTheDump)
{
    auto node = engine::Node::create();
    node->setShaderProgram(engine::kShaderUIGrayScale);
    EXPECT_EQ(node->getShaderProgram(), "ShaderUIGrayScale");
    EXPECT_EQ(node->describe(), "Node name=\"\" tag=-1 z=0 pos=(0,0) size=(0,0) program=ShaderUIGrayScale");
    // An unknown name is refused without touching the program set earlier.
    EXPECT_THROW(node->setShaderProgram("NoSuchProgram"), std::invalid_argument);
    EXPECT_EQ(node->getShaderProgram(), "ShaderUIGrayScale");
    node->setShaderProgram("");
    EXPECT_EQ(node->describe(), "Node name=\"\" tag=-1 z=0 pos=(0,0) size=(0,0)");
}

}  // namespace
