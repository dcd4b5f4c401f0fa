#pragma once
// A scaffold for static calls to the phone's Java side, aimed at a sample
// bridge-test class whose methods the Java side does not provide yet. The
// module reads the engine's target platform when it loads and takes the
// static-call bridge on Android only; every line is printed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/utilities/JavaSideClass.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

namespace ToolJni {

inline constexpr std::string_view kSampleClass = "com/zz/platform/sample/BridgeTest";

// Android only: addTwoNumbers (II)I with a and b; prints "The ret is:" and the
// result, or "The call failed, the error is:" and the failure value.
// Elsewhere it calls and prints nothing.
void callJavaTest(rt::Runtime& rt, std::int32_t a, std::int32_t b);
// callbackLua (Ljava/lang/String;I)V with the text "callbackinLua" and a
// callback that prints "java call back success" when called with "success".
// Prints "call callback error" when the call fails, and off Android, where
// there is no bridge to call.
void callLuabackTest(rt::Runtime& rt);

// A Java method descriptor for the values of the list `args` and the return
// code `returnType`: "(", then per value "F" for a number, "Z" for a boolean,
// "I" for a function and "Ljava/lang/String;" for anything else, then ")" and
// the code. Nothing when `args` is not a table or `returnType` not a text.
std::optional<std::string> checkArguments(const rt::Value& args, const rt::Value& returnType);

}  // namespace ToolJni

// Module "app.utilities.ToolJni": a `JavaSideClass` holding the bridge on Android.
rt::Value loadToolJni(rt::Runtime& rt);

}  // namespace layer
