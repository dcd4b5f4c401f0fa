#include "app/utilities/ToolJni.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::string_view kModule = "app.utilities.ToolJni";

void print(rt::Runtime& rt, const std::string& line) { rt.engine().console().print(line); }

}  // namespace

void ToolJni::callJavaTest(rt::Runtime& rt, std::int32_t a, std::int32_t b)
{
    const JavaSideClass& cls = *javaSideOf(rt, kModule);
    if (!cls.onAndroid() || !cls.bridge)
        return;
    const auto result = cls.bridge->callStaticMethod(kSampleClass, "addTwoNumbers", {a, b}, "(II)I");
    if (result.ok)
        print(rt, "The ret is:\t" + engine::escapeText(result.value.toString()));
    else
        print(rt, diagnostic("ToolJni", "callJavaTest", "call failed: " + engine::escapeText(result.value.toString())));
}

void ToolJni::callLuabackTest(rt::Runtime& rt)
{
    const JavaSideClass& cls = *javaSideOf(rt, kModule);
    if (!cls.bridge)
        return print(rt, "call callback error");
    rt::Function callbackinLua = [&rt](const rt::ValueList& args) -> rt::ValueList {
        if (!args.empty() && args[0] == rt::Value("success"))
            print(rt, "java call back success");
        return {};
    };
    const auto result = cls.bridge->callStaticMethod(
        kSampleClass, "callbackLua", {"callbackinLua", std::move(callbackinLua)}, "(Ljava/lang/String;I)V");
    if (!result.ok)
        print(rt, "call callback error");
}

std::optional<std::string> ToolJni::checkArguments(const rt::Value& args, const rt::Value& returnType)
{
    const rt::Table* list = args.table();
    if (!list || !returnType.isText())
        return std::nullopt;
    std::string descriptor = "(";
    for (const rt::Value& v : list->list) {
        if (v.isNumber())
            descriptor += "F";
        else if (v.isBoolean())
            descriptor += "Z";
        else if (v.isFunction())
            descriptor += "I";
        else
            descriptor += "Ljava/lang/String;";
    }
    return descriptor + ")" + *returnType.text();
}

rt::Value loadToolJni(rt::Runtime& rt)
{
    auto cls = readJavaSide(rt.engine());
    cls->takeBridge(rt.engine());
    return cls;
}

}  // namespace layer
